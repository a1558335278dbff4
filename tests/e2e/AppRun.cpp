/*
 * Builds a command line with fixed defaults, parses it with the program's own option parser and
 * runs the resulting App in the test's process. Extra commands go in between construction and
 * Start, so SetUp must be called before Run. The App is kept after the run, which lets a test
 * inspect windows and sounds until the AppRun is destroyed or run again.
 */
#include "AppRun.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Options.h"
#include "engine/Log.h"

namespace e2e {

AppRun::AppRun(const std::filesystem::path& dataDir, std::vector<std::string> moreOptions)
    : dataDir_(dataDir), moreOptions_(std::move(moreOptions)) {}

AppRun::~AppRun() { app_.reset(); }

std::filesystem::path AppRun::ScriptPath(const std::string& scriptName) {
    return std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/scripts" / (scriptName + ".txt");
}

int AppRun::Run(const std::string& scriptName) { return RunFile(ScriptPath(scriptName)); }

int AppRun::RunFile(const std::filesystem::path& script) {
    std::vector<std::string> args = {"--headless", "--virtual-time", "--seed", "1", "--data-dir", dataDir_.string(),
                                     "--resources", ACORN_TEST_RESOURCES_DIR, "--clock", "2026-03-01 09:00:00",
                                     "--script", script.string()};
    args.insert(args.end(), moreOptions_.begin(), moreOptions_.end());
    auto parsed = app::ParseOptions(args);
    if (!parsed.options) {
        ADD_FAILURE() << parsed.error;
        return 2;
    }
    app_ = std::make_unique<app::App>(*parsed.options);
    if (addCommands_) app_->SetExtraCommands(addCommands_);
    if (!app_->Start()) {
        // Start can fail before there is a script; then only the exit code reports it.
        if (app_->script()) ADD_FAILURE() << app_->script()->error();
        return app_->exitCode();
    }
    const int code = app_->Run();
    if (app_->script()->failed()) ADD_FAILURE() << app_->script()->error();
    return code;
}

std::filesystem::path EnterScreensDir() {
    const char* out = std::getenv("ACORN_SCREENS_DIR");
    if (!out || !*out) return {};
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    std::filesystem::create_directories(out);
    // Lets scripts and tests name pictures by bare relative file names.
    std::filesystem::current_path(out);
    return out;
}

}  // namespace e2e
