/*
 * Deals the puzzle boards and counts placements. init makes one DragLinker per piece and hooks up
 * taps; toNextLvl advances the level and, through PlayNewGame and setNewGame, shuffles slots and
 * pieces and gives each linker a new pair. A finished glide comes back through OnFullEnd to
 * OnPlaced, which says the number or calls toNextLvl again. Linkers are kept between boards and
 * only re-initialised.
 */
#include "games/numbers/puzzle/NumberPuzzleWindow.h"

#include <algorithm>
#include <array>

#include "engine/BoxCollider.h"
#include "engine/Log.h"
#include "games/numbers/puzzle/NumberPuzzleGame.h"
#include "games/numbers/puzzle/NumberPuzzleRules.h"
#include "shell/PlatformTool.h"
#include "shell/ShellServices.h"
#include "shell/result/EndWindow.h"
#include "sound/NumberGameTools.h"
#include "sound/SoundManager.h"
#include "ui/widget/UtilsWidget.h"
#include "ui/window/WindowInst.h"
#include "util/UtilsArray.h"
#include "util/UtilsRandom.h"

NumberPuzzleWindow* NumberPuzzleWindow::inst() {
    RegisterNumberPuzzleTypes();
    return LoadWindowByName(inst_, UIPath);
}

NumberPuzzleWindow::NumberPuzzleWindow() : guide_(static_cast<int>(PlatformTool::GameType::EatFruits)) {}
NumberPuzzleWindow::~NumberPuzzleWindow() = default;

void NumberPuzzleWindow::init() {
    NumberPuzzleWindowAutoProduce::init();
    SetOnClick(btnClose.Get(), Callback<>([this] { hide(); }), 0.5f);
    NumberPuzzleRes* r = res.Get();
    if (!r) return;
    r->Init();
    linkers.clear();
    // The callbacks below are stored on pieces and slots, so they hold a handle and test it
    // instead of capturing this.
    engine::Handle<NumberPuzzleWindow> self(this);
    for (auto& piece : r->drags) {
        auto linker = std::make_unique<DragLinker>();
        linker->SetRes(r);
        // Added even when the piece handle is empty, so the linker count equals the length of
        // drags.
        linkers.push_back(std::move(linker));
        CgUIDragFollowComponent* p = piece.Get();
        if (!p) continue;
        engine::Handle<engine::GameObject> go(&p->gameObject());
        p->DoClick = [self, go] {
            if (self && go) self->OnPieceTapped(go.Get());
        };
        // Starting a drag drops any piece picked by tapping, so the two ways of moving do not mix.
        p->DoDragStart = [self] {
            if (self) self->taps_.PutDown();
        };
    }
    for (auto& slot : r->drogs) {
        engine::GameObject* s = slot.Get();
        if (!s) continue;
        engine::Handle<engine::GameObject> sh(s);
        UtilsWidget::SetOnClick(s->GetComponent<engine::BoxCollider>(),
                                Callback<engine::GameObject*>([self, sh](engine::GameObject*) {
                                    if (self && sh) self->OnSlotTapped(sh.Get());
                                }));
    }
    // Only logged: setNewGame goes on with the shortest of the lists.
    if (linkers.size() != 4 || r->drogs.size() != 4 || r->dragTexs.size() != 4 || r->drogTexs.size() != 4)
        engine::Log::Error("数字拼图: the template needs four pieces, slots and pictures");
}

void NumberPuzzleWindow::OnShow() {
    ShellServices::Get().ShowBanner(ShellServices::kAdmob);
    curLvl = 0;
    // -1 means there is no number to say. toNextLvl raises the level first, so 0 becomes board 1.
    toNextLvl(-1);
}

void NumberPuzzleWindow::OnHide() {
    taps_.PutDown();
    ShellServices::Get().HideBanner(ShellServices::kAdmob);
}

void NumberPuzzleWindow::ReplayGame() {
    curLvl = 0;
    toNextLvl(-1);
}

void NumberPuzzleWindow::Say(int num) {
    NumberGameTools::PlayNumberSe(num, NumberGameTools::VoiceFor(NumberGameTools::SE_TYPE::CN));
}

void NumberPuzzleWindow::toNextLvl(int num) {
    ++curLvl;
    // With maxLvl 4, the call after board 4 makes curLvl 5 and ends the game; praise is played
    // instead of the last number.
    if (curLvl > maxLvl) {
        NumberGameTools::PlayPraise(NumberGameTools::VoiceFor(NumberGameTools::SE_TYPE::CN));
        if (EndWindow* end = EndWindow::inst()) end->SetDataAndShow(this, kStars);
        return;
    }
    if (num != -1) Say(num);
    PlayNewGame();
}

void NumberPuzzleWindow::PlayNewGame() {
    // The upper bound is exclusive, so first is 1 to 6 and four numbers reach 9 at most. Board 1
    // ignores the draw.
    const int draw = UtilsRandom::Range(NumberPuzzleRules::kFirstMin, NumberPuzzleRules::kFirstEnd);
    setNewGame(NumberPuzzleRules::FirstNumber(curLvl, draw));
}

void NumberPuzzleWindow::freshEff() {
    if (engine::GameObject* e = eff.Get()) e->SetActive(false);
}

void NumberPuzzleWindow::setNewGame(int first) {
    taps_.PutDown();
    curItemIndex = 0;
    freshEff();
    NumberPuzzleRes* r = res.Get();
    if (!r) return;
    const std::size_t n = std::min({linkers.size(), r->drogs.size(), r->drogTexs.size(), r->dragTexs.size()});
    std::vector<int> p;
    for (std::size_t i = 0; i < n; ++i) p.push_back(static_cast<int>(i));
    UtilsArray::getRandomFromArray(p);
    ts.clear();
    tes.clear();
    // Slot and slot picture are taken with the same index to stay paired. If p is {2, 0, 3, 1},
    // ts[0] is drogs[2].
    for (int k : p) {
        ts.push_back(r->drogs[static_cast<std::size_t>(k)]);
        tes.push_back(r->drogTexs[static_cast<std::size_t>(k)]);
    }
    // A second shuffle, so the order of the pieces is independent of the slots. If p is now {1, 3,
    // 0, 2} and first is 3, linker 0 ties drags[1] to drogs[2] and both show 3.
    UtilsArray::getRandomFromArray(p);
    engine::Handle<NumberPuzzleWindow> self(this);
    const std::vector<int> numbers = NumberPuzzleRules::Numbers(first, static_cast<int>(n));
    for (std::size_t k = 0; k < n; ++k) {
        auto pk = static_cast<std::size_t>(p[k]);
        DragLinker& l = *linkers[k];
        l.Init(r->drags[pk].Get(), ts[k].Get(), static_cast<int>(k), numbers[k], tes[k].Get(), r->dragTexs[pk].Get());
        l.OnFullEnd = [self](int num) {
            if (self) self->OnPlaced(num);
        };
    }
    // Also covers pieces beyond n, which were given to no linker.
    r->ResetPoses();
    // The finger joins on the next frame: the board is drawn first.
    if (curLvl == 1) StartCoroutine(GuideNextFrame(), "guide");
}

engine::Routine NumberPuzzleWindow::GuideNextFrame() {
    co_await engine::NextFrame{};
    ShowGuide();
}

void NumberPuzzleWindow::ShowGuide() {
    // Checked again because a frame has passed since the board was dealt. The front linker holds
    // the lowest number, which is 1 on this board.
    if (curLvl != 1 || linkers.empty()) return;
    DragLinker& first = *linkers.front();
    CgUIDragFollowComponent* piece = first.com.Get();
    if (!piece || !first.target) return;
    guide_.Show(this, piece->gameObject().GetComponent<toolkit::Widget>(), first.target.Get());
}

void NumberPuzzleWindow::OnPlaced(int num) {
    guide_.Done(this);
    // Counts the pieces fixed on this board; setNewGame sets it back to 0.
    ++curItemIndex;
    using Next = NumberPuzzleRules::AfterPlacement;
    if (NumberPuzzleRules::Placed(curItemIndex, static_cast<int>(linkers.size()), curLvl, maxLvl) == Next::SayNumber) {
        Say(num);
        return;
    }
    toNextLvl(num);  // says the number and deals the next board, or ends the game
}

// Searches by object because linker k holds a shuffled piece, not drags[k].
DragLinker* NumberPuzzleWindow::LinkerOfPiece(const engine::GameObject* piece) const {
    for (auto& l : linkers)
        if (l->com && &l->com->gameObject() == piece) return l.get();
    return nullptr;
}

DragLinker* NumberPuzzleWindow::LinkerOfSlot(const engine::GameObject* slot) const {
    for (auto& l : linkers)
        if (l->target.Get() == slot) return l.get();
    return nullptr;
}

void NumberPuzzleWindow::OnPieceTapped(engine::GameObject* piece) {
    DragLinker* l = LinkerOfPiece(piece);
    if (!l || l->placed()) return;
    taps_.Toggle(piece);
}

void NumberPuzzleWindow::OnSlotTapped(engine::GameObject* slot) {
    engine::GameObject* piece = taps_.Take();
    // The piece's own linker is used, not the tapped slot's. FitTest then measures against the
    // piece's own slot, so a piece sent to a wrong slot more than 100 units away glides back.
    DragLinker* l = piece ? LinkerOfPiece(piece) : nullptr;
    if (!l || l->placed() || !engine::IsLive(slot)) return;
    // As if released at the slot's centre: glide there, then the fit rule.
    glm::vec3 at = slot->transform().localPosition();
    l->GlideTo(at, [l, alive = l->Watch()] {
        if (alive) l->FitTest();
    });
}

void NumberPuzzleWindow::DoDestroy() {
    inst_.Reset();
    Window::DoDestroy();
}
