/*
 * Shows the shape chess board and drives a round from taps. A tap goes through the controller into
 * the game, whose callbacks redraw the played cell, move the turn marker or raise the end message;
 * with the computer on, a delayed move then takes the same path for player 2. Cells hold player
 * numbers, and the fruit pictures are looked up when a cell is drawn. init must build the game and
 * the lists before OnShow uses them. computerPending_ marks a waiting computer move, which a
 * replay, hiding, the end or switching the computer off cancels.
 */
#include "games/chess/SharpChessWindow.h"

#include <regex>

#include "data/diagnostics/UtilsApplication.h"
#include "data/tables/TableFruit.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "games/chess/ChessGames.h"
#include "games/chess/SharpChessComputer.h"
#include "shell/ShellServices.h"
#include "ui/components/list/CgListView.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/window/WindowInst.h"
#include "util/UtilsRandom.h"

namespace {

// Added to a player's picture number to get the texture id: picture 7 loads 30100007.
constexpr std::int64_t kPictureBase = 30100000;
constexpr const char* kItemTex = "item_tex_icon";
constexpr const char* kItemTween = "tw_tex_icon";
constexpr const char* kItemFrame = "item_sel";  // the frame on the chooser's current picture
constexpr const char* kComputerInvoke = "ComputerMove";

// Data that holds no int reads as 0, which the board draws as an empty cell.
int AsInt(const std::any& data) {
    const int* v = std::any_cast<int>(&data);
    return v ? *v : 0;
}

void PlayFromStart(toolkit::Tweener* t, bool forward) {
    if (!t) return;
    t->SetEnabled(true);
    t->ResetToBeginning();
    t->Play(forward);
}

}  // namespace

std::string SharpChessWindow::AIKey() { return std::string(UtilsApplication::productName) + kAISuffix; }

// Without a running engine there are no preferences to read, so the switch counts as off.
bool SharpChessWindow::StoredAI() {
    engine::Engine* e = engine::Engine::Current();
    return e && e->prefs().GetInt(AIKey(), 0) == 1;
}

SharpChessWindow* SharpChessWindow::inst() {
    RegisterChessTypes();
    // The component types are registered first so that the template can be loaded with them.
    return LoadWindowByPath(inst_, UIPath);
}

SharpChessWindow::SharpChessWindow() = default;
SharpChessWindow::~SharpChessWindow() = default;

void SharpChessWindow::SetDataAndShow(bool ai) {
    // Set before show(), because OnShow reads it for the switch and player 2's name.
    isAI = ai;
    show();
}

void SharpChessWindow::init() {
    FindComponent();
    // Nine zeros, one per cell: the empty board that Replay hands to the list.
    nullData.assign(9, 0);
    // Replay resets this same object instead of making a new one, so the controller's pointer and
    // the callbacks added below stay valid from round to round.
    game = std::make_unique<SharpChessGame>();
    ctrl = std::make_unique<SharpChessGameController>();
    ctrl->Init(game.get());
    playerData = std::make_unique<FruitSharpChessPlayersData>(kPictureCount);

    // The callbacks below capture this handle rather than the window itself, and test it before
    // touching the window.
    engine::Handle<SharpChessWindow> self(this);
    playerData->OnChangeIcon.Add([self](int pid) {
        if (SharpChessWindow* w = self.Get()) w->OnChangeIcon(pid);
    });
    auto flash = [self] {
        if (SharpChessWindow* w = self.Get()) w->FlashPlayIcon();
    };
    game->OnPlay.Add(flash);
    game->OnNextTurn.Add(flash);
    game->OnDo.Add([self](const ChessControl* control) {
        SharpChessWindow* w = self.Get();
        const auto* c = dynamic_cast<const CubeChessControl*>(control);
        if (!w || !c || !w->list_chessZone) return;
        // A piece at x = 1, y = 2 belongs to list item 5, the inverse of the division and
        // remainder in OnClickCell. Just this one item is updated, so the other pieces are left
        // alone.
        if (CgListItem* item = w->list_chessZone->GetItem(3 * c->x + c->y)) item->Attach(std::any(c->type));
    });
    game->OnOver.Add([self](int player) {
        if (SharpChessWindow* w = self.Get()) w->OnOver(player);
    });

    SetOnClick(btn_Close.Get(), Callback<>([self] {
        MessageBoxManager::inst().ShowMessageBoxTwoBtnTween(
            kExitText, "是", [self] { if (SharpChessWindow* w = self.Get()) w->hide(); }, "不", {}, false);
    }), 0.5f);
    SetOnClick(btn_p1.Get(), Callback<>([self] { if (SharpChessWindow* w = self.Get()) w->ShowIcons(1); }), 0.5f);
    SetOnClick(btn_p2.Get(), Callback<>([self] { if (SharpChessWindow* w = self.Get()) w->ShowIcons(2); }), 0.5f);
    SetOnClick(btn_change.Get(), Callback<>([self] {
        if (SharpChessWindow* w = self.Get()) w->playerData->ChangeIcons();
    }), 0.5f);
    SetOnClick(btn_closeSetIcon.Get(), Callback<>([self] {
        SharpChessWindow* w = self.Get();
        toolkit::Tweener* t = w ? w->tw_iconset.Get() : nullptr;
        if (!t) {
            // With no tween to wait for, the chooser is hidden at once.
            if (w) w->hideSetIcon();
            return;
        }
        // Emptied first so that repeated closing does not pile up hide callbacks.
        t->onFinished.Clear();
        t->onFinished.Add([self] { if (SharpChessWindow* win = self.Get()) win->hideSetIcon(); });
        t->SetEnabled(true);
        // Backwards from its end: the chooser shrinks away.
        t->Sample(1, false);
        t->PlayReverse();
    }), 0.5f);
    if (toolkit::Toggle* toggle = tog_ai.Get())
        toggle->onChange.Add([self](toolkit::Toggle& t) {
            // A value equal to isAI is skipped, so bringing the switch in line with the window
            // neither stores the choice again nor schedules a move.
            if (SharpChessWindow* w = self.Get(); w && t.value() != w->isAI) w->SetAI(t.value());
        });

    list_chessZone = std::make_unique<CgListView>();
    list_chessZone->setDisplay(list_chessZone_obj.Get());
    list_chessZone->setParent(this, false);
    list_chessZone->OnItemInit = [](CgListItem* item) {
        engine::GameObject* icon = item->GetChildByName("tex_icon");
        if (!icon) return;
        item->AddUIComponent(kItemTex, icon->GetComponent<toolkit::Texture>());
        item->AddUIComponent(kItemTween, icon->GetComponent<toolkit::Tweener>());
    };
    list_chessZone->OnItemDisplay = [self](CgListItem* item, const std::any& data) {
        SharpChessWindow* w = self.Get();
        if (!w) return;
        const int a = AsInt(data);
        auto* tex = item->GetUIComponent<toolkit::Texture>(kItemTex);
        if (a < 1) {
            w->SetActive(tex, false);
            return;
        }
        // The cell value is the player number, so pieces already on the board take on a newly
        // chosen picture at the next redraw.
        w->SetTexture(tex, kPictureBase + (a == 1 ? w->playerData->p1Tex : w->playerData->p2Tex));
        w->SetActive(tex, true);
        PlayFromStart(item->GetUIComponent<toolkit::Tweener>(kItemTween), true);
    };
    list_chessZone->ClickItemEvent = [self](int index) {
        if (SharpChessWindow* w = self.Get()) w->OnClickCell(index);
    };

    list_icons = std::make_unique<CgListView>();
    list_icons->setDisplay(list_icons_obj.Get());
    list_icons->setParent(this, false);
    list_icons->OnItemInit = [](CgListItem* item) {
        if (engine::GameObject* icon = item->GetChildByName("tex_icon"))
            item->AddUIComponent(kItemTex, icon->GetComponent<toolkit::Texture>());
        if (engine::GameObject* frame = item->GetChildByName("sel"))
            item->AddUIComponent(kItemFrame, frame->GetComponent<toolkit::Sprite>());
    };
    list_icons->OnItemDisplay = [self](CgListItem* item, const std::any& data) {
        SharpChessWindow* w = self.Get();
        if (!w) return;
        w->SetTexture(item->GetUIComponent<toolkit::Texture>(kItemTex), kPictureBase + AsInt(data));
        // The child sees which fruit is theirs now.
        w->SetActive(item->GetUIComponent<toolkit::Sprite>(kItemFrame),
                     AsInt(data) == w->playerData->GetPlayerIcon(w->curSetPid));
    };
    list_icons->ClickItemEvent = [self](int index) {
        SharpChessWindow* w = self.Get();
        if (!w) return;
        CgListItem* item = w->list_icons->GetItem(index);
        // The picture number comes from the item's data, not from its index: the list holds what
        // GetCanSelectedIcon returned, and positions there need not match picture numbers.
        if (item) w->playerData->SetIcon(w->curSetPid, AsInt(item->Data));
    };
}

void SharpChessWindow::OnShow() {
    // Opening the window leaves the content still; its animation is played when a new round is
    // accepted in the end message.
    if (toolkit::Tweener* t = tw_content.Get()) t->SetEnabled(false);
    Replay();
    ShowPictures();
    if (toolkit::Toggle* toggle = tog_ai.Get()) toggle->Set(isAI, false);
    SetText(lab_p2Name.Get(), isAI ? kComputerName : kPlayer2Name);
    ShellServices::Get().ShowBanner(ShellServices::kAdmob);
    UtilsApplication::ScreenNeverSleep();
}

void SharpChessWindow::OnHide() {
    // A delayed move must not land on the board while the window is hidden.
    CancelComputer();
    ShellServices::Get().HideBanner(ShellServices::kAdmob);
    UtilsApplication::ResetScreenSleep();
}

void SharpChessWindow::Replay() {
    // Cancelled before the reset, or a move still waiting from the old round could fall into the
    // new one.
    CancelComputer();
    SetActive(go_SetIcon.Get(), false);
    game->Replay();
    list_chessZone->SetData(nullData);
    // The game raises OnPlay before it resets the turn order, so the marker set by that callback
    // may still show the old player. This second call puts it on player 1.
    FlashPlayIcon();
}

void SharpChessWindow::ShowPictures() {
    SetTexture(tex_p1Icon.Get(), kPictureBase + playerData->p1Tex);
    SetTexture(tex_p2Icon.Get(), kPictureBase + playerData->p2Tex);
}

void SharpChessWindow::FlashPlayIcon() {
    const int p = game->GetCurPlayer();
    engine::GameObject* shown = p == 1 ? go_ing1.Get() : go_ing2.Get();
    SetActive(go_ing1.Get(), p == 1);
    SetActive(go_ing2.Get(), p != 1);
    if (shown) PlayFromStart(shown->GetComponent<toolkit::Tweener>(), true);
}

void SharpChessWindow::ShowIcons(int player) {
    // Set before the list is filled, because the item display compares each picture with this
    // player's to place the frame.
    curSetPid = player;
    SetActive(go_SetIcon.Get(), true);
    if (toolkit::Tweener* t = tw_iconset.Get()) {
        // A hide callback left over from closing would otherwise hide the chooser as soon as its
        // opening animation finished.
        t->onFinished.Clear();
        PlayFromStart(t, true);
    }
    list_icons->SetData(playerData->GetCanSelectedIcon(player));
}

void SharpChessWindow::hideSetIcon() { SetActive(go_SetIcon.Get(), false); }

// Player 1 or 2 updates that player's picture; any other value updates both. The board is redrawn
// either way, and an open chooser is refreshed so that its frame moves to the new picture.
void SharpChessWindow::OnChangeIcon(int pid) {
    if (pid == 1 || pid == 2) {
        SetTexture((pid == 1 ? tex_p1Icon : tex_p2Icon).Get(), kPictureBase + playerData->GetPlayerIcon(pid));
    } else {
        ShowPictures();
    }
    RedrawBoard();
    if (go_SetIcon && go_SetIcon->activeSelf()) list_icons->refresh();
}

void SharpChessWindow::RedrawBoard() { list_chessZone->SetData(game->zone.zones_list()); }

bool SharpChessWindow::IsComputersTurn() const { return isAI && game->GetCurPlayer() == 2; }

void SharpChessWindow::OnClickCell(int index) {
    // After the end the board waits for the answer to the end message.
    if (game->IsOver || IsComputersTurn()) return;
    // The board has cells 0 to 8; index 5 becomes x = 1, y = 2 below.
    if (index < 0 || index > 8) return;
    if (ctrl->Do(index / 3, index % 3, game->GetCurPlayer())) ScheduleComputer();
}

void SharpChessWindow::ScheduleComputer() {
    // The pending flag keeps a second move from being queued while one is waiting.
    if (!IsComputersTurn() || game->IsOver || computerPending_) return;
    computerPending_ = true;
    Invoke([self = engine::Handle<SharpChessWindow>(this)] {
        if (SharpChessWindow* w = self.Get()) w->ComputerMove();
    }, kComputerDelaySeconds, kComputerInvoke);
}

void SharpChessWindow::CancelComputer() {
    if (!computerPending_) return;
    computerPending_ = false;
    CancelInvoke(kComputerInvoke);
}

void SharpChessWindow::ComputerMove() {
    // Cleared before the move is made, since a winning move runs OnOver from inside ctrl->Do and
    // nothing is waiting by then.
    computerPending_ = false;
    // The turn, the switch or the end of the round may have changed during the delay, so the
    // conditions are tested again.
    if (!IsComputersTurn() || game->IsOver) return;
    const int cell = SharpChessComputer::ChooseCell(game->zone, 2, 1, UtilsRandom::Generator());
    if (cell >= 0) ctrl->Do(cell / 3, cell % 3, 2);
}

// Switching on during player 2's turn schedules a move straight away; switching off cancels a
// waiting one and leaves that turn to a person.
void SharpChessWindow::SetAI(bool ai) {
    isAI = ai;
    if (engine::Engine* e = engine::Engine::Current()) e->prefs().SetInt(AIKey(), ai ? 1 : 0);
    SetText(lab_p2Name.Get(), ai ? kComputerName : kPlayer2Name);
    if (ai)
        ScheduleComputer();
    else
        CancelComputer();
}

std::string SharpChessWindow::StripColourMarkup(const std::string& text) {
    // Matches [c], [/c], [-] and colours of six or eight hex digits. "[c][ff0000][apple][-][/c]"
    // becomes "[apple]", since the name's own brackets match none of these forms.
    static const std::regex tags(R"(\[(?:c|/c|-|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})\])");
    return std::regex_replace(text, tags, "");
}

std::string SharpChessWindow::EndMessage(int player, int winnerPicture) {
    if (player == -1) return kDrawText;
    std::string name;
    // A picture with no record leaves the name empty, and the message is still shown.
    if (auto record = TableFruit::Inst().GetDataCs(std::to_string(winnerPicture))) name = record->desc_cn;
    std::string text = kWinText;
    // kWinText must keep its {0}: without it find returns npos and replace throws
    // std::out_of_range.
    text.replace(text.find("{0}"), 3, name);
    return StripColourMarkup(text);
}

void SharpChessWindow::OnOver(int player) {
    CancelComputer();
    // A draw arrives as -1 and picks player 2's picture here, which has no effect because
    // EndMessage returns the draw text before using it.
    const int picture = player == 1 ? playerData->p1Tex : playerData->p2Tex;
    engine::Handle<SharpChessWindow> self(this);
    MessageBoxManager::inst().ShowMessageBoxTwoBtnTween(
        EndMessage(player, picture), "是",
        [self] {
            SharpChessWindow* w = self.Get();
            if (!w) return;
            PlayFromStart(w->tw_content.Get(), true);
            w->Replay();
        },
        "不", [self] { if (SharpChessWindow* w = self.Get()) w->hide(); }, false);
}

void SharpChessWindow::DoDestroy() {
    inst_.Reset();
    SharpChessWindowAutoProduceCode::DoDestroy();
}
