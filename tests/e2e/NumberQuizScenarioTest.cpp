// The number-answer games from the menu, played by scripts that solve each
// question from the screen.
#include <gtest/gtest.h>

#include "AppRun.h"
#include "NumberQuizSolver.h"
#include "data/settings/SettingManager.h"
#include "engine/Log.h"
#include "shell/ShellServices.h"
#include "support/TempDir.h"

namespace {

using e2e::AppRun;

class NumberQuizScenarioTest : public ::testing::TestWithParam<const char*> {
protected:
    NumberQuizScenarioTest() { engine::Log::SetStderrLevel(engine::LogLevel::Warning); }
    int Run(const std::string& script) {
        AppRun run(data.path());
        run.SetUp([](app::ScriptRunner& runner) { e2e::AddNumberQuizCommands(runner); });
        return run.Run(script);
    }
    testsupport::TempDir data{"acorn-e2e-numbers"};
};

TEST_P(NumberQuizScenarioTest, FromTheMenuToTheEndTwice) { EXPECT_EQ(Run(GetParam()), 0); }

INSTANTIATE_TEST_SUITE_P(Games, NumberQuizScenarioTest,
                         ::testing::Values("number_candies", "number_fingers", "number_addition",
                                           "number_subtraction"));

TEST_F(NumberQuizScenarioTest, AWrongAnswerTwiceAndACandyTwice) { EXPECT_EQ(Run("number_counting_retry"), 0); }

TEST_F(NumberQuizScenarioTest, SubtractionHands) { EXPECT_EQ(Run("number_subtraction_hands"), 0); }

}  // namespace
