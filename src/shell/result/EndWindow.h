#pragma once
// The result window over a finished game: a star rating, play again, back
// to the menu, and a video-ad button shown only when a video is ready.
//
// Games live above the shell, so each game window class registers how it
// is played again:
//   EndWindow::RegisterReplay<SameWindow>([](SameWindow& w) { w.ReplayGame(); });
//   EndWindow::inst()->SetDataAndShow(this, 5);
#include <functional>
#include <map>
#include <typeindex>

#include "engine/Handle.h"
#include "shell/result/EndWindowAutoProduceCode.h"

class EndWindow : public EndWindowAutoProduceCode {
public:
    static constexpr const char* NO_VIDEO = "暂时没有可用视频";
    static EndWindow* inst();

    // The game window that finished.
    engine::Handle<Window> CurWin;

    // On top of the stack, over `data`, showing "RatingStars<star>".
    void SetDataAndShow(Window* data, int star);
    void init() override;
    void OnClickAgain();
    void OnClickReturn();
    void OnClickAd();

    template <class T>
    static void RegisterReplay(std::function<void(T&)> replay) {
        Replays()[typeid(T)] = [replay = std::move(replay)](Window& w) {
            if (auto* t = dynamic_cast<T*>(&w)) replay(*t);
        };
    }
    // Restarts `win` by its class; false for a class without a replay.
    static bool Replay(Window& win);

private:
    static std::map<std::type_index, std::function<void(Window&)>>& Replays();
    static inline engine::Handle<EndWindow> inst_;
};
