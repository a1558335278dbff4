#include "app/App.h"

#include <csignal>
#include <random>

#include "app/WidgetCommands.h"
#include "engine/Log.h"
#include "util/UtilsRandom.h"

namespace app {

App::App(Options options) : options_(std::move(options)) {}

App::~App() {
    script_.reset();
    engine_.reset();
}

void App::AddAutomation(ScriptRunner& runner) {
    AddWidgetCommands(runner);
    runner.AddDumpField("seed", [seed = seed_] { return nlohmann::ordered_json(seed); });
    RegisterAutomation(runner, options_);
    if (extraCommands_) extraCommands_(runner);
}

bool App::Start() {
    // First, so that the log's first line names the seed of everything after.
    seed_ = options_.seed ? *options_.seed : std::random_device{}();
    UtilsRandom::Seed(seed_);
    engine::Log::Info("seed " + std::to_string(seed_));
    if (!guard_.Claim(options_)) {
        exitCode_ = 0;  // the run already going on has the folder, and the child
        return false;
    }

    engine_ = std::make_unique<engine::Engine>(options_.engine);
    if (!engine_->Start()) {
        exitCode_ = 1;
        return false;
    }
    guard_.Watch(*engine_);
    if (!options_.script.empty()) {
        script_ = std::make_unique<ScriptRunner>(*engine_);
        AddAutomation(*script_);
        if (options_.script == "-") {
            // A driver that stops reading our answers must not kill the run.
            std::signal(SIGPIPE, SIG_IGN);
            script_->LoadLive();
        } else if (!script_->LoadFile(options_.script)) {
            if (script_->exitCode() == ScriptRunner::kExitMissingFile) engine::Log::Error(script_->error());
            exitCode_ = script_->exitCode();
            return false;
        }
    }
    std::string first = RegisterScenes(engine_->world(), options_);
    engine_->world().LoadScene(first);
    if (script_) script_->Start();
    return true;
}

int App::Run() {
    if (!engine_ && !Start()) return exitCode_;
    int code = engine_->Run(options_.frames);
    if (script_ && script_->failed()) return script_->exitCode();
    return code;
}

}  // namespace app
