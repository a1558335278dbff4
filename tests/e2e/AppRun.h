#pragma once
// One run of the program in-process, as the shipped program runs it:
// headless, virtual time, seed 1, a given data folder, the built resources,
// and an automation script through the real input path, in the program's
// own automation language.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/ScriptRunner.h"

namespace e2e {

// The folder scripts/screens asks pictures for (ACORN_SCREENS_DIR), made and
// entered, with the log quietened to warnings; empty when none was asked for
// (the test then skips).
std::filesystem::path EnterScreensDir();

class AppRun {
public:
    // `moreOptions` follow the defaults on the command line (a later
    // "--seed 7" wins).
    explicit AppRun(const std::filesystem::path& dataDir, std::vector<std::string> moreOptions = {});
    ~AppRun();

    // Adds commands of the test's own before the script loads.
    void SetUp(std::function<void(app::ScriptRunner&)> addCommands) { addCommands_ = std::move(addCommands); }
    // Runs tests/e2e/scripts/NAME.txt (or any script file) to its end or the
    // app's quit; returns the process exit code the program would give.
    int Run(const std::string& scriptName);
    int RunFile(const std::filesystem::path& script);
    app::App& app() { return *app_; }
    const app::ScriptRunner& runner() const { return *app_->script(); }

    static std::filesystem::path ScriptPath(const std::string& scriptName);

private:
    std::filesystem::path dataDir_;
    std::vector<std::string> moreOptions_;
    std::unique_ptr<app::App> app_;
    std::function<void(app::ScriptRunner&)> addCommands_;
};

}  // namespace e2e
