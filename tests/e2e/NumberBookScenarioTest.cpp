// The number book, the middle number and link the numbers from the menu to
// their ends. The number book's script is in the program's own language
// (scripts/); the other two are solved from what the screen shows by the
// player's commands (NumberPlay.h), so their scripts live apart in numbers/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AppRun.h"
#include "NumberPlay.h"
#include "engine/Log.h"
#include "games/numbers/link/LinkPointGame.h"
#include "support/TempDir.h"

namespace {

class NumberBookScenarioTest : public ::testing::Test {
protected:
    NumberBookScenarioTest() { engine::Log::SetStderrLevel(engine::LogLevel::Warning); }
    // A script of numbers/, played with the given seed.
    int Play(const std::string& name, int seed) {
        e2e::AppRun run(data.path(), {"--seed", std::to_string(seed)});
        run.SetUp([](app::ScriptRunner& runner) { e2e::AddNumberPlayCommands(runner); });
        return run.RunFile(std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/numbers" / (name + ".txt"));
    }
    testsupport::TempDir data{"acorn-e2e"};
};

TEST_F(NumberBookScenarioTest, TheNumberBook) {
    e2e::AppRun run(data.path());
    EXPECT_EQ(run.Run("number_book"), 0);
}

// The first middle-number question of this seed has 1 in the gap.
constexpr int kGapOfOne = 8;

TEST_F(NumberBookScenarioTest, TheMiddleNumberToItsResultTwice) { EXPECT_EQ(Play("middle_number", kGapOfOne), 0); }

TEST_F(NumberBookScenarioTest, LinkTheNumbersToTheContinueWindowAndBack) {
    EXPECT_EQ(Play("link_numbers", 1), 0);
    EXPECT_FALSE(LinkPointGame::inst) << "the game is gone with its window";
}

}  // namespace
