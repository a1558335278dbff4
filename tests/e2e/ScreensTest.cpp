// The pictures of scripts/screens: runs only when ACORN_SCREENS_DIR names
// the folder to write them to. Its script lives apart from scripts/, whose
// scripts the shipped program runs as they stand: this one needs a step of
// its own (showing the result window over the fruit book).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AppRun.h"
#include "engine/Log.h"
#include "shell/result/EndWindow.h"
#include "support/TempDir.h"
#include "ui/window/WindowManager.h"

namespace {

TEST(Screens, Shoot) {
    const char* out = std::getenv("ACORN_SCREENS_DIR");
    if (!out || !*out) GTEST_SKIP() << "set ACORN_SCREENS_DIR to write the screens";
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    std::filesystem::create_directories(out);
    std::filesystem::current_path(out);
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
    const char* out = std::getenv("ACORN_SCREENS_DIR");
    if (!out || !*out) GTEST_SKIP() << "set ACORN_SCREENS_DIR to write the screens";
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    std::filesystem::create_directories(out);
    std::filesystem::current_path(out);
    testsupport::TempDir data{"acorn-screens-pictures"};
    e2e::AppRun run(data.path());
    EXPECT_EQ(run.RunFile(std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/screens/pictures.txt"), 0);
    for (const char* name : {"pairs_midplay", "memory_midplay", "chess_midplay", "chess_chooser", "chess_end"})
        EXPECT_TRUE(std::filesystem::exists(std::string(name) + ".png")) << name;
}

}  // namespace
