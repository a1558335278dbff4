/*
 * Runs the fruit-dragging game from board to board. PlayNewGame shuffles the table, deals through
 * FruitDragRules and wires each piece's callbacks to this window. A release, by finger or by tap,
 * reaches OnFruitReleased; a fit glides home and then reaches OnFruitFitted, which speaks the name
 * or, on a full board, calls ShowWinUI. That either deals the next board or opens the result
 * window. curTimes counts cleared boards and also decides whether the guide may appear.
 */
#include "games/fruit/drag/FruitDragWindow.h"

#include <string>

#include "data/diagnostics/UtilsApplication.h"
#include "assets/AssetManager.h"
#include "data/tables/TablePlaneAsset.h"
#include "engine/Texture.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "games/fruit/drag/FruitDragGame.h"
#include "games/fruit/drag/FruitDragRules.h"
#include "shell/PlatformTool.h"
#include "shell/ShellServices.h"
#include "shell/result/EndWindow.h"
#include "sound/NumberGameTools.h"
#include "sound/SoundManager.h"
#include "ui/widget/UtilsWidget.h"
#include "ui/window/WindowInst.h"
#include "util/UtilsArray.h"

FruitDragWindow* FruitDragWindow::inst() {
    RegisterFruitDragTypes();
    return LoadWindowByPath(inst_, UIPath);
}

FruitDragWindow::FruitDragWindow() : guide_(static_cast<int>(PlatformTool::GameType::TuoShuiGuo)) {}
FruitDragWindow::~FruitDragWindow() = default;

void FruitDragWindow::init() {
    // Holds the rows 0 to count - 1. PlayNewGame reorders them in place, so the list stays a
    // permutation and no two silhouettes share a row.
    indexs.clear();
    for (int i = 0; i < count; ++i) indexs.push_back(i);
}

void FruitDragWindow::OnShow() {
    // The first board appears without the tween; ShowWinUI plays it for the later ones.
    if (toolkit::Tweener* t = tw.Get()) t->SetEnabled(false);
    curTimes = 0;
    PlayNewGame();
    ShellServices::Get().ShowBanner(ShellServices::kAdmob);
    UtilsApplication::ScreenNeverSleep();
    StartCoroutine(Prefetch(), "prefetch");
}

engine::Routine FruitDragWindow::Prefetch() {
    // The ids are copied out before the first suspension, so the table is not being iterated while
    // the coroutine waits between frames.
    std::vector<std::pair<int, int>> fruits;  // (picture, name voice)
    for (auto& [key, row] : TablePlaneAsset::Inst().AllDataCsBases())
        if (row)
            fruits.emplace_back(row->asset, NumberGameTools::NameVoiceId(
                                                NumberGameTools::VoiceFor(NumberGameTools::SE_TYPE::CN), row->id));
    for (auto [picture, voice] : fruits) {
        co_await engine::NextFrame{};
        // A failure is noted in the same set that DragDrogItem::SetTexture checks, so whichever
        // meets a bad picture first spares the other the request.
        if (!IsMissingPicture(picture) && !AssetManager::LoadAsset<engine::Texture>(picture)) NoteMissingPicture(picture);
        SoundManager::inst().VoiceForAssetId(voice);
    }
}

void FruitDragWindow::OnHide() {
    taps_.PutDown();
    ShellServices::Get().HideBanner(ShellServices::kAdmob);
    UtilsApplication::ResetScreenSleep();
}

// Going back to 0 also makes the next board a first board again, so the guide may be shown once
// more.
void FruitDragWindow::ReplayGame() {
    curTimes = 0;
    PlayNewGame();
}

void FruitDragWindow::ClearBoard() {
    // The lifted piece is put down first, since the loop below destroys its object.
    taps_.PutDown();
    for (engine::GameObject* parent : {drags.Get(), drops.Get()}) {
        if (!parent) continue;
        for (engine::GameObject* child : parent->children()) child->world().Destroy(child);
    }
    dragLists.clear();
    dropLists.clear();
}

void FruitDragWindow::PlayNewGame() {
    ClearBoard();
    std::vector<std::string> keys;
    for (auto& [key, row] : TablePlaneAsset::Inst().AllDataCsBases()) keys.push_back(key);
    // Deal takes the fruits from the front, so the order of the keys decides which ones are on
    // this board.
    UtilsArray::getRandomFromArray(keys);
    UtilsArray::getRandomFromArray(indexs);
    std::vector<FruitDragRules::Fruit> fruits;
    for (const std::string& key : keys)
        if (auto record = TablePlaneAsset::Inst().GetDataCs(key)) fruits.push_back({record->id, record->asset});
    // A short table still gives a smaller board; the message is logged once per window, not at
    // every deal.
    if (static_cast<int>(fruits.size()) < count && !toldShortTable_) {
        toldShortTable_ = true;
        engine::Log::Error("拖水果: 水果表只有 " + std::to_string(fruits.size()) + " 条, 每盘需要 " +
                           std::to_string(count) + " 条");
    }
    const FruitDragRules::Board board = FruitDragRules::Deal(fruits, indexs, count);
    for (std::size_t i = 0; i < board.fruits.size(); ++i) {
        if (DragDrogItem* f = DragDrogItem::Create(&board.fruits[i], drags.Get(), 10)) dragLists.emplace_back(f);
        if (DragDrogItem* s = DragDrogItem::Create(&board.shadows[i], drops.Get(), 10)) dropLists.emplace_back(s);
    }
    // The callbacks hold handles rather than pointers, because a glide may end after its board has
    // been cleared or the window is gone.
    engine::Handle<FruitDragWindow> self(this);
    for (auto& h : dragLists) {
        DragDrogItem* f = h.Get();
        engine::Handle<DragDrogItem> fh(f);
        f->OnDragEnd = [self, fh] {
            if (self && fh) self->OnFruitReleased(fh.Get());
        };
        f->OnFullEnd = [self, fh] {
            if (self && fh) self->OnFruitFitted(fh.Get());
        };
        if (CgUIDragFollowComponent* follow = f->follow()) {
            // Starting a drag ends a pending tap selection, so the two ways of placing a fruit do
            // not mix.
            follow->DoDragStart = [self] {
                if (self) self->taps_.PutDown();
            };
            follow->DoDragCancel = [fh](glm::vec3 start) {
                if (DragDrogItem* item = fh.Get()) item->GlideTo(start);
            };
            // Fruits report taps through the drag component, silhouettes through a click handler
            // on their collider; both end in OnPieceTapped.
            follow->DoClick = [self, fh] {
                if (self && fh) self->OnPieceTapped(fh.Get());
            };
        }
    }
    for (auto& h : dropLists) {
        engine::Handle<DragDrogItem> sh(h.Get());
        UtilsWidget::SetOnClick(h->gameObject().GetComponent<engine::BoxCollider>(),
                                Callback<engine::GameObject*>([self, sh](engine::GameObject*) {
                                    if (self && sh) self->OnPieceTapped(sh.Get());
                                }));
    }
    // The finger joins on the next frame: the board is drawn first.
    if (isFirstBoard()) StartCoroutine(GuideNextFrame(), "guide");
}

engine::Routine FruitDragWindow::GuideNextFrame() {
    co_await engine::NextFrame{};
    ShowGuide();
}

void FruitDragWindow::ShowGuide() {
    // Checked again here because this runs a frame after the deal, when the board may have
    // changed.
    if (!isFirstBoard() || dragLists.empty() || dropLists.empty()) return;
    DragDrogItem* first = dragLists.front().Get();
    // Both front entries come from deal entry 0, so this is the silhouette of the same fruit,
    // whatever row it stands in.
    DragDrogItem* target = dropLists.front().Get();
    if (!first || !target) return;
    guide_.Show(this, first->texture.Get(), &target->gameObject());
}

// Without a matching silhouette nothing happens, and the fruit stays where it was let go.
void FruitDragWindow::OnFruitReleased(DragDrogItem* fruit) {
    if (DragDrogItem* drop = fruit->CheckIsSame(&dropLists)) fruit->FullTo(drop);
}

void FruitDragWindow::OnPieceTapped(DragDrogItem* item) {
    if (!item || !item->data) return;
    if (item->data->isDrag) {
        // A placed fruit stays put.
        if (item->follow() && item->follow()->IsActive) taps_.Toggle(&item->gameObject());
        return;
    }
    engine::GameObject* liftedObject = taps_.Take();
    DragDrogItem* fruit = liftedObject ? liftedObject->GetComponent<DragDrogItem>() : nullptr;
    // FullTo switches IsActive off, so a fruit that has already been placed is not moved again.
    if (!fruit || !fruit->follow() || !fruit->follow()->IsActive) return;
    // As if released at the silhouette's centre: glide there, then the fit rule.
    engine::Handle<DragDrogItem> fh(fruit);
    engine::Handle<FruitDragWindow> self(this);
    // At the centre the distance is about 0, well under sameOffset, so only fruit id and fullness
    // decide. On a wrong silhouette the fruit glides there and stays loose.
    fruit->GlideTo(item->transform().position(), [self, fh] {
        if (self && fh) self->OnFruitReleased(fh.Get());
    });
}

void FruitDragWindow::OnFruitFitted(DragDrogItem* fruit) {
    guide_.Done(this);
    // Worked out before ShowWinUI, which may clear the board this fruit belongs to; the fruit is
    // not used after that call.
    const int name = NumberGameTools::NameVoiceId(NumberGameTools::VoiceFor(NumberGameTools::SE_TYPE::CN),
                                                  fruit->data ? fruit->data->typeInt : 0);
    if (CheckIsOver()) {
        ShowWinUI(name);
        return;
    }
    SoundManager::inst().PlaySe(name);
}

// A piece that no longer exists is passed as null, which IsOver counts as full, so it cannot hold
// up the board.
bool FruitDragWindow::CheckIsOver() const {
    std::vector<const DragDrogItemData*> shadows;
    for (const auto& h : dropLists) {
        const DragDrogItem* d = h.Get();
        shadows.push_back(d ? d->data.get() : nullptr);
    }
    return FruitDragRules::IsOver(shadows);
}

void FruitDragWindow::ShowWinUI(int se) {
    ++curTimes;
    // The count is raised first: with maxTimes 8, the seventh clear gives 7 < 8 and deals the
    // eighth board, and the eighth clear ends the game with praise in place of the fruit's name.
    if (FruitDragRules::MoreBoards(curTimes, maxTimes)) {
        SoundManager::inst().PlaySe(se);
        PlayNewGame();
        if (toolkit::Tweener* t = tw.Get()) UtilsWidget::PlayTweenResetBegine(t);
        return;
    }
    NumberGameTools::PlayPraise(NumberGameTools::VoiceFor(NumberGameTools::SE_TYPE::CN));
    if (EndWindow* end = EndWindow::inst()) end->SetDataAndShow(this, kStars);
}

void FruitDragWindow::DoDestroy() {
    // The shared handle is emptied before the base class tears the window down.
    inst_.Reset();
    Window::DoDestroy();
}
