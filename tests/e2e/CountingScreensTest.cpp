// The counting, addition and subtraction games' pictures of scripts/screens: runs only when
// ACORN_SCREENS_DIR names the folder to write them to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AppRun.h"
#include "engine/Log.h"
#include "shell/PlatformTool.h"
#include "support/TempDir.h"

namespace {

TEST(Screens, CountingGames) {
    const std::filesystem::path out = e2e::EnterScreensDir();
    if (out.empty()) GTEST_SKIP() << "set ACORN_SCREENS_DIR to write the screens";
    testsupport::TempDir data{"acorn-screens-counting"};
    e2e::AppRun run(data.path());
    // Straight to a game: these pictures are of the games, not of the menu.
    run.SetUp([](app::ScriptRunner& runner) {
        runner.RegisterCommand("launch", 1, 1, [](app::ScriptRunner::Context& ctx) {
            PlatformTool::JumpToGame(std::atoi(ctx.command.args[0].c_str()));
        });
    });
    EXPECT_EQ(run.RunFile(std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/screens/counting.txt"), 0);
    for (const char* name : {"number_candies", "number_fingers", "number_addition", "number_subtraction"})
        EXPECT_TRUE(std::filesystem::exists(std::string(name) + ".png")) << name;
}

}  // namespace
