/*
 * Plays the pairs and chess games by script and then looks at the windows they leave behind. A
 * test builds an AppRun on a temporary data directory, registers its commands, runs a script and
 * expects exit code 0. The AppRun stays in scope during the later checks, which read the windows
 * through their singletons. The tests that repeat a game do so with fixed random seeds, each on a
 * directory of its own.
 */
#include <gtest/gtest.h>

#include <regex>

#include "AppRun.h"
#include "PictureCommands.h"
#include "engine/Log.h"
#include "games/chess/SharpChessWindow.h"
#include "games/fruit/pairs/SameWindow.h"
#include "shell/result/EndWindow.h"
#include "support/TempDir.h"
#include "toolkit/Label.h"
#include "ui/overlay/MessageBoxManager.h"
#include "util/UtilsRandom.h"

namespace {

using e2e::AppRun;

class PicturesScenario : public ::testing::Test {
protected:
    PicturesScenario() { engine::Log::SetStderrLevel(engine::LogLevel::Warning); }
    // The caller owns the run, so the program's windows can still be examined after the script has
    // ended.
    int Play(AppRun& run, const std::string& script) {
        run.SetUp([](app::ScriptRunner& r) { e2e::AddPictureCommands(r); });
        return run.Run(script);
    }
    testsupport::TempDir data{"acorn-e2e-pictures"};
};

TEST_F(PicturesScenario, FindThePairFromTheMenuToTheResult) {
    AppRun run(data.path());
    ASSERT_EQ(Play(run, "pairs_same"), 0);
    EndWindow* end = EndWindow::inst();
    // Asserted, not just expected, because the next check dereferences it.
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->sp_star->spriteName(), "RatingStars5");
    EXPECT_EQ(SameWindow::inst()->curGrad, 2);
}

TEST_F(PicturesScenario, MemoryFromTheMenuToTheResultAsAChildPlaysIt) {
    // Several deals: the solver must not depend on one lucky board.
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        // Seeded before the program is set up, so that the seed is in place for every deal.
        UtilsRandom::Seed(seed);
        // A new directory per seed keeps one game's saved state out of the next. It is declared
        // before the run and so outlives it.
        testsupport::TempDir runData{"acorn-e2e-memory"};
        AppRun run(runData.path());
        ASSERT_EQ(Play(run, "pairs_memory"), 0) << "seed " << seed;
        EXPECT_TRUE(SameWindow::inst()->IsMemory());
    }
}

// The dump is all the solvers see: it must not show a face-down card's picture.
TEST_F(PicturesScenario, TheDumpShowsOnlyFaceUpPictures) {
    AppRun run(data.path());
    std::vector<int> pictures;
    // Registers a counting command in place of the picture commands. It holds `pictures` by
    // reference and adds one count each time the script calls it.
    run.SetUp([&](app::ScriptRunner& r) {
        r.RegisterCommand("count-pictures", 0, 0, [&](app::ScriptRunner::Context& ctx) {
            int n = 0;
            const auto dump = ctx.runner.sceneDump().Dump(ctx.engine.world());
            for (const auto& o : dump["objects"]) {
                // rfind from position 0 tests for a prefix, so only objects of this window are
                // counted.
                if (o["path"].get<std::string>().rfind("AllUI/Windows/sameWindow", 0) != 0) continue;
                for (const auto& c : o["components"])
                    if (c.contains("texture") && c["texture"].get<std::string>().find("fruit") != std::string::npos) ++n;
            }
            pictures.push_back(n);
        });
    });
    ASSERT_EQ(run.Run("memory_dump"), 0);
    // Comparing the whole list also checks that the script counted exactly five times.
    EXPECT_EQ(pictures, (std::vector<int>{0, 0, 1, 2, 0})) << "before, mid-turn, one up, two up, turned back";
}

TEST_F(PicturesScenario, ChessWinOccupiedCellAndYes) {
    AppRun run(data.path());
    ASSERT_EQ(Play(run, "chess_win"), 0);
    SharpChessWindow* w = SharpChessWindow::inst();
    EXPECT_EQ(w->game->GetCurPlayer(), 1);
    EXPECT_FALSE(w->game->IsOver);
}

TEST_F(PicturesScenario, ChessDraw) {
    AppRun run(data.path());
    EXPECT_EQ(Play(run, "chess_draw"), 0);
}

TEST_F(PicturesScenario, ChessPicturesSwapAndSurviveARestart) {
    {
        // The block ends the first program before the second opens the same directory, which makes
        // this a restart.
        AppRun first(data.path());
        ASSERT_EQ(Play(first, "chess_pictures"), 0);
    }
    AppRun second(data.path());
    EXPECT_EQ(Play(second, "chess_restart"), 0);
}

TEST_F(PicturesScenario, ChessAgainstTheComputerEndsWithAMessage) {
    for (std::uint32_t seed : {4u, 5u}) {
        UtilsRandom::Seed(seed);
        testsupport::TempDir runData{"acorn-e2e-computer"};
        AppRun run(runData.path());
        ASSERT_EQ(Play(run, "chess_computer"), 0) << "seed " << seed;
        CgMessagerBox* box = MessageBoxManager::inst().CurrentMsgBox();
        ASSERT_NE(box, nullptr);
        const std::string text = box->ContentHasBtn->text();
        // Either ending is accepted, as the test doesn't fix who wins. The brackets and question
        // mark are escaped to match literally, and the name between the brackets may be anything
        // but empty.
        EXPECT_TRUE(std::regex_match(text, std::regex("恭喜玩家\\[.+\\]获得胜利,是否重新开始\\?")) ||
                    text == SharpChessWindow::kDrawText)
            << text;
        EXPECT_TRUE(SharpChessWindow::inst()->isAI);
    }
}

}  // namespace
