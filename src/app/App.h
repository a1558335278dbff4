#pragma once
// One run of the program: the engine built from the command line, the
// start-up scene, and the automation script if one was given.
#include <memory>

#include "app/Options.h"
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

    // Starts the engine, loads the first scene and the script. False when
    // the run cannot start; `exitCode()` then says why.
    bool Start();
    int exitCode() const { return exitCode_; }

private:
    Options options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<ScriptRunner> script_;
    int exitCode_ = 0;
};

// Registers the program's scenes with the world and returns the first one.
std::string RegisterScenes(engine::World& world, const Options& options);

}  // namespace app
