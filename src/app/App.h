#pragma once
// One run of the program: the engine built from the command line, the
// seed of its random draws, the start-up scene, and the automation script
// if one was given (a file, or "-" for commands read live from standard
// input).
#include <cstdint>
#include <functional>
#include <memory>

#include "app/Options.h"
#include "app/RunGuard.h"
#include "app/ScriptRunner.h"

namespace app {

class App {
public:
    explicit App(Options options);
    ~App();
    // Runs to the end; returns the process exit code.
    int Run();

    engine::Engine& engine() { return *engine_; }
    ScriptRunner* script() { return script_.get(); }
    std::uint32_t seed() const { return seed_; }

    // Adds commands of the caller's to the script's language before the
    // script is read (tests that need a step of their own).
    void SetExtraCommands(std::function<void(ScriptRunner&)> add) { extraCommands_ = std::move(add); }

    // Starts the engine, loads the first scene and the script. False when
    // the run cannot start; `exitCode()` then says why.
    bool Start();
    int exitCode() const { return exitCode_; }

private:
    void AddAutomation(ScriptRunner& runner);

    Options options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<ScriptRunner> script_;
    std::function<void(ScriptRunner&)> extraCommands_;
    RunGuard guard_;
    std::uint32_t seed_ = 0;
    int exitCode_ = 0;
};

// Registers the program's scenes with the world and returns the first one.
std::string RegisterScenes(engine::World& world, const Options& options);
// The automation commands and dump fields of the program's layers above the
// toolkit (the shell's windows), unless the run shows the gallery alone.
void RegisterAutomation(toolkit::AutomationSurface& surface, const Options& options);

}  // namespace app
