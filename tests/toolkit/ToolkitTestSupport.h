#pragma once
// Shared set-up for toolkit tests: a headless engine with SDL (fonts and
// textures work), a UI root with its camera, captured log lines, pointer
// input pushed through the engine's real input path, and drawing into a
// software surface.
#include <SDL.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "toolkit/Atlas.h"
#include "toolkit/Sprite.h"
#include "toolkit/UIRoot.h"
#include "toolkit/UISystem.h"

namespace tktest {

// Log lines at warning level and above while alive.
struct LogCapture : testsupport::LogCapture {
    LogCapture() : testsupport::LogCapture(engine::LogLevel::Warning) {}
};

// Pointer steps applied one per frame before input is read, as the
// automation runner does.
class PointerScript {
public:
    explicit PointerScript(engine::Engine& e) : engine_(e) {
        hook_ = e.AddFrameHook(engine::FramePhase::BeforeEvents, [this] {
            if (steps_.empty()) return;
            auto step = std::move(steps_.front());
            steps_.pop_front();
            step(engine_.input());
        });
    }
    ~PointerScript() { engine_.RemoveFrameHook(hook_); }
    void Down(glm::vec2 p) {
        steps_.push_back([p](engine::Input& in) { in.InjectPointer(p, true); });
    }
    void Move(glm::vec2 p) {
        steps_.push_back([p](engine::Input& in) { in.InjectPointerMove(p); });
    }
    void Up(glm::vec2 p) {
        steps_.push_back([p](engine::Input& in) { in.InjectPointer(p, false); });
    }
    void Key(engine::KeyCode k) {
        steps_.push_back([k](engine::Input& in) { in.InjectKey(k, true); });
        steps_.push_back([k](engine::Input& in) { in.InjectKey(k, false); });
    }
    void Wheel(float steps) {
        steps_.push_back([steps](engine::Input& in) {
            SDL_Event ev{};
            ev.type = SDL_MOUSEWHEEL;
            ev.wheel.y = static_cast<Sint32>(steps);
            in.HandleEvent(ev, 1280, 720);
        });
    }
    void Wait() {
        steps_.push_back([](engine::Input&) {});
    }
    void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
    }
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Up(to);
    }
    // Runs frames until every step was applied (plus one for the last).
    void Run(testsupport::TestEngine& e) {
        while (!steps_.empty()) e.RunFrames(1);
        e.RunFrames(1);
    }

private:
    engine::Engine& engine_;
    int hook_ = 0;
    std::deque<std::function<void(engine::Input&)>> steps_;
};

// A software surface to draw the UI into and read pixels back.
class Canvas {
public:
    Canvas(int w = 1280, int h = 720) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ~Canvas() {
        engine::Texture::ForgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void Draw() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        toolkit::UISystem::Get().Draw(renderer_);
    }
    SDL_Color At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// A plain white image, for solid sprites.
inline std::shared_ptr<engine::Texture> WhiteTexture(int w = 16, int h = 16) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return engine::Texture::FromSurface(s);
}

inline std::shared_ptr<toolkit::Atlas> WhiteAtlas() {
    auto atlas = std::make_shared<toolkit::Atlas>("test");
    toolkit::AtlasSprite s;
    s.name = "white";
    s.texture = WhiteTexture();
    s.rect = {0, 0, 16, 16};
    atlas->AddSprite(s);
    return atlas;
}

struct UiTest : ::testing::Test {
    testsupport::TestEngine e{{.sdl = true}};
    toolkit::UIRoot* root = toolkit::UIRoot::Create(e.world());
    engine::GameObject* top = &root->gameObject();
    std::shared_ptr<toolkit::Atlas> atlas = WhiteAtlas();

    engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr, glm::vec2 pos = {0, 0}) {
        engine::GameObject* go = e.world().CreateGameObject(name, parent ? parent : top);
        go->transform().SetLocalPosition({pos, 0});
        return go;
    }
    // A solid sprite with a collider fitted to it.
    toolkit::Sprite* Box(const std::string& name, engine::GameObject* parent, glm::vec2 pos, int w, int h,
                         toolkit::Color c, int depth = 0, bool collider = true) {
        engine::GameObject* go = Make(name, parent, pos);
        if (collider) go->AddComponent<engine::BoxCollider>();
        auto* s = go->AddComponent<toolkit::Sprite>();
        s->SetAtlas(atlas);
        s->SetSpriteName("white");
        s->SetDimensions(w, h);
        s->SetColor(c);
        s->SetDepth(depth);
        s->ResizeCollider();
        return s;
    }
    // Screen pixel of a design point (1280 x 720 window: one unit per pixel).
    static glm::vec2 Screen(float x, float y) { return {640 + x, 360 - y}; }
};

}  // namespace tktest
