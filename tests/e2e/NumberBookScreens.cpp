// The pictures of the number games for scripts/screens: runs only when
// ACORN_SCREENS_DIR names the folder to write them to. Its script plays from
// the screen with the player's commands (NumberPlay.h).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AppRun.h"
#include "NumberPlay.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace {

TEST(Screens, NumberGames) {
    const std::filesystem::path out = e2e::EnterScreensDir();
    if (out.empty()) GTEST_SKIP() << "set ACORN_SCREENS_DIR to write the screens";
    testsupport::TempDir data{"acorn-screens"};
    e2e::AppRun run(data.path());
    run.SetUp([](app::ScriptRunner& runner) { e2e::AddNumberPlayCommands(runner); });
    EXPECT_EQ(run.RunFile(std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/screens/numbers.txt"), 0);
    for (std::string name : {"number_book", "number_detail", "middle_number", "middle_number_wrong", "link_numbers"})
        EXPECT_TRUE(std::filesystem::exists(name + ".png")) << name;
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(std::filesystem::exists("link_picture_" + std::to_string(i) + ".png")) << i;
}

}  // namespace
