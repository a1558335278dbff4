/*
 * Shows the result of a finished game and routes the player's choice back to that game's window.
 * SetDataAndShow remembers the window in CurWin; again looks up its registered replay, and return
 * hides it.
 */
#include "shell/result/EndWindow.h"

#include "shell/ShellServices.h"
#include "shell/ShellTypes.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/window/WindowInst.h"

EndWindow* EndWindow::inst() {
    ShellTypes::Register();
    return LoadWindowByPath(inst_, UIPath);
}

std::map<std::type_index, std::function<void(Window&)>>& EndWindow::Replays() {
    static std::map<std::type_index, std::function<void(Window&)>> replays;
    return replays;
}

bool EndWindow::Replay(Window& win) {
    // Looks up the exact runtime class, so a class derived from a registered one needs its own
    // registration.
    auto it = Replays().find(typeid(win));
    if (it == Replays().end()) return false;
    it->second(win);
    return true;
}

void EndWindow::init() {
    FindComponent();
    SetOnClick(btn_again.Get(), Callback<>([this] { OnClickAgain(); }), 0.5f);
    SetOnClick(btn_return.Get(), Callback<>([this] { OnClickReturn(); }), 0.5f);
    SetOnClick(btn_ad.Get(), Callback<>([this] { OnClickAd(); }), 0.5f);
}

void EndWindow::SetDataAndShow(Window* data, int star) {
    show();
    SetSprite(sp_star.Get(), "RatingStars" + std::to_string(star));
    CurWin = data;
    const bool video = ShellServices::Get().IsReadyVideo();
    SetActive(btn_ad.Get(), video);
    // Without the ad button the praise object sits 45 units lower; with it, at the origin.
    if (engine::GameObject* praise = go_nizhenban.Get())
        praise->transform().SetLocalPosition(video ? glm::vec3(0) : glm::vec3(0, -45, 0));
}

void EndWindow::OnClickAgain() {
    // Copied to a local so that nothing after the close reads this window's members. The handle is
    // tested again because the game window may be gone.
    engine::Handle<Window> finished = CurWin;
    onClickClose();
    if (Window* w = finished.Get()) Replay(*w);
}

void EndWindow::OnClickReturn() {
    engine::Handle<Window> finished = CurWin;
    onClickClose();
    if (Window* w = finished.Get()) w->hide();
}

void EndWindow::OnClickAd() {
    if (!ShellServices::Get().ShowVedio()) MessageBoxManager::inst().ShowMessageBoxNoBtn(NO_VIDEO, 1.0f);
}
