#include "app/App.h"

#include "app/WidgetCommands.h"
#include "engine/Log.h"

namespace app {

App::App(Options options) : options_(std::move(options)) {}

App::~App() {
    script_.reset();
    engine_.reset();
}

bool App::Start() {
    engine_ = std::make_unique<engine::Engine>(options_.engine);
    if (!engine_->Start()) {
        exitCode_ = 1;
        return false;
    }
    if (!options_.script.empty()) {
        script_ = std::make_unique<ScriptRunner>(*engine_);
        AddWidgetCommands(*script_);
        if (!script_->LoadFile(options_.script)) {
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
