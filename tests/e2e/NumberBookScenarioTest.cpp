// The number book, the middle number and link the numbers from the menu to
// their ends, played from what the screen shows through the real input path.
#include <gtest/gtest.h>

#include "AppRun.h"
#include "NumberPlay.h"
#include "engine/Log.h"
#include "games/numbers/link/LinkPointGame.h"
#include "support/TempDir.h"
#include "ui/window/WindowManager.h"
#include "util/UtilsRandom.h"

namespace {

// The first middle-number question of this seed has 1 in the gap.
constexpr std::uint32_t kGapOfOne = 8;

class NumberBookScenarioTest : public ::testing::Test {
protected:
    NumberBookScenarioTest() { engine::Log::SetStderrLevel(engine::LogLevel::Warning); }
    int Play(const std::string& script, std::uint32_t seed = 1) {
        UtilsRandom::Seed(seed);
        run.SetUp([](app::ScriptRunner& runner) { e2e::AddNumberPlayCommands(runner); });
        return run.Run(script);
    }
    testsupport::TempDir data{"acorn-e2e"};
    e2e::AppRun run{data.path()};
};

TEST_F(NumberBookScenarioTest, TheNumberBook) { EXPECT_EQ(Play("number_book"), 0); }

TEST_F(NumberBookScenarioTest, TheMiddleNumberToItsResultTwice) { EXPECT_EQ(Play("middle_number", kGapOfOne), 0); }

TEST_F(NumberBookScenarioTest, LinkTheNumbersToTheContinueWindowAndBack) {
    EXPECT_EQ(Play("link_numbers"), 0);
    EXPECT_FALSE(LinkPointGame::inst) << "the game is gone with its window";
}

}  // namespace
