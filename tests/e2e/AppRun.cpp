#include "AppRun.h"

#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/WidgetCommands.h"
#include "engine/World.h"
#include "shell/ShellAutomation.h"
#include "ui/overlay/MessageBoxManager.h"

namespace e2e {
namespace {

bool ActiveObjectNamed(engine::World& world, const std::string& name) {
    std::vector<engine::GameObject*> stack = world.roots();
    while (!stack.empty()) {
        engine::GameObject* g = stack.back();
        stack.pop_back();
        if (!g->activeInHierarchy()) continue;
        if (g->name() == name) return true;
        for (auto* c : g->children()) stack.push_back(c);
    }
    return false;
}

bool Open(app::ScriptRunner::Context& ctx) {
    const std::string& name = ctx.command.args[0];
    return ShellAutomation::IsWindowOpen(name) || ActiveObjectNamed(ctx.engine.world(), name);
}

}  // namespace

void AddShellCommands(app::ScriptRunner& runner) {
    runner.RegisterCommand("expect-window", 1, 1, [](app::ScriptRunner::Context& ctx) {
        if (!Open(ctx)) ctx.Fail("expected window '" + ctx.command.args[0] + "' is not open");
    });
    runner.RegisterCommand("expect-no-window", 1, 1, [](app::ScriptRunner::Context& ctx) {
        if (Open(ctx)) ctx.Fail("window '" + ctx.command.args[0] + "' is open");
    });
    runner.RegisterCommand("expect-queued-boxes", 1, 1, [](app::ScriptRunner::Context& ctx) {
        const std::string want = ctx.command.args[0];
        const std::string have = std::to_string(MessageBoxManager::inst().msgs.size());
        if (have != want) ctx.Fail(have + " boxes are queued, expected " + want);
    });
}

AppRun::AppRun(const std::filesystem::path& dataDir) : AppRun(dataDir, {}) {}

AppRun::AppRun(const std::filesystem::path& dataDir, const std::vector<std::string>& extraArgs) {
    std::vector<std::string> args{"--headless", "--virtual-time", "--data-dir", dataDir.string(), "--resources",
                                  ACORN_TEST_RESOURCES_DIR, "--clock", "2026-03-01 09:00:00"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    auto parsed = app::ParseOptions(args);
    EXPECT_TRUE(parsed.options.has_value()) << parsed.error;
    app_ = std::make_unique<app::App>(*parsed.options);
}

AppRun::~AppRun() {
    runner_.reset();
    app_.reset();
}

std::filesystem::path AppRun::ScriptPath(const std::string& scriptName) {
    return std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/scripts" / (scriptName + ".txt");
}

int AppRun::Run(const std::string& scriptName) {
    if (!app_->Start()) return app_->exitCode();
    runner_ = std::make_unique<app::ScriptRunner>(app_->engine());
    app::AddWidgetCommands(*runner_);
    AddShellCommands(*runner_);
    if (addCommands_) addCommands_(*runner_);
    if (!runner_->LoadFile(ScriptPath(scriptName))) {
        ADD_FAILURE() << runner_->error();
        return runner_->exitCode();
    }
    runner_->Start();
    const int code = app_->Run();
    if (runner_->failed()) {
        ADD_FAILURE() << runner_->error();
        return runner_->exitCode();
    }
    return code;
}

}  // namespace e2e
