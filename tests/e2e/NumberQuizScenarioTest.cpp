// The number-answer games from the menu, played by scripts that solve each
// question from the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AppRun.h"
#include "NumberQuizSolver.h"
#include "data/settings/SettingManager.h"
#include "engine/Log.h"
#include "shell/PlatformTool.h"
#include "support/TempDir.h"

namespace {

using e2e::AppRun;

// The parameter is a script name, used only by the TEST_P below. The TEST_F cases share the
// fixture but must not call GetParam, which is valid only in a parameterised test.
class NumberQuizScenarioTest : public ::testing::TestWithParam<const char*> {
protected:
    NumberQuizScenarioTest() { engine::Log::SetStderrLevel(engine::LogLevel::Warning); }
    // The settings are a singleton that outlives the test, and the voice-type command writes to
    // it, so the voice is put back for the next test.
    ~NumberQuizScenarioTest() override { SettingManager::inst().VoiceType = 1; }
    // The commands are added through SetUp before the script runs, since it may use them. A result
    // of 0 is what the tests take as success.
    int Run(const std::string& script) {
        AppRun run(data.path());
        run.SetUp([](app::ScriptRunner& runner) { e2e::AddNumberQuizCommands(runner); });
        return run.Run(script);
    }
    // As a member, the folder outlives the AppRun inside Run, and each test gets its own.
    testsupport::TempDir data{"acorn-e2e-numbers"};
};

TEST_P(NumberQuizScenarioTest, FromTheMenuToTheEndTwice) { EXPECT_EQ(Run(GetParam()), 0); }

INSTANTIATE_TEST_SUITE_P(Games, NumberQuizScenarioTest,
                         ::testing::Values("number_candies", "number_fingers", "number_addition",
                                           "number_subtraction"));

TEST_F(NumberQuizScenarioTest, AWrongAnswerTwiceAndACandyTwice) { EXPECT_EQ(Run("number_counting_retry"), 0); }

TEST_F(NumberQuizScenarioTest, ACantoneseRunSpeaksCantonese) { EXPECT_EQ(Run("number_cantonese"), 0); }

TEST_F(NumberQuizScenarioTest, SubtractionHands) { EXPECT_EQ(Run("number_subtraction_hands"), 0); }

// The pictures of scripts/screens: runs only when ACORN_SCREENS_DIR names
// the folder to write them to.
TEST(Screens, NumberGames) {
    const char* out = std::getenv("ACORN_SCREENS_DIR");
    if (!out || !*out) GTEST_SKIP() << "set ACORN_SCREENS_DIR to write the screens";
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    std::filesystem::create_directories(out);
    // The pictures are looked for below by bare file name, so this must come before the run and
    // the checks.
    std::filesystem::current_path(out);
    testsupport::TempDir data{"acorn-screens-numbers"};
    AppRun run(data.path());
    run.SetUp([](app::ScriptRunner& runner) {
        e2e::AddNumberQuizCommands(runner);
        // Straight to a game: these pictures are of the games, not of the menu.
        runner.RegisterCommand("launch", 1, 1, [](app::ScriptRunner::Context& ctx) {
            PlatformTool::JumpToGame(std::atoi(ctx.command.args[0].c_str()));
        });
    });
    EXPECT_EQ(run.Run("number_screens"), 0);
    for (const char* name : {"number_candies", "number_fingers", "number_addition", "number_subtraction"})
        EXPECT_TRUE(std::filesystem::exists(std::string(name) + ".png")) << name;
}

}  // namespace
