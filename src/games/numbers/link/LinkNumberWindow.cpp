/*
 * Connects the arrows and the close button to the link game and starts the first picture whenever
 * the window is shown. With no playable picture it shows a message and closes itself a frame
 * later.
 */
#include "games/numbers/link/LinkNumberWindow.h"

#include "games/numbers/book/NumberBookGames.h"
#include "games/numbers/link/LinkPointManager.h"
#include "shell/ShellServices.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/window/WindowInst.h"

LinkNumberWindow* LinkNumberWindow::inst() {
    RegisterNumberBookTypes();
    return LoadWindowByName(inst_, UIPath);
}

// A missing game counts as busy too, which is why the arrow callbacks may use game without a check
// of their own.
bool LinkNumberWindow::Busy() const {
    LinkPointGame* g = game.Get();
    return !g || g->isEnd();
}

void LinkNumberWindow::init() {
    LinkNumberWindowAutoProduce::init();
    LinkPointManager& manager = LinkPointManager::inst();
    SetOnClick(btn_left.Get(), Callback<>([this, &manager] {
                   if (!Busy()) game->StartGame(manager.GetPrevCpIndex(game->curId));
               }),
               0.5f);
    SetOnClick(btn_right.Get(), Callback<>([this, &manager] {
                   if (!Busy()) game->StartGame(manager.GetNextCpIndex(game->curId));
               }),
               0.5f);
    SetOnClick(btnClose.Get(), Callback<>([this] {
                   // Busy() would not do here: it is also true without a game, and then the window
                   // must still close.
                   if (!game || !game->isEnd()) hide();
               }),
               0.5f);
}

void LinkNumberWindow::OnShow() {
    ShellServices::Get().ShowBanner(ShellServices::kAdmob);
    // Has to come before Count(), which is 0 until the model file is read.
    LinkPointManager::inst().Init();
    if (LinkPointManager::inst().Count() == 0) {
        MessageBoxManager::inst().ShowMessageBoxNoBtn(NO_PICTURES, 2.0f);
        StartCoroutine(CloseSoon(), "CloseSoon");
        return;
    }
    if (LinkPointGame* g = game.Get()) g->StartGame(0);
}

engine::Routine LinkNumberWindow::CloseSoon() {
    // Not from inside OnShow: the window is still being put on the stack.
    co_await engine::NextFrame{};
    hide();
}

void LinkNumberWindow::OnHide() { ShellServices::Get().HideBanner(ShellServices::kAdmob); }

void LinkNumberWindow::DoDestroy() {
    inst_.Reset();
    Window::DoDestroy();
}
