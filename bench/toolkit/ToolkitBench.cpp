// Speed of the toolkit: a typical frame (300 widgets, 30 labels of
// unchanged text) at 1280 x 720 with the software renderer, a hit test
// among 500 colliders, instantiating a 100-object template, an idle frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/World.h"
#include "toolkit/Atlas.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Sprite.h"
#include "toolkit/Template.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/Texture.h"
#include "toolkit/Tweener.h"
#include "toolkit/UIRoot.h"
#include "toolkit/UISystem.h"
#include "toolkit/gallery/Gallery.h"

namespace {

// A windowed engine on SDL's dummy video driver: it has a software
// renderer and draws only frames in which something changed, as the app does.
struct BenchEngine {
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;
    BenchEngine() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir = std::filesystem::temp_directory_path() / ("acorn-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "res");
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::EngineOptions o;
        o.virtualTime = true;
        o.renderer = engine::RendererKind::Software;
        o.dataDir = dir / "data";
        o.resourcesDir = dir / "res";
        engine = std::make_unique<engine::Engine>(o);
        engine->Start();
    }
    ~BenchEngine() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    engine::World& world() { return engine->world(); }
};

// "W12": prefix and number (GCC 12 misreports "text" + std::string as overlapping copies).
std::string Numbered(const char* prefix, int n) {
    std::string name = prefix;
    name += std::to_string(n);
    return name;
}

// An image with rounded transparent corners, a soft edge and a flat middle,
// as UI art is; without corners (`rounded` false) it is opaque, as a
// backdrop picture is.
std::shared_ptr<engine::Texture> Art(int w, int h, Uint8 r, Uint8 g, Uint8 b, bool rounded = true) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_LockSurface(s);
    const float rad = rounded ? static_cast<float>(std::min(w, h)) * 0.3f : 0.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float dx = std::max({rad - static_cast<float>(x), static_cast<float>(x) - (static_cast<float>(w) - 1 - rad), 0.0f});
            float dy = std::max({rad - static_cast<float>(y), static_cast<float>(y) - (static_cast<float>(h) - 1 - rad), 0.0f});
            float d = std::sqrt(dx * dx + dy * dy) - rad;
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            Uint8 shade = static_cast<Uint8>(y < h / 2 ? 255 : 235);
            p[0] = static_cast<Uint8>(r * shade / 255);
            p[1] = static_cast<Uint8>(g * shade / 255);
            p[2] = static_cast<Uint8>(b * shade / 255);
            p[3] = rounded ? static_cast<Uint8>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255) : 255;
        }
    SDL_UnlockSurface(s);
    return engine::Texture::FromSurface(s);
}

std::shared_ptr<toolkit::Atlas> BenchAtlas() {
    auto atlas = std::make_shared<toolkit::Atlas>("bench");
    atlas->AddSprite(toolkit::AtlasSprite::Of("icon", Art(48, 48, 250, 160, 60), {0, 0, 48, 48}));
    atlas->AddSprite(toolkit::AtlasSprite::Of("button", Art(48, 48, 90, 200, 120), {0, 0, 48, 48}, {16, 16, 16, 16}));
    atlas->AddSprite(toolkit::AtlasSprite::Of("panel", Art(96, 96, 255, 255, 255), {0, 0, 96, 96}, {32, 32, 32, 32}));
    return atlas;
}

// A screen like the menu with a game open: a picture backdrop stretched
// to the screen, three windows (a sliced panel each) with sliced buttons
// and pixel-exact icons, 30 labels: 300 widgets.
void BuildScreen(engine::World& world) {
    auto* root = toolkit::UIRoot::Create(world);
    auto atlas = BenchAtlas();
    auto* back = world.CreateGameObject("Backdrop", &root->gameObject())->AddComponent<toolkit::Texture>();
    back->SetMainTexture(Art(320, 180, 180, 210, 250, /*rounded=*/false));
    back->SetDimensions(1280, 720);
    for (int w = 0; w < 3; ++w) {
        engine::GameObject* win = world.CreateGameObject(Numbered("Window", w), &root->gameObject());
        win->AddComponent<toolkit::Panel>()->SetDepth(10 + w);
        win->transform().SetLocalPosition({-420.0f + 420.0f * static_cast<float>(w), 0, 0});
        auto* panel = win->AddComponent<toolkit::Sprite>();
        panel->SetAtlas(atlas);
        panel->SetSpriteName("panel");
        panel->SetType(toolkit::Sprite::Type::Sliced);
        panel->SetDimensions(400, 680);
        for (int i = 0; i < 89; ++i) {
            engine::GameObject* go = world.CreateGameObject(Numbered("W", i), win);
            go->transform().SetLocalPosition({-150.0f + 60.0f * static_cast<float>(i % 6),
                                              300.0f - 40.0f * static_cast<float>(i / 6), 0});
            auto* s = go->AddComponent<toolkit::Sprite>();
            s->SetAtlas(atlas);
            if (i % 3 == 0) {
                s->SetSpriteName("button");
                s->SetType(toolkit::Sprite::Type::Sliced);
                s->SetDimensions(110, 44);
                go->AddComponent<engine::BoxCollider>();
                s->ResizeCollider();
                go->AddComponent<toolkit::Button>();
            } else {
                s->SetSpriteName("icon");
                s->MakePixelPerfect();
            }
            s->SetDepth(1 + i);
        }
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* go = world.CreateGameObject(Numbered("L", i), win);
            go->transform().SetLocalPosition({0, 300.0f - 60.0f * static_cast<float>(i), 0});
            auto* l = go->AddComponent<toolkit::Label>();
            l->SetFontSize(24);
            l->SetText("Label " + std::to_string(i) + " 数字");
            l->SetColor({0.2f, 0.2f, 0.3f, 1});
            l->SetDepth(200);
        }
    }
}

void BM_Frame300Widgets30Labels(benchmark::State& state) {
    BenchEngine b;
    BuildScreen(b.world());
    b.engine->RunFrames(3);
    SDL_Renderer* r = b.engine->renderer();
    if (!r) {
        state.SkipWithError("no renderer");
        return;
    }
    int rasterised = 0, drawn = 0, quads = 0, calls = 0;
    long hidden = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        toolkit::UISystem::Get().Draw(r);
        SDL_RenderFlush(r);  // SDL batches commands: make it really draw
        rasterised += toolkit::UISystem::Get().lastDrawStats().labelsRasterised;
        drawn = toolkit::UISystem::Get().lastDrawStats().widgets;
        quads = toolkit::UISystem::Get().lastDrawStats().quads;
        calls = toolkit::UISystem::Get().lastDrawStats().calls;
        hidden = toolkit::UISystem::Get().lastDrawStats().pixelsHidden;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    state.counters["widgets"] = drawn;
    state.counters["quads"] = quads;
    state.counters["calls"] = calls;
    state.counters["hidden_px"] = static_cast<double>(hidden);
    state.counters["labels_rasterised"] = rasterised;
    state.counters["screen_w"] = w;
}
BENCHMARK(BM_Frame300Widgets30Labels)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// 500 buttons with colliders in a 25 x 20 grid; pictured from `atlas` when given.
void BuildColliderGrid(BenchEngine& b, const std::shared_ptr<toolkit::Atlas>& atlas) {
    auto* root = toolkit::UIRoot::Create(b.world());
    for (int i = 0; i < 500; ++i) {
        engine::GameObject* go = b.world().CreateGameObject(Numbered("B", i), &root->gameObject());
        go->transform().SetLocalPosition({-600.0f + 48.0f * static_cast<float>(i % 25),
                                          330.0f - 34.0f * static_cast<float>(i / 25), 0});
        go->AddComponent<engine::BoxCollider>();
        auto* s = go->AddComponent<toolkit::Sprite>();
        if (atlas) {
            s->SetAtlas(atlas);
            s->SetSpriteName("icon");
        }
        s->SetDimensions(44, 30);
        s->ResizeCollider();
    }
    b.engine->RunFrames(3);
}

// 500 colliders in a 25 x 20 grid of buttons; the lists are current, as
// between two frames in which nothing moved.
void BM_HitTest500Colliders(benchmark::State& state) {
    BenchEngine b;
    BuildColliderGrid(b, BenchAtlas());
    glm::vec2 p{0, 0};
    int hits = 0;
    for (auto _ : state) {
        p = {std::fmod(p.x + 37.0f, 1280.0f), std::fmod(p.y + 23.0f, 720.0f)};
        auto hit = toolkit::UICamera::Raycast(p);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HitTest500Colliders)->Unit(benchmark::kMicrosecond);

// The same, after a change: the lists are built again first.
void BM_HitTest500CollidersAfterAChange(benchmark::State& state) {
    BenchEngine b;
    BuildColliderGrid(b, nullptr);
    for (auto _ : state) {
        toolkit::UISystem::Get().Invalidate();
        benchmark::DoNotOptimize(toolkit::UICamera::Raycast({640, 360}));
    }
}
BENCHMARK(BM_HitTest500CollidersAfterAChange)->Unit(benchmark::kMicrosecond);

// A window template of 100 objects: panel, sprites, labels, buttons, a tween.
std::string WindowTemplate() {
    std::string children;
    for (int i = 0; i < 99; ++i) {
        const char* c = i % 3 == 0 ? R"({"Sprite": {"sprite": "btn", "type": "Sliced", "width": 120, "height": 48, "depth": 2}},
                   {"BoxCollider": {}}, {"Button": {"pressedScale": [0.95, 0.95, 1]}})"
                        : i % 3 == 1 ? R"({"Label": {"text": "Caption 标题", "fontSize": 22, "color": "#334455", "depth": 3}})"
                                     : R"({"Sprite": {"sprite": "icon", "width": 64, "height": 64, "color": [1, 0.5, 0.5, 1]}})";
        if (i) children.append(",");
        children.append(R"({"name": "c)").append(std::to_string(i)).append(R"(", "position": [)");
        children.append(std::to_string(i * 3)).append(R"(, 10], "components": [)").append(c).append("]}");
    }
    std::string doc = R"({"name": "Window", "components": [{"Panel": {"depth": 28}},
              {"TweenScale": {"enabled": false, "from": [0.8, 0.8, 1], "to": [1, 1, 1], "duration": 0.3}}],
              "children": [)";
    doc.append(children).append("]}");
    return doc;
}

void BM_Instantiate100ObjectTemplate(benchmark::State& state) {
    BenchEngine b;
    auto* root = toolkit::UIRoot::Create(b.world());
    auto tpl = toolkit::Template::Parse(WindowTemplate(), "bench");
    if (!tpl || tpl->nodes().size() != 100) {
        state.SkipWithError("template did not parse");
        return;
    }
    tpl->Instantiate(b.world(), &root->gameObject());  // the first one checks the fields
    // The argument: windows already open (the cost must not grow with them).
    for (int i = 0; i < state.range(0); ++i) tpl->Instantiate(b.world(), &root->gameObject());
    // One window at a time, as the app opens them; the one before is freed
    // outside the timing.
    engine::GameObject* previous = nullptr;
    for (auto _ : state) {
        engine::GameObject* w = tpl->Instantiate(b.world(), &root->gameObject());
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        if (previous) b.world().Destroy(previous);
        b.world().FlushDestroyed();
        previous = w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate100ObjectTemplate)->Arg(0)->Arg(32)->Unit(benchmark::kMicrosecond);

// A frame of the gallery with its tweens stopped: nothing changed, nothing drawn.
void BM_IdleFrame(benchmark::State& state) {
    BenchEngine b;
    engine::GameObject* gallery = toolkit::BuildGallery(b.world());
    b.engine->RunFrames(5);
    for (auto* t : gallery->GetComponentsInChildren<engine::Component>())
        if (dynamic_cast<toolkit::Tweener*>(t) || dynamic_cast<toolkit::SpriteAnimation*>(t)) t->SetEnabled(false);
    b.engine->RunFrames(5);
    const auto before = b.engine->framesDrawn();
    for (auto _ : state) b.engine->RunFrame();
    state.counters["frames_drawn"] = static_cast<double>(b.engine->framesDrawn() - before);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
