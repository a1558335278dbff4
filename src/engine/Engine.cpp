#include "engine/Engine.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/HostServices.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/PrefsStore.h"
#include "engine/RendererChoice.h"
#include "engine/RendererProbe.h"
#include "engine/ResourceLoader.h"
#include "engine/WebClient.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;  // the single instance of the run
std::uint64_t g_lastRunId = 0;
}  // namespace

RunInstances& CurrentRunInstances() {
    if (g_engine) return g_engine->instances();
    static RunInstances* noRun = new RunInstances();  // plain logic tests; kept to the end
    return *noRun;
}

std::uint64_t CurrentRunId() { return g_engine ? g_engine->runId() : 0; }

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      runId_(++g_lastRunId),
      clock_(options_.virtualTime),
      width_(options_.width),
      height_(options_.height) {
    if (g_engine) {
        std::fprintf(stderr, "engine: a second Engine was created while one is running\n");
        std::abort();
    }
    g_engine = this;
    SetRoutineClock({});  // routines started before the first frame wait from time 0
    clock_.SetTargetFrameRate(options_.targetFrameRate);
    if (options_.wallClock) clock_.SetWallClock(*options_.wallClock);
    if (options_.bootClock) clock_.SetBootClock(*options_.bootClock);
    paths_ = Paths::Resolve(options_.resourcesDir, options_.dataDir);
    world_ = std::make_unique<World>();
}

Engine::~Engine() {
    if (world_) {
        world_->BroadcastApplicationQuit();
        world_->DestroyAll();
    }
    // The run's single instances go after its objects (whose last hooks may
    // read them) and while the world still exists (their destructors may
    // look at it). A new id first: repeated reads made now find no cache.
    runId_ = ++g_lastRunId;
    instances_.Clear();
    world_.reset();
    resources_.reset();
    web_.reset();
    audio_.reset();
    prefs_.reset();
    host_.reset();
    DropOffscreen();
    if (rendererProbe_ && (rendererProbe_->waiting() || !rendererProbe_->started()))
        Log::Info("renderer: software, the run ended before the accelerated one was checked");
    rendererProbe_.reset();
    if (renderer_) {
        Texture::ForgetRenderer(renderer_);  // SDL frees the renderer's textures with it
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) {
        if (TTF_WasInit()) TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
    g_engine = nullptr;
}

Engine& Engine::Get() {
    if (!g_engine) {
        std::fprintf(stderr, "engine: used before an Engine was created\n");
        std::abort();
    }
    return *g_engine;
}

Engine* Engine::Current() { return g_engine; }

void Engine::NotifyVisualChange() {
    if (!g_engine) return;
    g_engine->dirty_ = true;
    ++g_engine->visualChanges_;
}

bool Engine::Start() {
    if (started_) return true;
    started_ = true;
    std::error_code ec;
    if (!std::filesystem::is_directory(paths_.resourcesRoot, ec)) {
        if (options_.requireResources) {
            Log::Error("resources folder not found: " + paths_.resourcesRoot.string());
            return false;
        }
    }
    std::filesystem::create_directories(paths_.persistentData, ec);
    if (ec) Log::Warning("cannot create the data folder " + paths_.persistentData.string() + ": " + ec.message());

    if (options_.initSdl) {
        if (options_.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        // The software renderer through Mesa's GL would cost start time, memory and CPU.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Nothing is typed into this app, but X's input method, opened by
        // SDL's video start, parses the locale's compose table first (half a
        // megabyte for a UTF-8 locale: 18 ms, a sixth of the way to the first
        // frame). An empty one is named for that moment only, so that
        // programs started later (a browser) keep the user's.
        const bool ownCompose = !std::getenv("XCOMPOSEFILE");
        if (ownCompose) setenv("XCOMPOSEFILE", "/dev/null", 0);
        const int sdlInit = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        if (ownCompose) unsetenv("XCOMPOSEFILE");
        if (sdlInit != 0) {
            Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        } else {
            sdlStarted_ = true;
            IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
            if (TTF_Init() != 0) Log::Error(std::string("font engine could not start: ") + TTF_GetError());
        }
    }
    std::tie(width_, height_) = FitToDisplay(width_, height_);
    if (sdlStarted_ && !options_.headless) CreateWindowAndRenderer();

    host_ = std::make_unique<HostServices>(options_.headless || !sdlStarted_);
    // SDL turns the screen saver off by default; apply the host's setting.
    if (window_) host_->SetScreenSleepTimeout(host_->ScreenSleepTimeout());
    prefs_ = std::make_unique<PrefsStore>(paths_.persistentData / "prefs.sqlite3");
    web_ = std::make_unique<WebClient>();
    audio_ = std::make_unique<AudioDevice>();
    // Opening a sound device takes from ten to fifty milliseconds; the first
    // frames put the loading screen up and play nothing, so it waits for them
    // (a clip loaded sooner opens it at once).
    audio_->OpenLater(/*silent=*/(options_.headless && !options_.soundWhenHeadless) || !sdlStarted_);
    resources_ = std::make_unique<ResourceLoader>(paths_.resourcesRoot);
    // The window's own libraries are loaded by now; the web's load in parallel.
    if (window_) web_->LoadLibraryInBackground();
    dirty_ = true;
    return true;
}

SDL_Window* Engine::OpenWindow(bool hidden) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* w = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                                     height_, flags);
    if (!w) Log::Error(std::string("window could not be created: ") + SDL_GetError());
    return w;
}

bool Engine::CreateWindowAndRenderer() {
    window_ = OpenWindow(false);
    if (!window_) return false;
    if (options_.renderer == RendererKind::Software)
        return AdoptWindowRenderer(nullptr, "asked for by --renderer software");
    if (options_.renderer == RendererKind::Auto) {
        // The first frames go out on the software renderer at once; once the
        // first is on screen, a child process judges the accelerated one (its
        // GL driver alone costs a fifth of a second and, in software, tens of
        // megabytes). See PollRendererProbe.
        rendererProbe_ = std::make_unique<RendererProbe>();
        return AdoptWindowRenderer(nullptr, {});
    }
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!r) return AdoptWindowRenderer(nullptr, std::string("no accelerated renderer: ") + SDL_GetError());
    const std::string gl = CurrentGlRenderer();
    return AdoptWindowRenderer(r, "forced by --renderer gl" + (gl.empty() ? "" : " (GL driver \"" + gl + "\")"));
}

bool Engine::AdoptWindowRenderer(SDL_Renderer* r, const std::string& reason) {
    if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    renderer_ = r;
    if (!renderer_) {
        Log::Error(std::string("renderer could not be created: ") + SDL_GetError());
        return false;
    }
    ++rendererGeneration_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    dirty_ = wholeNext_ = true;
    SDL_RendererInfo info{};
    windowRendererIsSoftware_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    const std::string name = info.name ? info.name : "?";
    // One "renderer:" line a run, once the choice is made.
    if (reason.empty()) Log::Info("renderer " + name + " for now: the accelerated one is being checked");
    else Log::Info("renderer: " + name + ", " + reason);
    return true;
}

void Engine::PollRendererProbe() {
    if (!rendererProbe_) return;
    if (!rendererProbe_->started()) {
        if (framesDrawn_ > 0) rendererProbe_->Start();
        return;
    }
    if (std::optional<RendererProbe::Answer> answer = rendererProbe_->Poll()) {
        if (answer->keep) SwitchToAccelerated(answer->reason);
        else Log::Info("renderer: software, " + answer->reason);
    }
    if (rendererProbe_->done()) rendererProbe_.reset();
}

void Engine::SwitchToAccelerated(const std::string& reason) {
    // Between frames: nothing holds the old renderer's textures; caches see
    // the new generation and make theirs again. SDL gives the window a GL
    // visual (a new native window) when the renderer needs one.
    Texture::ForgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!r) {
        AdoptWindowRenderer(nullptr, reason + ", but it could not be made in this window: " + SDL_GetError());
        return;
    }
    AdoptWindowRenderer(r, "switched to it: " + reason);
}

SDL_Surface* Engine::softwareTarget() const {
    // SDL's software renderer draws into the window's surface.
    if (renderer_) return windowRendererIsSoftware_ ? SDL_GetWindowSurface(window_) : nullptr;
    return offscreenRenderer_ ? offscreen_ : nullptr;
}

PrefsStore& Engine::prefs() {
    if (!prefs_) prefs_ = std::make_unique<PrefsStore>(std::filesystem::path{});
    return *prefs_;
}
WebClient& Engine::web() {
    if (!web_) web_ = std::make_unique<WebClient>();
    return *web_;
}
AudioDevice& Engine::audio() {
    if (!audio_) {
        audio_ = std::make_unique<AudioDevice>();
        audio_->Open(true);
    }
    return *audio_;
}
HostServices& Engine::host() {
    if (!host_) host_ = std::make_unique<HostServices>(true);
    return *host_;
}
ResourceLoader& Engine::resources() {
    if (!resources_) resources_ = std::make_unique<ResourceLoader>(paths_.resourcesRoot);
    return *resources_;
}

std::pair<int, int> Engine::screenSize() const { return {width_, height_}; }

std::pair<int, int> Engine::FitToDisplay(int w, int h) const {
    int maxW = kMaxHeadlessWidth, maxH = kMaxHeadlessHeight;
    const char* what = "the largest headless screen";
    SDL_DisplayMode mode{};
    if (sdlStarted_ && !options_.headless && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        maxW = mode.w;
        maxH = mode.h;
        what = "the display";
    }
    if (w <= maxW && h <= maxH) return {w, h};
    // Shrunk by one factor so that a portrait or wide shape stays what was asked.
    const double scale = std::min(static_cast<double>(maxW) / w, static_cast<double>(maxH) / h);
    const int fitW = std::clamp(static_cast<int>(w * scale), 1, maxW);
    const int fitH = std::clamp(static_cast<int>(h * scale), 1, maxH);
    Log::Warning("window " + std::to_string(w) + "x" + std::to_string(h) + " is larger than " + what + " (" +
                 std::to_string(maxW) + "x" + std::to_string(maxH) + "); using " + std::to_string(fitW) + "x" +
                 std::to_string(fitH));
    return {fitW, fitH};
}

void Engine::SetWindowSize(int w, int h) {
    if (w <= 0 || h <= 0) return;
    std::tie(w, h) = FitToDisplay(w, h);
    if (window_) {
        SDL_SetWindowSize(window_, w, h);
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
        wholeNext_ = true;
    } else if (w != width_ || h != height_) {
        width_ = w;
        height_ = h;
        DropOffscreen();
    }
    dirty_ = true;
}

SDL_Renderer* Engine::OffscreenRenderer() {
    if (offscreenRenderer_) return offscreenRenderer_;
    if (!sdlStarted_) return nullptr;
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!offscreen_) return nullptr;
    offscreenRenderer_ = SDL_CreateSoftwareRenderer(offscreen_);
    if (offscreenRenderer_) SDL_SetRenderDrawBlendMode(offscreenRenderer_, SDL_BLENDMODE_BLEND);
    ++rendererGeneration_;
    if (!renderer_) wholeNext_ = true;
    return offscreenRenderer_;
}

void Engine::DropOffscreen() {
    if (offscreenRenderer_) {
        Texture::ForgetRenderer(offscreenRenderer_);
        SDL_DestroyRenderer(offscreenRenderer_);
    }
    if (offscreen_) SDL_FreeSurface(offscreen_);
    if (offscreenRenderer_ || offscreen_) ++rendererGeneration_;
    if (offscreenRenderer_ && !renderer_) wholeNext_ = true;
    offscreenRenderer_ = nullptr;
    offscreen_ = nullptr;
}

void Engine::ToggleFullscreen() {
    if (!window_) return;
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    dirty_ = wholeNext_ = true;
}

void Engine::Quit(int code) {
    quit_ = true;
    exitCode_ = code;
}

bool Engine::quitRequested() const { return quit_ || (host_ && host_->QuitRequested()); }
int Engine::exitCode() const { return quit_ ? exitCode_ : (host_ ? host_->ExitCode() : 0); }

int Engine::AddDrawPass(int order, DrawPass pass) {
    auto id = drawPasses_.Add({order, std::move(pass), {}});
    drawOrderDirty_ = true;
    dirty_ = wholeNext_ = true;
    return static_cast<int>(id);
}

int Engine::AddTrackedDrawPass(int order, TrackedDrawPass pass) {
    auto id = drawPasses_.Add({order, {}, std::move(pass)});
    drawOrderDirty_ = true;
    dirty_ = wholeNext_ = true;
    return static_cast<int>(id);
}

void Engine::RemoveDrawPass(int id) {
    drawPasses_.Remove(static_cast<DispatchList<OrderedDrawPass>::Id>(id));
    dirty_ = wholeNext_ = true;
}

void Engine::SetDrawsOffscreenFrames(bool on) {
    drawsOffscreenFrames_ = on;
    dirty_ = wholeNext_ = true;
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    return static_cast<int>(hooks_.Add({phase, std::move(hook)}));
}

void Engine::RemoveFrameHook(int id) { hooks_.Remove(static_cast<DispatchList<Hook>::Id>(id)); }

int Engine::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    return static_cast<int>(eventListeners_.Add(std::move(listener)));
}

void Engine::RemoveEventListener(int id) { eventListeners_.Remove(static_cast<std::uint64_t>(id)); }

void Engine::RunHooks(FramePhase phase) {
    hooks_.ForEach([phase](const Hook& h) {
        if (h.phase == phase && h.fn) h.fn();
    });
}

void Engine::RegisterCamera(Camera* c) {
    for (Camera* x : cameras_)
        if (x == c) return;
    cameras_.push_back(c);
}

void Engine::UnregisterCamera(Camera* c) { std::erase(cameras_, c); }

std::vector<Camera*> Engine::cameras() const { return cameras_; }

void Engine::SetApplicationPaused(bool paused) {
    if (appPaused_ == paused) return;
    appPaused_ = paused;
    world_->BroadcastApplicationPause(paused);
}

void Engine::PollEvents() {
    if (!sdlStarted_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void Engine::HandleEvent(const SDL_Event& e) {
    eventsThisFrame_ = true;
    switch (e.type) {
        case SDL_QUIT:
            // The desktop's way of leaving: save as if sent to the background.
            SetApplicationPaused(true);
            Quit(0);
            break;
        case SDL_APP_WILLENTERBACKGROUND: SetApplicationPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetApplicationPaused(false); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetApplicationPaused(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetApplicationPaused(false);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                if (renderer_) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
                dirty_ = wholeNext_ = true;
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
            break;
        default: break;
    }
    input_.HandleEvent(e, width_, height_);
    eventListeners_.ForEach([&e](const std::function<void(const SDL_Event&)>& fn) {
        if (fn) fn(e);
    });
}

Damage Engine::Draw(SDL_Renderer* r, bool mayDrawPart) {
    // Sorted between passes; one added while drawing is sorted in next time.
    if (drawOrderDirty_ && drawPasses_.Sort([](const OrderedDrawPass& a, const OrderedDrawPass& b) {
            return a.order < b.order;
        }))
        drawOrderDirty_ = false;
    Damage damage;
    bool allTracked = true;
    drawPasses_.ForEach([r, &damage, &allTracked](const OrderedDrawPass& p) {
        if (p.tracked.prepare) p.tracked.prepare(r, damage);
        else if (p.pass) allTracked = false;
    });
    if (!mayDrawPart || !allTracked) damage.AddAll();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    damage.Merge(w, h);
    // Nothing changed: the passes still hear of it (no regions), to drop what they prepared.
    const std::vector<SDL_Rect>* regions = damage.all() ? nullptr : &damage.rects();
    // Black under whatever the first pass leaves uncovered.
    std::function<bool(const SDL_Rect&)> firstCovers;
    bool seenFirst = false;
    drawPasses_.ForEachWhile([&seenFirst] { return !seenFirst; },
                             [&](const OrderedDrawPass& p) {
                                 seenFirst = true;
                                 firstCovers = p.tracked.covers;
                             });
    auto covered = [&firstCovers](const SDL_Rect& area) { return firstCovers && firstCovers(area); };
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    if (!regions) {
        if (!covered({0, 0, w, h})) SDL_RenderClear(r);
    } else if (!regions->empty()) {
        clearRegions_.clear();
        for (const SDL_Rect& area : *regions)
            if (!covered(area)) clearRegions_.push_back(area);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        if (!clearRegions_.empty())
            SDL_RenderFillRects(r, clearRegions_.data(), static_cast<int>(clearRegions_.size()));
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    }
    drawPasses_.ForEach([r, regions](const OrderedDrawPass& p) {
        if (p.tracked.draw) p.tracked.draw(r, regions);
        else if (p.pass) p.pass(r);
    });
    return damage;
}

void Engine::DrawFrame() {
    const bool windowed = renderer_ != nullptr;
    SDL_Renderer* r = windowed ? renderer_ : (drawsOffscreenFrames_ ? OffscreenRenderer() : nullptr);
    if (!r) return;
    dirty_ = false;
    // Only SDL's software renderer keeps what it drew: a GPU's back buffer
    // is undefined after each present.
    const bool keepsPixels = windowed ? windowRendererIsSoftware_ : true;
    const Damage drawn = Draw(r, keepsPixels && !wholeNext_);
    wholeNext_ = false;
    ++framesDrawn_;
    drewThisFrame_ = !drawn.empty();
    if (drawn.empty()) {
        ++drawCounts_.unchanged;
        return;
    }
    if (drawn.all()) {
        ++drawCounts_.full;
    } else {
        ++drawCounts_.partial;
        drawCounts_.partialPixels += static_cast<std::uint64_t>(drawn.area());
    }
    if (!windowed) {
        SDL_RenderFlush(r);
    } else if (drawn.all()) {
        SDL_RenderPresent(r);
    } else {
        // What SDL_RenderPresent does for the software renderer, for the damage only.
        SDL_RenderFlush(r);
        const std::vector<SDL_Rect>& rects = drawn.rects();
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    }
}

void Engine::RunFrame() {
    StepFrame();
    PaceFrame();
}

void Engine::StepFrame() {
    if (!started_) Start();
    PollRendererProbe();
    // The last frames' saved settings go to the disk now, so that the frame
    // which saved them did not wait for it.
    if (prefs_) prefs_->Sync();
    int fixedSteps = clock_.BeginFrame();
    SetRoutineClock({clock_.time(), clock_.realtimeSinceStartup(), clock_.frameCount()});
    input_.BeginFrame();
    eventsThisFrame_ = drewThisFrame_ = false;
    RunHooks(FramePhase::BeforeEvents);
    PollEvents();
    RunHooks(FramePhase::AfterEvents);

    world_->ProcessSceneLoad();
    for (int i = 0; i < fixedSteps; ++i) {
        clock_.BeginFixedStep();
        world_->RunFixedUpdate();
        clock_.EndFixedStep();
    }
    world_->RunUpdate();
    SetRoutineClock({clock_.time(), clock_.realtimeSinceStartup(), clock_.frameCount()});
    world_->RunRoutines();
    if (resources_) resources_->Poll();
    if (web_) web_->Poll();
    RunHooks(FramePhase::AfterUpdate);
    world_->RunLateUpdate();
    world_->RunGUI();

    if (dirty_ && (renderer_ || drawsOffscreenFrames_)) DrawFrame();
    if (audio_ && clock_.frameCount() >= kFramesBeforeSound) {
        audio_->OpenIfPending();
        audio_->Settle();
    }
    world_->FlushDestroyed();
    ReturnFreedMemory();
    RunHooks(FramePhase::EndOfFrame);
    // A voice or an effect playing counts as a change: what follows it
    // (the next line of a story, say) must come on time.
    const bool quiet = !eventsThisFrame_ && !drewThisFrame_ && !(audio_ && audio_->ChannelsPlaying());
    quietFrames_ = quiet ? std::min(quietFrames_ + 1, kQuietFramesBeforeIdle) : 0;
}

bool Engine::idling() const {
    return quietFrames_ >= kQuietFramesBeforeIdle && window_ && wakeOnPress_ == 0 && !clock_.virtualTime() &&
           clock_.targetFrameRate() > 0;
}

void Engine::ReturnFreedMemory() {
    // A window closing frees its objects at once and its pictures over the
    // next frames; the allocator keeps the pages unless asked, and resident
    // memory would then keep every peak. Asked a few frames after a window's
    // worth of objects went, at most every two seconds.
    constexpr std::uint64_t kObjects = 20;
    constexpr int kFramesAfter = 3;
    constexpr double kEverySeconds = 2.0;
    const std::uint64_t frame = clock_.frameCount();
    if (world_->objectsFreed() - freedAtTrim_ >= kObjects && !trimFrame_) trimFrame_ = frame + kFramesAfter;
    const double now = clock_.realtimeSinceStartup();
    if (!trimFrame_ || frame < trimFrame_ || now - trimmedAt_ < kEverySeconds) return;
    malloc_trim(0);
    freedAtTrim_ = world_->objectsFreed();
    trimFrame_ = 0;
    trimmedAt_ = now;
}

void Engine::PresentNow() {
    if (!renderer_) return;
    dirty_ = false;
    Draw(renderer_);
    SDL_RenderPresent(renderer_);
    ++framesDrawn_;
}

void Engine::PaceFrame() {
    // Rounded up, so that the sleep ends on the clock's next grid point or
    // just after it, never before.
    double wait = clock_.SecondsUntilNextFrame();
    if (wait > 0 && sdlStarted_ && wakeOnPress_ > 0) {
        WaitForPress(wait);
        return;
    }
    if (wait > 0 && sdlStarted_) SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000.0)));
    if (sdlStarted_ && idling()) SkipIdleFrames();
}

void Engine::SkipIdleFrames() {
    // The queue is looked at on each grid point skipped: SDL's own wait for
    // any event leaves its end-of-poll marker queued, and the next frame's
    // poll would stop at it, a frame before the event.
    for (int periods = 2; periods <= kIdleFrameStride; ++periods) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
        const double wait = clock_.SecondsUntilFrame(periods);
        if (wait > 0) SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000.0)));
    }
}

void Engine::WaitForPress(double seconds) {
    // Polled every 2 ms: SDL has no wait for one kind of event, and waking on
    // every mouse motion would run frames for nothing.
    constexpr Uint32 kSliceMs = 2;
    const Uint64 start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FINGERDOWN, SDL_FINGERMOTION) > 0 ||
            SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONDOWN) > 0)
            return;
        const double left = seconds - static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        if (left <= 0) return;
        SDL_Delay(std::min<Uint32>(kSliceMs, static_cast<Uint32>(std::ceil(left * 1000.0))));
    }
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n && !quitRequested(); ++i) RunFrame();
}

int Engine::Run(int maxFrames) {
    if (!Start()) return 1;
    for (int i = 0; !quitRequested() && (maxFrames < 0 || i < maxFrames); ++i) {
        StepFrame();
        // The program ends after its last frame: no pause to hold the cap.
        bool last = quitRequested() || (maxFrames >= 0 && i + 1 >= maxFrames);
        if (!last) PaceFrame();
    }
    return exitCode();
}

bool Engine::SaveScreenshot(const std::filesystem::path& file) {
    SDL_Renderer* r = renderer_ ? renderer_ : OffscreenRenderer();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface || !r) {
        Log::Error(std::string("screenshot: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    Draw(r);
    bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    SDL_RenderPresent(r);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ok) ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) Log::Error("screenshot could not be written: " + file.string() + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
