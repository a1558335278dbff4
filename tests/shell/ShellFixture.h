#pragma once
// The app started as the program starts it (the start-up scene with the
// application root, then the scene "Main"), headless on a virtual clock,
// with recording stand-ins for the outside services and taps through the
// real input path.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "shell/PlatformTool.h"
#include "shell/ShellServices.h"
#include "shell/root/GamePlatform.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "toolkit/Automation.h"
#include "ui/window/WindowManager.h"

namespace shelltest {

// Counts what the shell asks of the services that are not built yet.
struct RecordingServices : ShellServices {
    std::vector<std::string> calls;
    std::vector<int> launches;
    StatisticsBuilder builder;
    BannerListener banner;
    bool videoReady = false;
    bool videoShows = false;

    void SaveParentCenter() override { calls.push_back("save"); }
    void InitParentCenter(StatisticsBuilder b) override {
        calls.push_back("parent-init");
        builder = std::move(b);
    }
    void AddOneToStatistics(int type) override { launches.push_back(type); }
    void OpenParentGate() override { calls.push_back("gate"); }
    void InitCrossPromotion(int appId, int platform) override {
        calls.push_back("promo " + std::to_string(appId) + " " + std::to_string(platform));
    }
    void InitAds(int adsType, bool, bool) override { calls.push_back("ads " + std::to_string(adsType)); }
    void LoadInterstitial() override { calls.push_back("interstitial"); }
    void ShowBanner(int) override { calls.push_back("banner-show"); }
    void HideBanner(int) override { calls.push_back("banner-hide"); }
    bool IsReadyVideo() override { return videoReady; }
    bool ShowVedio() override {
        calls.push_back("video");
        return videoShows;
    }
    void SetBannerListener(BannerListener l) override { banner = std::move(l); }
    int Count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls) n += c == call;
        return n;
    }
};

class ShellTest : public ::testing::Test {
protected:
    explicit ShellTest(bool start = true) {
        engine::Log::SetStderrEnabled(false);
        auto s = std::make_unique<RecordingServices>();
        services = s.get();
        ShellServices::Install(std::move(s));
        PlatformTool::isFirstEnter = true;
        // Click cool-downs read the wall clock: let it follow the virtual frames.
        e.engine().clock().SetWallClock(*engine::LocalDateTime::Parse("2026-03-01 09:00:00"));
        e.world().RegisterScene("Start", [](engine::World& w) {
            w.CreateGameObject("GamePlatform")->AddComponent<GamePlatform>();
        });
        e.world().RegisterScene("Main", [](engine::World&) {});
        if (start) Start();
    }
    ~ShellTest() override {
        ShellServices::Install(nullptr);
        engine::Log::SetStderrEnabled(true);
    }

    // Loads the start-up scene and runs until the menu is up and loading is over.
    void Start(double seconds = 0.8) {
        e.world().LoadScene("Start");
        e.RunSeconds(seconds);
    }

    engine::World& world() { return e.world(); }
    GamePlatform* root() { return world().FindObjectOfType<GamePlatform>(); }

    // Presses and releases the pointer at a screen point (window pixels).
    void TapAt(glm::vec2 p) {
        Push(p, SDL_MOUSEMOTION);
        Push(p, SDL_MOUSEBUTTONDOWN);
        e.RunFrames(1);
        Push(p, SDL_MOUSEBUTTONUP);
        e.RunFrames(2);
    }
    // Taps the centre of the object's widget; fails the test when it is not on screen.
    void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto p = toolkit::ScreenCenterOf(*go);
        ASSERT_TRUE(p.has_value()) << go->name() << " is not on screen";
        TapAt(*p);
    }
    void Tap(const std::string& scenePath) { Tap(toolkit::FindByPath(world(), scenePath)); }
    void Key(engine::KeyCode key) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.state = SDL_PRESSED;
        ev.key.keysym.sym = key == engine::KeyCode::Escape ? SDLK_ESCAPE : SDLK_SPACE;
        SDL_PushEvent(&ev);
        e.RunFrames(1);
        ev.type = SDL_KEYUP;
        ev.key.state = SDL_RELEASED;
        SDL_PushEvent(&ev);
        e.RunFrames(1);
    }

    template <class T>
    T* TopWindow() {
        return dynamic_cast<T*>(WindowManager::inst().top());
    }

    testsupport::TestEngine e{{.sdl = true, .resources = true}};
    RecordingServices* services = nullptr;

private:
    void Push(glm::vec2 p, Uint32 type) { engine::PushMouseEvent(type, static_cast<int>(p.x), static_cast<int>(p.y)); }
};

// Collects log lines while alive; Count names whole lines.
struct LogLines : testsupport::LogCapture {
    int Count(std::string_view text) const { return CountExact(text); }
};

}  // namespace shelltest
