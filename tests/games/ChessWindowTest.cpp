/*
 * Plays the chess window through taps in the shell test environment and compares what is drawn
 * with the state of the game behind it. Open jumps to the game, Cells taps the board, Piece reads
 * the picture shown in a cell and BoxText reads the message on top. Time moves on when a test runs
 * frames or seconds, so waits decide whether a cool-down, an animation or the computer's pause is
 * over. Once a window may have closed, tests ask an engine handle about it rather than the raw
 * pointer.
 */
#include <gtest/gtest.h>

#include "engine/PrefsStore.h"
#include "engine/Texture.h"
#include "games/chess/ChessGames.h"
#include "games/chess/SharpChessWindow.h"
#include "ShellFixture.h"
#include "toolkit/Label.h"
#include "toolkit/Texture.h"
#include "ui/components/list/CgListView.h"
#include "ui/overlay/MessageBoxManager.h"
#include "util/UtilsRandom.h"

namespace {

class ChessWindowTest : public shelltest::ShellTest {
protected:
    // The games must be registered before Open can jump to one by its number.
    ChessWindowTest() { RegisterChessGames(); }

    SharpChessWindow* Open() {
        PlatformTool::JumpToGame(4);
        e.RunFrames(2);
        return TopWindow<SharpChessWindow>();
    }
    // Taps cells in order, waiting out each cell's cool-down.
    void Cells(SharpChessWindow* w, std::initializer_list<int> cells) {
        for (int i : cells) {
            Tap(&w->list_chessZone->GetItem(i)->gameObject());
            e.RunSeconds(0.2);
        }
    }
    std::string Piece(SharpChessWindow* w, int i) {
        engine::GameObject* icon = w->list_chessZone->GetItem(i)->gameObject().Find("tex_icon");
        // An empty string means that no piece is visible; "?" below means a visible piece without
        // a texture, so the two failures read differently.
        if (!icon || !icon->activeSelf()) return "";
        auto tex = icon->GetComponent<toolkit::Texture>()->mainTexture();
        return tex ? tex->name : "?";
    }
    static std::string Small(int n) { return "Texture/fruit/small/" + std::to_string(n); }
    CgMessagerBox* Box() { return MessageBoxManager::inst().CurrentMsgBox(); }
    // Without a box the result is an empty string, so a missing message fails the comparison
    // instead of dereferencing null.
    std::string BoxText() { return Box() && Box()->ContentHasBtn ? Box()->ContentHasBtn->text() : ""; }
};

TEST_F(ChessWindowTest, OpensEmptyWithPlayerOneToMoveAndCountsItsLaunch) {
    SharpChessWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->list_chessZone->Length(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Piece(w, i), "");
    EXPECT_TRUE(w->go_ing1->activeSelf());
    EXPECT_FALSE(w->go_ing2->activeSelf());
    EXPECT_EQ(w->tex_p1Icon->mainTexture()->name, Small(1));
    EXPECT_EQ(w->tex_p2Icon->mainTexture()->name, Small(2));
    EXPECT_FALSE(w->isAI);
    EXPECT_EQ(services->launches, std::vector<int>{4});
    EXPECT_EQ(services->Count("banner-show"), 1);
    auto rect = toolkit::ScreenRectOf(w->list_chessZone->GetItem(0)->gameObject());
    ASSERT_TRUE(rect);
    EXPECT_GE(rect->z, 160.0f) << "cells for small fingers (the test window is 1280 x 720)";
    EXPECT_GE(rect->w, 160.0f);
}

TEST_F(ChessWindowTest, PlayerOneWinsOnTheDiagonalAndYesStartsAgainWithPlayerOne) {
    SharpChessWindow* w = Open();
    // Stops one move short of the 0-4-8 line, so the pieces can be checked before the message
    // appears.
    Cells(w, {0, 1, 4, 2});
    EXPECT_EQ(Piece(w, 0), Small(1));
    EXPECT_EQ(Piece(w, 1), Small(2));
    Cells(w, {8});
    EXPECT_EQ(BoxText(), "恭喜玩家[苹果]获得胜利,是否重新开始?");
    // The box lies on the board without the full-screen mask: whatever
    // reaches the board now is ignored, a tap as much as a click from code.
    Cells(w, {5});
    // Selects from code, without a tap, so the board itself has to refuse the move once the game
    // is over.
    w->list_chessZone->SetSelected(6);
    EXPECT_EQ(Piece(w, 5), "");
    EXPECT_EQ(Piece(w, 6), "");
    // The winning move does not pass the turn: the marker stays with player 1.
    EXPECT_TRUE(w->go_ing1->activeSelf());
    Tap(&Box()->Btn1->gameObject());
    e.RunSeconds(0.5);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Piece(w, i), "");
    EXPECT_TRUE(w->go_ing1->activeSelf());
    EXPECT_FALSE(w->game->IsOver);
}

TEST_F(ChessWindowTest, AfterPlayerTwoWinsYesStillGivesPlayerOne) {
    SharpChessWindow* w = Open();
    // Player 2 gets 2, 5 and 8. The winner here is not the starting player, so a restart that kept
    // the turn would show.
    Cells(w, {0, 2, 1, 5, 3, 8});
    EXPECT_EQ(BoxText(), "恭喜玩家[香蕉]获得胜利,是否重新开始?");
    Tap(&Box()->Btn1->gameObject());
    e.RunSeconds(0.5);
    EXPECT_EQ(w->game->GetCurPlayer(), 1);
    EXPECT_TRUE(w->go_ing1->activeSelf());
    EXPECT_FALSE(w->go_ing2->activeSelf());
}

TEST_F(ChessWindowTest, AFullBoardWithoutALineIsADrawAndNoCloses) {
    SharpChessWindow* w = Open();
    // Player 1 ends with 0, 2, 3, 7 and 8 and player 2 with 1, 4, 5 and 6, neither holding a line.
    Cells(w, {0, 1, 2, 4, 3, 5, 7, 6, 8});
    EXPECT_EQ(BoxText(), "双方都很棒哦,这局打成平手,是否重新开始?");
    // The handle turns false when the window is destroyed; w must not be used after that.
    engine::Handle<SharpChessWindow> h(w);
    Tap(&Box()->Btn2->gameObject());
    e.RunFrames(2);
    EXPECT_FALSE(h) << "不 closes the game";
}

TEST_F(ChessWindowTest, AnOccupiedCellKeepsTheMarker) {
    SharpChessWindow* w = Open();
    Cells(w, {4});
    EXPECT_TRUE(w->go_ing2->activeSelf());
    // A longer wait than the one in Cells, so the second tap is refused because the cell is taken
    // and not because it is still cooling down.
    e.RunSeconds(0.4);
    Cells(w, {4});
    EXPECT_EQ(Piece(w, 4), Small(1));
    EXPECT_TRUE(w->go_ing2->activeSelf()) << "still player 2";
    EXPECT_FALSE(w->go_ing1->activeSelf());
}

TEST_F(ChessWindowTest, TheChooserOffersNineteenAndTheSwapRedrawsEveryPiece) {
    SharpChessWindow* w = Open();
    // One piece for each player, so a redraw can be checked on both sides.
    Cells(w, {0, 4});
    Tap(&w->btn_p1->gameObject());
    e.RunSeconds(0.4);
    ASSERT_TRUE(w->go_SetIcon->activeSelf());
    ASSERT_EQ(w->list_icons->Length(), 19);
    // Picture 2 belongs to player 2 and is therefore not offered to player 1.
    for (int i = 0; i < 19; ++i) EXPECT_NE(std::any_cast<int>(w->list_icons->GetItem(i)->Data), 2);
    // The items are 1, 3, 4, 5, 6, 7 and so on, without player 2's picture, so index 5 is 7. The
    // checks follow without running time: the choice takes effect within the tap.
    Tap(&w->list_icons->GetItem(5)->gameObject());  // picture 7
    EXPECT_TRUE(w->go_SetIcon->activeSelf()) << "the chooser stays open";
    EXPECT_EQ(w->playerData->p1Tex, 7);
    EXPECT_EQ(Piece(w, 0), Small(7));
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(w->list_icons->GetItem(i)->gameObject().Find("sel")->activeSelf(), i == 5)
            << "the frame marks player 1's picture, item " << i;
    Tap(&w->btn_closeSetIcon->gameObject());
    e.RunSeconds(0.5);
    EXPECT_FALSE(w->go_SetIcon->activeSelf());
    EXPECT_EQ(w->game->GetCurPlayer(), 1) << "choosing changes no turn";

    // Swaps 7 and 2. The pieces already on the board must follow their owners, and the store must
    // hold the new pair.
    Tap(&w->btn_change->gameObject());
    EXPECT_EQ(w->tex_p1Icon->mainTexture()->name, Small(2));
    EXPECT_EQ(w->tex_p2Icon->mainTexture()->name, Small(7));
    EXPECT_EQ(Piece(w, 0), Small(2));
    EXPECT_EQ(Piece(w, 4), Small(7));
    engine::PrefsStore& prefs = e.engine().prefs();
    EXPECT_EQ(prefs.GetInt("AcornPlayroom_chessIcon1"), 2);
    EXPECT_EQ(prefs.GetInt("AcornPlayroom_chessIcon2"), 7);
}

TEST_F(ChessWindowTest, CloseAsksFirst) {
    SharpChessWindow* w = Open();
    engine::Handle<SharpChessWindow> h(w);
    Tap(&w->btn_Close->gameObject());
    EXPECT_EQ(BoxText(), "是否退出游戏?");
    Tap(&Box()->Btn2->gameObject());
    e.RunSeconds(0.6);
    // Answering no must keep the window, and the single banner-hide counted at the end shows that
    // it did not start closing either.
    EXPECT_TRUE(h);
    Tap(&w->btn_Close->gameObject());
    Tap(&Box()->Btn1->gameObject());
    e.RunFrames(2);
    EXPECT_FALSE(h);
    EXPECT_EQ(services->Count("banner-hide"), 1);
}

TEST_F(ChessWindowTest, TheComputerAnswersAfterPointEightSecondsAndItsSwitchIsStored) {
    // A fixed seed makes the computer's random choices repeatable.
    UtilsRandom::Seed(3);
    SharpChessWindow* w = Open();
    Tap(&w->tog_ai->gameObject());
    EXPECT_TRUE(w->isAI);
    EXPECT_EQ(w->lab_p2Name->text(), "小橡果");
    EXPECT_EQ(e.engine().prefs().GetInt(SharpChessWindow::AIKey()), 1);
    int moves = 0;
    // Five rounds suffice: the child moves first and can take at most five of the nine cells.
    for (int round = 0; round < 5 && !w->game->IsOver; ++round) {
        // The child takes the first free cell; the computer answers.
        int free = 0;
        while (w->game->zone.zones[free / 3][free % 3] != 0) ++free;
        e.RunSeconds(0.5);
        Tap(&w->list_chessZone->GetItem(free)->gameObject());
        // The child's move may end the game, and then no answer from the computer is due.
        if (w->game->IsOver) break;
        ASSERT_TRUE(w->IsComputerThinking());
        // Cells also lets 0.2 seconds pass. With the 0.3 below, 0.5 have gone by and the computer
        // must still wait; another 0.4 makes 0.9, past its 0.8.
        Cells(w, {(free + 1) % 9});  // a tap during the computer's turn is ignored
        e.RunSeconds(0.3);
        EXPECT_EQ(w->game->GetCurPlayer(), 2) << "not yet";
        e.RunSeconds(0.4);
        EXPECT_EQ(w->game->GetCurPlayer() == 1 || w->game->IsOver, true) << "the computer has moved";
        ++moves;
    }
    EXPECT_TRUE(w->game->IsOver);
    EXPECT_NE(Box(), nullptr) << "the game ends with a message";
    // The child needs three moves to win, so the computer has answered at least twice by then.
    EXPECT_GE(moves, 2);

    Tap(&Box()->Btn2->gameObject());
    e.RunSeconds(0.6);
    // A new window, so its switch can only have come from the stored preference.
    SharpChessWindow* again = Open();
    EXPECT_TRUE(again->isAI) << "the launcher opens with the stored choice";
    EXPECT_TRUE(again->tog_ai->value());
}

}  // namespace
