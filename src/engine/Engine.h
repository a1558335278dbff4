#pragma once
// The one engine instance of a run: owns the world, clock, input, services,
// the window and renderer, and runs the frame loop. Layers above reach it
// through Engine::Get(). Tests create one per test (headless, virtual time).
#include <SDL.h>

#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Damage.h"
#include "engine/DispatchList.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/RunInstances.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

class PrefsStore;
class WebClient;
class AudioDevice;
class HostServices;
class ResourceLoader;
class Camera;
class RendererProbe;

// Auto keeps an accelerated renderer unless its driver rasterises in
// software; Gl forces the accelerated one, Software SDL's own.
enum class RendererKind { Auto, Software, Gl };

struct EngineOptions {
    bool headless = false;
    // Opens the sound device even when headless (a capture of the mix).
    bool soundWhenHeadless = false;
    bool virtualTime = false;
    std::optional<LocalDateTime> wallClock;
    std::optional<BootTime> bootClock;
    std::filesystem::path dataDir;       // empty: the user's data folder
    std::filesystem::path resourcesDir;  // empty: found beside the program
    int width = 1280, height = 720;
    bool fullscreen = false;
    RendererKind renderer = RendererKind::Auto;
    bool initSdl = true;     // false: pure logic tests, no SDL at all
    bool requireResources = false;  // the app fails to start without its resources root
    int targetFrameRate = 30;
    std::string title = "Acorn Playroom";
    // Images declaring more pixels than this are refused before decoding.
    std::uint64_t maxImagePixels = std::uint64_t{4096} * 4096;
};

// Points in a frame where layers above the engine can hook in.
enum class FramePhase {
    BeforeEvents,  // before SDL events are read (the automation runner pushes input here)
    AfterEvents,   // input for this frame is known (UI event dispatch)
    AfterUpdate,   // after Update and routines, before LateUpdate
    EndOfFrame,    // after drawing and deferred destruction
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();         // the running engine; aborts when there is none
    static Engine* Current();     // or nullptr
    // Marks the next frame for redraw (no-op without an engine).
    static void NotifyVisualChange();

    // Opens SDL, the window (or the offscreen target), audio and services.
    // False (with a log line) only when the resources root is required and missing.
    bool Start();
    void RunFrame();
    void RunFrames(int n);
    // Runs until quit (or `maxFrames` frames when >= 0); returns the exit code.
    int Run(int maxFrames = -1);
    void Quit(int exitCode = 0);
    bool quitRequested() const;
    int exitCode() const;

    // This run: a process-unique id, and the single instances kept for it
    // (destroyed with the engine, after every scene object).
    std::uint64_t runId() const { return runId_; }
    RunInstances& instances() { return instances_; }

    // While held (counted), the wait between frames ends as soon as a press
    // arrives (a finger or mouse button down, a finger moving), so that an
    // instrument answers within a few milliseconds instead of at the next
    // frame. The frame cap holds otherwise.
    void HoldWakeOnPress() { ++wakeOnPress_; }
    void ReleaseWakeOnPress() {
        if (wakeOnPress_ > 0) --wakeOnPress_;
    }
    bool wakesOnPress() const { return wakeOnPress_ > 0; }

    // Idle pacing. A windowed run whose frames have drawn nothing, met no
    // event and played no sound but the music for kQuietFramesBeforeIdle
    // frames in a row runs only every kIdleFrameStride-th frame of the cap,
    // on the cap's grid; any event ends the wait at once and brings the full
    // rate back. Not while a press must wake the loop, never on a virtual
    // clock.
    static constexpr int kQuietFramesBeforeIdle = 15;
    static constexpr int kIdleFrameStride = 5;
    bool idling() const;

    const EngineOptions& options() const { return options_; }
    const Paths& paths() const { return paths_; }
    World& world() { return *world_; }
    Clock& clock() { return clock_; }
    Input& input() { return input_; }
    PrefsStore& prefs();
    WebClient& web();
    AudioDevice& audio();
    HostServices& host();
    ResourceLoader& resources();
    bool headless() const { return options_.headless; }

    // Screen in pixels (the window's drawable size, or the offscreen size).
    std::pair<int, int> screenSize() const;
    // The first size and every later one are fitted, shape kept, into what
    // the display offers (headless: kMaxHeadlessWidth x kMaxHeadlessHeight);
    // a size that had to shrink is logged.
    static constexpr int kMaxHeadlessWidth = 7680, kMaxHeadlessHeight = 4320;
    // The sound device opens at the end of this frame, unless a clip needed it sooner.
    static constexpr std::uint64_t kFramesBeforeSound = 2;
    void SetWindowSize(int w, int h);
    void ToggleFullscreen();
    SDL_Window* window() const { return window_; }
    // The window's renderer, or headless the offscreen one (made at the first
    // screenshot). Changes only with `rendererGeneration`; caches of
    // renderer textures compare it.
    SDL_Renderer* renderer() const { return renderer_ ? renderer_ : offscreenRenderer_; }
    unsigned rendererGeneration() const { return rendererGeneration_; }
    // The surface `renderer()` draws into when it is SDL's software renderer
    // (the offscreen one, or the window's), so that draws may be blitted onto
    // it directly; nullptr with a GPU renderer or none.
    SDL_Surface* softwareTarget() const;

    // Drawing: passes run in `order`, each frame something changed (or when
    // a screenshot is taken). Headless runs draw nothing but screenshots.
    using DrawPass = std::function<void(SDL_Renderer*)>;
    int AddDrawPass(int order, DrawPass pass);
    // A pass that can tell what it changed. Each drawn frame `prepare` readies
    // the pass's picture and adds to the damage whatever may differ from the
    // last frame it drew into that renderer; then `draw` paints it, inside
    // the regions given only (nullptr: everywhere). While every pass is one
    // of these, a software window redraws and presents only the damage.
    // `covers`, when given, tells after `prepare` whether `draw` will paint
    // every pixel of a rectangle opaquely: the first pass's covered regions
    // are not cleared to black first.
    struct TrackedDrawPass {
        std::function<void(SDL_Renderer*, Damage&)> prepare;
        std::function<void(SDL_Renderer*, const std::vector<SDL_Rect>* regions)> draw;
        std::function<bool(const SDL_Rect&)> covers;
    };
    int AddTrackedDrawPass(int order, TrackedDrawPass pass);
    void RemoveDrawPass(int id);
    // Headless: draw every changed frame into the offscreen target as a
    // software window would (only the damage), for tests and benchmarks of
    // what a window shows. Off by default: headless runs draw nothing.
    void SetDrawsOffscreenFrames(bool on);
    // What the drawn frames cost: whole ones, partial ones and the pixels
    // of the regions drawn in those.
    struct DrawCounts {
        std::uint64_t full = 0, partial = 0, unchanged = 0;
        std::uint64_t partialPixels = 0;
    };
    const DrawCounts& drawCounts() const { return drawCounts_; }
    bool redrawPending() const { return dirty_; }
    // Counts every visual change reported so far: a value worked out from
    // the scene and kept with this count is still right while it is unchanged.
    std::uint64_t visualChanges() const { return visualChanges_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    bool SaveScreenshot(const std::filesystem::path& file);
    // Draws and presents the window at once, in the middle of a frame: a
    // start-up picture on screen before the rest of the start-up work. The
    // frame's own draw still follows if anything changes after it. Nothing
    // without a window.
    void PresentNow();

    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);
    // Every SDL event, after the engine's own handling.
    int AddEventListener(std::function<void(const SDL_Event&)> listener);
    void RemoveEventListener(int id);

    void RegisterCamera(Camera* c);
    void UnregisterCamera(Camera* c);
    std::vector<Camera*> cameras() const;

    // The app was sent to the background or returned (SDL events; the
    // desktop also counts a closed window as going to the background).
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return appPaused_; }

private:
    void PollEvents();
    void HandleEvent(const SDL_Event& e);
    // Draws a frame (all of it, or when `mayDrawPart` only what changed
    // since the last one) and returns the part drawn.
    Damage Draw(SDL_Renderer* r, bool mayDrawPart = false);
    // Draws a changed frame into the window or the offscreen target and shows it.
    void DrawFrame();
    // One frame's work, and the sleep that holds the frame-rate cap after it.
    void StepFrame();
    void PaceFrame();
    // Gives the allocator's free pages back to the system after a window's
    // worth of objects has been freed.
    void ReturnFreedMemory();
    // Waits up to `seconds`, returning early when a press is queued.
    void WaitForPress(double seconds);
    // Idle: sleeps through the next kIdleFrameStride - 1 grid points, unless an event comes.
    void SkipIdleFrames();
    void RunHooks(FramePhase phase);
    bool CreateWindowAndRenderer();
    // Makes `r` the window's renderer (the software one when null) and logs why.
    bool AdoptWindowRenderer(SDL_Renderer* r, const std::string& reason);
    // Auto: acts on the renderer check's answer at a frame boundary.
    void PollRendererProbe();
    void SwitchToAccelerated(const std::string& reason);
    SDL_Window* OpenWindow(bool hidden);
    SDL_Renderer* OffscreenRenderer();
    void DropOffscreen();
    std::pair<int, int> FitToDisplay(int w, int h) const;

    EngineOptions options_;
    std::uint64_t runId_;
    Paths paths_;
    Clock clock_;
    Input input_;
    std::unique_ptr<World> world_;
    RunInstances instances_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<WebClient> web_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<HostServices> host_;
    std::unique_ptr<ResourceLoader> resources_;

    bool sdlStarted_ = false;
    bool started_ = false;
    SDL_Window* window_ = nullptr;
    bool windowRendererIsSoftware_ = false;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<RendererProbe> rendererProbe_;  // auto, until it has answered
    SDL_Surface* offscreen_ = nullptr;
    SDL_Renderer* offscreenRenderer_ = nullptr;
    unsigned rendererGeneration_ = 1;
    int width_, height_;
    bool dirty_ = true;
    std::uint64_t visualChanges_ = 0;
    // The target no longer shows the last frame drawn (new, resized, exposed,
    // passes added or removed): the next frame is drawn whole.
    bool wholeNext_ = true;
    bool drawsOffscreenFrames_ = false;
    DrawCounts drawCounts_;
    int wakeOnPress_ = 0;
    int quietFrames_ = 0;  // frames in a row that drew nothing and handled no event
    bool eventsThisFrame_ = false;
    bool drewThisFrame_ = false;
    std::uint64_t framesDrawn_ = 0;
    bool appPaused_ = false;
    std::uint64_t freedAtTrim_ = 0;
    std::uint64_t trimFrame_ = 0;
    double trimmedAt_ = -1e9;
    bool quit_ = false;
    int exitCode_ = 0;

    struct Hook {
        FramePhase phase;
        std::function<void()> fn;
    };
    struct OrderedDrawPass {
        int order;
        DrawPass pass;               // a plain pass, or
        TrackedDrawPass tracked;     // one that tells what it changed
    };
    // Every list follows DispatchList's rule: a hook, pass or listener removed
    // during a pass is not called again, one added first runs next time.
    DispatchList<OrderedDrawPass> drawPasses_;
    std::vector<SDL_Rect> clearRegions_;  // the damage the first pass leaves uncovered
    bool drawOrderDirty_ = false;
    DispatchList<Hook> hooks_;
    DispatchList<std::function<void(const SDL_Event&)>> eventListeners_;
    std::vector<Camera*> cameras_;
};

}  // namespace engine
