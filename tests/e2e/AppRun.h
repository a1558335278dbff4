#pragma once
// One run of the program in-process: headless, virtual time, a given data
// folder, the built resources, and an automation script through the real
// input path. The script may also use the shell's commands below.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/ScriptRunner.h"

namespace e2e {

// expect-window / expect-no-window NAME: a window of that class (or object
// name) on the stack, or any active object of that name;
// expect-queued-boxes N: message boxes waiting behind the one on screen.
void AddShellCommands(app::ScriptRunner& runner);

class AppRun {
public:
    explicit AppRun(const std::filesystem::path& dataDir);
    // With more options; a later --clock replaces the default one.
    AppRun(const std::filesystem::path& dataDir, const std::vector<std::string>& extraArgs);
    ~AppRun();

    // Adds commands of the caller's before the script loads.
    void SetUp(std::function<void(app::ScriptRunner&)> addCommands) { addCommands_ = std::move(addCommands); }
    // Runs the script (a file of tests/e2e/scripts) to its end or the app's
    // quit; returns the process exit code the program would give.
    int Run(const std::string& scriptName);
    app::App& app() { return *app_; }
    const app::ScriptRunner& runner() const { return *runner_; }

    static std::filesystem::path ScriptPath(const std::string& scriptName);

private:
    std::unique_ptr<app::App> app_;
    std::unique_ptr<app::ScriptRunner> runner_;
    std::function<void(app::ScriptRunner&)> addCommands_;
};

}  // namespace e2e
