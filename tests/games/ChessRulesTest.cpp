/*
 * Checks the three-in-a-row game without a window: the board, the order of turns, the players'
 * stored pictures and the computer's choice of cell. Moves go through the controller into the
 * game, whose events Table records, so a test can compare what was raised with what the board
 * holds. Cells are numbered 0 to 8, with x = cell / 3 and y = cell % 3, and 0 on the board means
 * free. The picture tests share one preference store per test, which lets a second data object
 * read what the first one stored.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "games/chess/FruitSharpChessPlayersData.h"
#include "games/chess/SharpChessComputer.h"
#include "games/chess/SharpChessGameController.h"

namespace {

// A game with a controller, recording what the game raises.
struct Table {
    SharpChessGame game;
    SharpChessGameController ctrl;
    // The argument of each OnOver event: the winner, or -1 for a draw.
    std::vector<int> overs;
    int turns = 0, plays = 0, dos = 0;
    Table() {
        ctrl.Init(&game);
        game.OnOver.Add([this](int p) { overs.push_back(p); });
        game.OnNextTurn.Add([this] { ++turns; });
        game.OnPlay.Add([this] { ++plays; });
        game.OnDo.Add([this](const ChessControl*) { ++dos; });
        game.Replay();
    }
    // Plays the cells in turn, player 1 first, as the window does.
    void Play(const std::vector<int>& cells) {
        // Cell 5 becomes x 1, y 2. The player is asked for anew at each move, so the sequence
        // relies on the game passing the turn.
        for (int i : cells) ctrl.Do(i / 3, i % 3, game.GetCurPlayer());
    }
};

struct GameCase {
    const char* name;
    std::vector<int> cells;
    int result;  // the winner, -1 for a draw, 0 for still going
};

class ChessGames : public ::testing::TestWithParam<GameCase> {};

// A finished game must raise OnOver exactly once; an unfinished one must not raise it.
TEST_P(ChessGames, EndsAsTheBoardSays) {
    const GameCase& c = GetParam();
    Table t;
    t.Play(c.cells);
    if (c.result == 0) {
        EXPECT_TRUE(t.overs.empty());
        EXPECT_FALSE(t.game.IsOver);
    } else {
        ASSERT_EQ(t.overs.size(), 1u);
        EXPECT_EQ(t.overs[0], c.result);
        EXPECT_TRUE(t.game.IsOver);
    }
}

// Moves alternate, so the even positions in a list belong to player 1. Diagonal246 gives player 1
// the cells 2, 4 and 6 and player 2 the cells 0 and 1. In Draw, player 1 ends with 0, 2, 3, 7 and
// 8, which contain no line. The names become parts of the test names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, ChessGames,
    ::testing::Values(
        GameCase{"Diagonal048", {0, 1, 4, 2, 8}, 1}, GameCase{"Diagonal246", {2, 0, 4, 1, 6}, 1},
        GameCase{"Row", {3, 0, 4, 1, 5}, 1}, GameCase{"Column", {1, 0, 4, 2, 7}, 1},
        GameCase{"PlayerTwoColumn", {0, 2, 1, 5, 3, 8}, 2},
        // The ninth piece completes 0-4-8 on a board that is then full.
        GameCase{"WinOnTheLastCell", {0, 1, 4, 2, 5, 3, 6, 7, 8}, 1},
        GameCase{"Draw", {0, 1, 2, 4, 3, 5, 7, 6, 8}, -1},
        GameCase{"TwoOfALineIsNoWin", {0, 3, 4}, 0},
        // Cells taken by the other player never count for the mover.
        GameCase{"MixedLineIsNoWin", {0, 4, 8, 2, 6, 3}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChessRules, AnOccupiedCellChangesNothing) {
    Table t;
    t.Play({4});
    ASSERT_EQ(t.game.GetCurPlayer(), 2);
    // Cell 4 is x 1, y 1, already held by player 1. The refusal has to leave the event counts at
    // the single move made before.
    EXPECT_FALSE(t.ctrl.Do(1, 1, 2));
    EXPECT_EQ(t.game.zone.GetTypeFromPos(1, 1), 1);
    EXPECT_EQ(t.game.GetCurPlayer(), 2) << "still player 2 to move";
    EXPECT_EQ(t.dos, 1);
    EXPECT_EQ(t.turns, 1);
}

TEST(ChessRules, TurnsAlternateAndReplayGivesPlayerOne) {
    Table t;
    EXPECT_EQ(t.game.GetCurPlayer(), 1);
    // Before the first move there is no previous player, which is told by -1.
    EXPECT_EQ(t.game.GetPrevPlayer(), -1);
    t.Play({0});
    EXPECT_EQ(t.game.GetCurPlayer(), 2);
    EXPECT_EQ(t.game.GetNextPlayer(), 1);
    t.Play({1});
    EXPECT_EQ(t.game.GetCurPlayer(), 1) << "after player 2 comes player 1";
    EXPECT_EQ(t.game.GetPrevPlayer(), 2);
    t.Play({3});
    // After three moves player 2 would be next, so player 1 below can come only from the reset.
    t.game.Replay();
    EXPECT_EQ(t.game.GetCurPlayer(), 1);
    EXPECT_EQ(t.game.GetPrevPlayer(), -1);
    EXPECT_FALSE(t.game.IsOver);
    const std::vector<int> empty(9, 0);
    EXPECT_EQ(t.game.zone.zones_list(), empty);
}

TEST(ChessRules, OffTheBoardIsRefusedAndLogged) {
    std::vector<std::string> lines;
    // The message is copied into a string because a string_view does not own its text.
    const int id = engine::Log::Subscribe([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    engine::Log::SetStderrEnabled(false);
    Table t;
    EXPECT_FALSE(t.ctrl.Do(3, 0, 1));
    EXPECT_FALSE(t.ctrl.Do(0, 3, 1));
    // A negative x is refused with the same message as one that is too large.
    EXPECT_FALSE(t.ctrl.Do(-1, 0, 1));
    EXPECT_EQ(t.dos, 0);
    EXPECT_EQ(t.game.GetCurPlayer(), 1);
    CubeChessZone zone(3, 3);
    // Off the board reads as 0, the same value as a free cell, so a caller cannot tell the two
    // apart from the result.
    EXPECT_EQ(zone.GetTypeFromPos(5, 1), 0);
    // The type comes first, then x and y: here y is 7, which gives the last logged line.
    EXPECT_FALSE(zone.SetTypeByPos(1, 1, 7));
    engine::Log::Unsubscribe(id);
    engine::Log::SetStderrEnabled(true);
    const std::vector<std::string> want{"error,x>=HengCount", "error,y>=ShuCount", "error,x>=HengCount",
                                        "error,x>=HengCount", "error,y>=ShuCount"};
    EXPECT_EQ(lines, want);
}

TEST(ChessRules, TheBoardFlattensXMajorAndLoadsOnlyARealBoard) {
    CubeChessZone zone(3, 3);
    // Type 1 at x 0, y 2 lands at index 0 * 3 + 2 = 2; the next call puts type 2 at x 2, y 0,
    // index 6.
    EXPECT_TRUE(zone.SetTypeByPos(1, 0, 2));
    EXPECT_TRUE(zone.SetTypeByPos(2, 2, 0));
    EXPECT_FALSE(zone.SetTypeByPos(2, 0, 2)) << "taken";
    EXPECT_TRUE(zone.SetTypeByPos(2, 0, 2, true)) << "forced";
    EXPECT_EQ(zone.zones_list(), (std::vector<int>{0, 0, 2, 0, 0, 0, 2, 0, 0}));
    // Loading no rows, or one empty row, leaves the 3 x 3 size as it was.
    zone.Load({});
    EXPECT_EQ(zone.HengCount, 3);
    zone.Load({{}});
    EXPECT_EQ(zone.ShuCount, 3);
    // A ragged board takes the first row's length everywhere.
    zone.Load({{1, 1}, {2}, {0, 0, 0}});
    EXPECT_EQ(zone.HengCount, 3);
    EXPECT_EQ(zone.ShuCount, 2);
    EXPECT_EQ(zone.zones_list(), (std::vector<int>{1, 1, 2, 0, 0, 0}));
    EXPECT_TRUE(zone.HasCanDoPos());
    zone.Load({{1, 2}});
    EXPECT_FALSE(zone.HasCanDoPos());
}

// --- the players' pictures ---

class PlayersData : public ::testing::Test {
protected:
    PlayersData() { engine::Log::SetStderrEnabled(false); }
    ~PlayersData() override { engine::Log::SetStderrEnabled(true); }
    engine::PrefsStore prefs{""};
};

TEST_F(PlayersData, AFreshInstallHasPicturesOneAndTwo) {
    FruitSharpChessPlayersData d(20, &prefs);
    EXPECT_EQ(d.p1Tex, 1);
    EXPECT_EQ(d.p2Tex, 2);
    EXPECT_EQ(FruitSharpChessPlayersData::Icon1Key(), "AcornPlayroom_chessIcon1");
    EXPECT_EQ(FruitSharpChessPlayersData::Icon2Key(), "AcornPlayroom_chessIcon2");
}

TEST_F(PlayersData, EachPlayerChoosesAmongTheOtherNineteen) {
    FruitSharpChessPlayersData d(20, &prefs);
    d.SetIcon(2, 7);
    // Player 1's list lacks 7, the other player's picture, but keeps the player's own, hence 20 -
    // 1 = 19.
    const std::vector<int> one = d.GetCanSelectedIcon(1);
    EXPECT_EQ(one.size(), 19u);
    EXPECT_TRUE(std::is_sorted(one.begin(), one.end()));
    EXPECT_EQ(std::count(one.begin(), one.end(), 7), 0);
    const std::vector<int> two = d.GetCanSelectedIcon(2);
    EXPECT_EQ(two.size(), 19u);
    EXPECT_EQ(std::count(two.begin(), two.end(), 1), 0);
}

TEST_F(PlayersData, ChoicesAreStoredAndRefusalsStillNotify) {
    std::vector<int> changes;
    {
        FruitSharpChessPlayersData d(20, &prefs);
        d.OnChangeIcon.Add([&](int pid) { changes.push_back(pid); });
        d.SetIcon(1, 9);
        d.SetIcon(1, d.p2Tex);  // the other player's: refused
        d.SetIcon(2, 9);        // likewise
        d.SetIcon(2, 21);       // no such picture
        EXPECT_EQ(d.p1Tex, 9);
        EXPECT_EQ(d.p2Tex, 2);
        d.ChangeIcons();
    }
    // Three refused choices still report their player, and the swap reports 0 instead of a player
    // number.
    EXPECT_EQ(changes, (std::vector<int>{1, 1, 2, 2, 0}));
    FruitSharpChessPlayersData again(20, &prefs);
    EXPECT_EQ(again.p1Tex, 2) << "swapped and stored";
    EXPECT_EQ(again.p2Tex, 9);
}

TEST_F(PlayersData, StoredPicturesThatDoNotExistFallBackWithOneLine) {
    struct Case {
        int p1, p2;
    };
    // Numbers outside 1 to 20 are bad, and so is the same picture twice. One bad value resets
    // both: {0, 5} gives 1 and 2, although 5 exists.
    for (Case c : {Case{0, 5}, Case{5, 21}, Case{-3, 2}, Case{4, 4}}) {
        prefs.SetInt(FruitSharpChessPlayersData::Icon1Key(), c.p1);
        prefs.SetInt(FruitSharpChessPlayersData::Icon2Key(), c.p2);
        int warnings = 0;
        // Subscribed before the object is built, since the constructor does the loading and the
        // warning.
        const int id = engine::Log::Subscribe([&](engine::LogLevel l, std::string_view) {
            warnings += l == engine::LogLevel::Warning;
        });
        FruitSharpChessPlayersData d(20, &prefs);
        engine::Log::Unsubscribe(id);
        EXPECT_EQ(d.p1Tex, 1) << c.p1 << "," << c.p2;
        EXPECT_EQ(d.p2Tex, 2) << c.p1 << "," << c.p2;
        EXPECT_EQ(warnings, 1);
    }
}

// --- the computer player ---

CubeChessZone Board(const std::vector<int>& cells) {
    CubeChessZone z(3, 3);
    // Writes the cells directly, so positions that no order of turns could produce are possible
    // too.
    for (int i = 0; i < 9; ++i) z.zones[i / 3][i % 3] = cells[i];
    return z;
}

TEST(ChessComputer, CompletesItsOwnLineBeforeBlocking) {
    // Both have two in a line; the computer (2) takes its own win.
    CubeChessZone z = Board({1, 1, 0, 2, 2, 0, 0, 0, 0});
    // Cell 5 wins and cell 2 would block. Blocking depends on chance, so many seeds show that
    // winning does not.
    for (unsigned seed = 0; seed < 20; ++seed) {
        std::mt19937 r(seed);
        EXPECT_EQ(SharpChessComputer::ChooseCell(z, 2, 1, r), 5);
    }
}

TEST(ChessComputer, BlocksAboutTwoTimesOutOfThree) {
    CubeChessZone z = Board({1, 0, 0, 0, 1, 0, 2, 0, 0});  // 1 threatens 0-4-8
    std::mt19937 r(12345);
    int blocks = 0;
    // The expected share of 0.72 is about 2167 blocks, well inside the limits of 1980 and 2340.
    // The fixed seed makes the run repeatable.
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        const int cell = SharpChessComputer::ChooseCell(z, 2, 1, r);
        ASSERT_EQ(z.zones[cell / 3][cell % 3], 0) << "always a free cell";
        blocks += cell == 8;
    }
    // 2/3 by choice plus 1/3 x 1/6 by chance: about 0.72.
    EXPECT_GT(blocks, n * 0.66);
    EXPECT_LT(blocks, n * 0.78);
}

TEST(ChessComputer, AFullBoardHasNoMove) {
    std::mt19937 r(1);
    // -1 is no cell index, so a caller must test for it before turning the result into x and y.
    EXPECT_EQ(SharpChessComputer::ChooseCell(Board({1, 2, 1, 2, 1, 2, 2, 1, 2}), 2, 1, r), -1);
    EXPECT_EQ(SharpChessComputer::ChooseCell(Board({1, 2, 1, 2, 1, 2, 2, 1, 0}), 2, 1, r), 8);
}

}  // namespace
