#pragma once
// The program in-process with a window (software renderer) and a sound
// device (SDL_AUDIODRIVER picks it), with one of the instruments open.
// Fingers go through the real input path as SDL finger events.
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "games/music/PianoPlayWindow.h"
#include "shell/PlatformTool.h"
#include "toolkit/Automation.h"
#include "ui/components/list/CgListView.h"
#include "ui/window/WindowManager.h"

namespace musicbench {

// An empty data folder of this process's own under the temporary folder.
inline std::filesystem::path FreshDataDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("acorn-music-" + name + "-" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class MusicSession {
public:
    // `virtualTime`: frames back to back; otherwise paced at 30 fps as the app runs.
    MusicSession(const std::filesystem::path& dataDir, bool virtualTime) {
        std::vector<std::string> args{"--renderer", "software", "--data-dir", dataDir.string(), "--clock",
                                      "2026-03-01 09:00:00"};
        if (virtualTime) args.push_back("--virtual-time");
        auto parsed = app::ParseOptions(args);
        app_ = std::make_unique<app::App>(*parsed.options);
        ok_ = app_->Start();
        if (ok_) Frames(30);  // loading done, menu up
    }
    bool ok() const { return ok_; }
    engine::Engine& engine() { return app_->engine(); }
    void Frames(int n) { engine().RunFrames(n); }
    void Seconds(double s) { Frames(static_cast<int>(s * 30 + 0.5)); }

    // Game 13 (piano) or 14 (xylophone), on top.
    PianoPlayWindow* Open(int gameType) {
        PlatformTool::JumpToGame(gameType);
        Seconds(0.5);
        return dynamic_cast<PianoPlayWindow*>(WindowManager::inst().top());
    }
    static glm::vec2 KeyCenter(PianoPlayWindow* w, int key) {
        auto* item = w ? w->listKey->GetItem(key) : nullptr;
        auto p = item ? toolkit::ScreenCenterOf(item->gameObject()) : std::nullopt;
        return p.value_or(glm::vec2{0, 0});
    }
    // A window's closing may bring up the house interstitial: close it as a
    // parent would once its close button shows.
    void DismissInterstitial() {
        engine::GameObject* ad = toolkit::FindByPath(engine().world(), "AllUI/Ads/HouseInterstitial");
        if (!ad || !ad->activeInHierarchy()) return;
        Seconds(3.2);
        engine::GameObject* close = toolkit::FindByPath(engine().world(), "AllUI/Ads/HouseInterstitial/Card/Close");
        auto p = close ? toolkit::ScreenCenterOf(*close) : std::nullopt;
        if (!p) return;
        engine::PushMouseEvent(SDL_MOUSEMOTION, static_cast<int>(p->x), static_cast<int>(p->y));
        engine::PushMouseEvent(SDL_MOUSEBUTTONDOWN, static_cast<int>(p->x), static_cast<int>(p->y));
        Frames(1);
        engine::PushMouseEvent(SDL_MOUSEBUTTONUP, static_cast<int>(p->x), static_cast<int>(p->y));
        Seconds(0.5);
    }
    void Finger(Uint32 type, std::int64_t finger, glm::vec2 p) {
        auto [w, h] = engine().screenSize();
        engine::PushFingerEvent(type, finger, p.x, p.y, w, h);
    }

private:
    std::unique_ptr<app::App> app_;
    bool ok_ = false;
};

}  // namespace musicbench
