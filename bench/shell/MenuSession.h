#pragma once
// The program in-process with a window (software renderer, virtual time, so
// frames run back to back without sleeping), driven by taps through the real
// input path. Shared by the shell's benchmark and its memory figures.
#include <SDL.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "games/fruit/FruitItem.h"
#include "games/fruit/FruitShowWindow.h"
#include "games/fruit/FruitWindow.h"
#include "shell/menu/MainSceneGameItem.h"
#include "shell/menu/MainScenesWindow.h"
#include "toolkit/Automation.h"
#include "ui/components/list/CgListView.h"
#include "ui/window/WindowManager.h"

namespace shellbench {

class MenuSession {
public:
    // `renderer`: the --renderer choice (software unless asked otherwise).
    explicit MenuSession(const std::filesystem::path& dataDir, const std::string& renderer = "software") {
        auto parsed = app::ParseOptions({"--renderer", renderer, "--virtual-time", "--data-dir", dataDir.string(),
                                         "--clock", "2026-03-01 09:00:00"});
        if (!parsed.options) return;
        app_ = std::make_unique<app::App>(*parsed.options);
        ok_ = app_->Start();
        if (ok_) Frames(30);  // loading done, menu up
        // The figures are the windows' own: an interstitial card, due now and
        // then after a window closes, would take the next tap on a tile.
        if (ok()) WindowManager::inst().showInterstitial = nullptr;
    }
    bool ok() const { return app_ && ok_ && MainScenesWindow::inst(); }
    engine::Engine& engine() { return app_->engine(); }
    void Frames(int n) { engine().RunFrames(n); }
    void Seconds(double s) { Frames(static_cast<int>(s * 30 + 0.5)); }

    // Presses on the object, then releases: returns the milliseconds of the
    // release frame (the click, the new window, and its drawing).
    double Tap(engine::GameObject* go) {
        auto p = go ? toolkit::ScreenCenterOf(*go) : std::nullopt;
        if (!p) return -1;
        Push(*p, SDL_MOUSEMOTION);
        Push(*p, SDL_MOUSEBUTTONDOWN);
        Frames(1);
        Push(*p, SDL_MOUSEBUTTONUP);
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = ThreadCpuMs();
        engine().RunFrame();
        lastCpuMs_ = ThreadCpuMs() - c0;
        const auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(t1 - t0).count();
    }

    engine::GameObject* MenuItem(int i) {
        auto* item = MainScenesWindow::inst()->gameList->GetItem<MainSceneGameItem>(i);
        return item ? &item->gameObject() : nullptr;
    }
    engine::GameObject* FruitItemObject(int i) {
        FruitWindow* book = FruitWindow::inst();
        auto* item = book ? book->list->GetItem<FruitItem>(i) : nullptr;
        return item ? &item->gameObject() : nullptr;
    }
    template <class W>
    engine::GameObject* CloseButtonOf(W* w) {
        return w && w->closeBtn ? &w->closeBtn->gameObject() : nullptr;
    }

    // Opens the fruit book, then fruit 1's page, and closes both. Returns
    // the tap-to-drawn milliseconds of the book's opening.
    double FruitCycle() {
        const double open = Tap(MenuItem(0));
        Seconds(0.3);
        Tap(FruitItemObject(0));
        Seconds(0.3);
        Tap(CloseButtonOf(WindowManager::inst().top()));
        Seconds(0.3);
        Tap(CloseButtonOf(WindowManager::inst().top()));
        Seconds(0.6);  // past the tiles' cool-down
        return open;
    }

    // The main thread's CPU milliseconds of the last tap's release frame
    // (the figure beside Tap's wall time: what the frame computed, without
    // what it waited for).
    double lastCpuMs() const { return lastCpuMs_; }

    // CPU milliseconds of the calling thread so far.
    static double ThreadCpuMs() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
    }

private:
    void Push(glm::vec2 p, Uint32 type) { engine::PushMouseEvent(type, static_cast<int>(p.x), static_cast<int>(p.y)); }

    std::unique_ptr<app::App> app_;
    bool ok_ = false;
    double lastCpuMs_ = 0;
};

}  // namespace shellbench
