/*
 * Keeps one unscripted run per data folder and ends a run cleanly on a signal. Claim comes first,
 * before the engine exists, and keeps `instance_` only if this run got the folder. Watch then adds
 * a frame hook that polls for signals and for raise requests left by later starts, and hands the
 * latter to Raise.
 */
#include "app/RunGuard.h"

#include <system_error>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace app {
namespace {

// How often the first run looks for a request to come to the front: about
// three times a second at 30 frames per second, for one failed unlink().
constexpr int kRaiseCheckFrames = 10;

}  // namespace

bool RunGuard::Claim(const Options& options) {
    if (!options.script.empty()) return true;
    const auto folder = engine::Paths::Resolve(options.engine.resourcesDir, options.engine.dataDir).persistentData;
    // Takes the failure of create_directories in place of an exception; Acquire() then decides how
    // the run goes on.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    instance_ = std::make_unique<engine::SingleInstance>(folder);
    switch (instance_->Acquire()) {
        case engine::SingleInstance::Claim::First: return true;
        case engine::SingleInstance::Claim::Unavailable:
            engine::Log::Warning("cannot lock the data folder " + folder.string() +
                                 "; another copy of the app started on it would not be noticed");
            instance_.reset();
            return true;
        case engine::SingleInstance::Claim::Another: break;
    }
    const bool asked = instance_->AskToRaise();
    engine::Log::Info("Acorn Playroom is already running with the data folder " + folder.string() +
                      (asked ? "; asked it to come to the front" : "; could not ask it to come to the front"));
    instance_.reset();
    return false;
}

void RunGuard::Watch(engine::Engine& engine) {
    signals_ = std::make_unique<QuitSignals>();
    // The hook holds this guard and the engine by reference, so both must live as long as frames
    // are run.
    engine.AddFrameHook(engine::FramePhase::BeforeEvents, [this, &engine, frame = 0]() mutable {
        if (const int signal = signals_->Take()) {
            engine::Log::Info("signal " + std::to_string(signal) + ": saving and quitting");
            engine.SetApplicationPaused(true);  // saves, as when the window is closed
            engine.Quit(0);
        }
        // The counter moves only while `instance_` is held, and the request is looked for on
        // frames 10, 20, 30 and so on. Runs with a script have no instance and skip this.
        if (instance_ && ++frame % kRaiseCheckFrames == 0 && instance_->TakeRaiseRequest()) Raise(engine);
    });
}

void RunGuard::Raise(engine::Engine& engine) {
    SDL_Window* window = engine.window();
    // The request has already been taken by now, so without a window it is logged and dropped.
    if (!window) {
        engine::Log::Info("another start asked this run to come to the front; it has no window");
        return;
    }
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
    engine::Log::Info("another start asked for this window; brought it to the front");
}

}  // namespace app
