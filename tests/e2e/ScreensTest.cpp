// The pictures of scripts/screens: runs only when ACORN_SCREENS_DIR names
// the folder to write them to. Its script lives apart from scripts/, whose
// scripts the shipped program runs as they stand: this one needs a step of
// its own (showing the result window over the fruit book).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AppRun.h"
#include "ParentCommands.h"
#include "engine/Log.h"
#include "parent/ParentCenterManager.h"
#include "parent/ParentCenterWrap.h"
#include "parent/RestWarning.h"
#include "shell/result/EndWindow.h"
#include "support/TempDir.h"
#include "ui/window/WindowManager.h"

namespace {

TEST(Screens, Shoot) {
    const std::filesystem::path out = e2e::EnterScreensDir();
    if (out.empty()) GTEST_SKIP() << "set ACORN_SCREENS_DIR to write the screens";
    testsupport::TempDir data{"acorn-screens"};
    e2e::AppRun run(data.path());
    // The fruit book has no result of its own: show the result window over it.
    run.SetUp([](app::ScriptRunner& runner) {
        runner.RegisterCommand("open-result", 0, 0, [](app::ScriptRunner::Context& ctx) {
            EndWindow* end = EndWindow::inst();
            if (!end) return ctx.Fail("no result window");
            end->SetDataAndShow(WindowManager::inst().top(), 5);
        });
    });
    EXPECT_EQ(run.RunFile(std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/screens/shell.txt"), 0);
    for (const char* name : {"loading", "menu", "fruit_list", "fruit_detail", "result", "exit_box"})
        EXPECT_TRUE(std::filesystem::exists(std::string(name) + ".png")) << name;
}

// The picture games mid-play and the shape chess end message.
TEST(Screens, ShootPictures) {
    const std::filesystem::path out = e2e::EnterScreensDir();
    if (out.empty()) GTEST_SKIP() << "set ACORN_SCREENS_DIR to write the screens";
    testsupport::TempDir data{"acorn-screens-pictures"};
    e2e::AppRun run(data.path());
    EXPECT_EQ(run.RunFile(std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/screens/pictures.txt"), 0);
    for (const char* name : {"pairs_midplay", "memory_midplay", "chess_midplay", "chess_chooser", "chess_end"})
        EXPECT_TRUE(std::filesystem::exists(std::string(name) + ".png")) << name;
}

// The parent center's windows. The rest, sleep and warning are called up
// as the parent center's status would (their timing is the scenarios' part).
TEST(Screens, ParentCenter) {
    const std::filesystem::path out = e2e::EnterScreensDir();
    if (out.empty()) GTEST_SKIP() << "set ACORN_SCREENS_DIR to write the screens";
    testsupport::TempDir data{"acorn-screens"};
    {
    e2e::AppRun run(data.path());
    run.SetUp([](app::ScriptRunner& runner) {
        e2e::AddParentCommands(runner);
        runner.RegisterCommand("show-parent-status", 1, 1, [](app::ScriptRunner::Context& ctx) {
            const std::string& s = ctx.command.args[0];
            ParentCenterManager& m = ParentCenterManager::inst();
            m.sta = s == "Relax" ? ParentCenterManager::Status::Relax
                    : s == "Sleep" ? ParentCenterManager::Status::Sleep
                                   : ParentCenterManager::Status::Gaming;
            m.checkStatusTime = s == "Relax" ? 754 : 0;
            ParentCenterWrap::SwitchWindows(m.sta);
        });
        runner.RegisterCommand("show-rest-warning", 0, 0, [](app::ScriptRunner::Context&) {
            ParentCenterManager& m = ParentCenterManager::inst();
            m.checkStatusTime = m.GetUseGameTime() * 60.0f - 42;
            RestWarning::Show();
        });
    });
    EXPECT_EQ(run.RunFile(std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/screens/parent.txt"), 0);
    }
    testsupport::TempDir night{"acorn-screens"};
    e2e::AppRun bedtime(night.path(), {"--clock", "2026-12-24 21:30:00"});
    EXPECT_EQ(bedtime.RunFile(std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/screens/parent_bedtime.txt"), 0);
    for (const char* name : {"parent_gate", "parent_gate_locked", "parent_settings", "parent_statistics", "parent_about",
                             "parent_share", "parent_apps", "parent_rest", "parent_sleep", "parent_warning"})
        EXPECT_TRUE(std::filesystem::exists(std::string(name) + ".png")) << name;
}

}  // namespace
