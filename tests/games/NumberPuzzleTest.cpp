// The number puzzle played through the real input path.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DragGameFixture.h"
#include "games/numbers/puzzle/NumberPuzzleGame.h"
#include "games/numbers/puzzle/NumberPuzzleWindow.h"
#include "assets/AssetManager.h"
#include "engine/Audio.h"
#include "engine/Texture.h"
#include "guide/UICourseManager.h"
#include "shell/result/EndWindow.h"
#include "sound/NumberGameTools.h"
#include "util/UtilsRandom.h"

namespace {

// Index k names a matching pair throughout: piece k and slot k come from the same linkers entry,
// so dragging one onto the other is a correct move. The tests act by drags and taps, then read the
// window's own fields, such as curLvl and curItemIndex, to see what the input did.
class NumberPuzzleTest : public dragtest::DragGameTest {
protected:
    NumberPuzzleTest() { RegisterNumberPuzzleGame(); }
    // The launch goes by the enum name EatFruits, which the first test finds recorded as 11. Two
    // frames pass before the top window is read.
    NumberPuzzleWindow* Open() {
        PlatformTool::JumpToGame(static_cast<int>(PlatformTool::GameType::EatFruits));
        e.RunFrames(2);
        return TopWindow<NumberPuzzleWindow>();
    }
    // The index is not checked, so k has to stay within 0 to 3 on a four-piece board.
    static engine::GameObject* Piece(NumberPuzzleWindow* w, int k) {
        return &w->linkers[static_cast<std::size_t>(k)]->com->gameObject();
    }
    static engine::GameObject* Slot(NumberPuzzleWindow* w, int k) {
        return w->linkers[static_cast<std::size_t>(k)]->target.Get();
    }
    // Compares clips by identity, so it relies on the asset lookup handing out the same object
    // that the source is playing. A clip that did not load matches nothing and gives false.
    bool NumberPlaying(int n) {
        auto clip = AssetManager::LoadAsset<engine::AudioClip>("number/se/cn/" + std::to_string(n));
        for (auto* s : SoundManager::inst().EffectSources())
            if (s->isPlaying() && clip && s->clip() == clip) return true;
        return false;
    }
    static std::string Picture(toolkit::Texture* t) { return t && t->mainTexture() ? t->mainTexture()->name : ""; }
    void Place(NumberPuzzleWindow* w, int k) { DragCentreTo(Piece(w, k), At(Slot(w, k))); }
    void PlaceAll(NumberPuzzleWindow* w) {
        for (int k = 0; k < 4; ++k) Place(w, k);
    }
    // Numbers on the board's slots, and on its pieces.
    static std::multiset<int> Numbers(NumberPuzzleWindow* w) {
        // A multiset keeps duplicates: a board of 1, 1, 2, 3 would differ from the expected run,
        // where a plain set would hide the repeat as a missing number.
        std::multiset<int> n;
        for (auto& l : w->linkers) n.insert(l->num);
        return n;
    }
};

TEST_F(NumberPuzzleTest, TheFirstBoardHoldsOneToFourOnSlotsAndPieces) {
    NumberPuzzleWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(services->Count("banner-show"), 1);
    EXPECT_EQ(services->launches, std::vector<int>{11}) << "the launch is counted";
    ASSERT_EQ(w->linkers.size(), 4u);
    EXPECT_EQ(w->curLvl, 1);
    EXPECT_EQ(Numbers(w), (std::multiset<int>{1, 2, 3, 4}));
    // Sets of pointers: four entries in each prove that no two linkers share a piece or a slot.
    std::set<engine::GameObject*> pieces, slots;
    for (auto& l : w->linkers) {
        EXPECT_EQ(Picture(l->txt.Get()), "number/" + std::to_string(l->num));
        EXPECT_EQ(Picture(l->txt2.Get()), "number/" + std::to_string(l->num));
        pieces.insert(&l->com->gameObject());
        slots.insert(l->target.Get());
        EXPECT_TRUE(l->com->IsActive);
    }
    EXPECT_EQ(pieces.size(), 4u);
    EXPECT_EQ(slots.size(), 4u);
    EXPECT_FALSE(w->eff->activeSelf());
}

// Released at a distance from its slot: up to 100 it glides in and is fixed;
// farther it glides back to its start.
struct FitCase {
    float dx, dy;
    bool fits;
};
// NumberPuzzleTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class PuzzleFitTest : public NumberPuzzleTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(PuzzleFitTest, APieceFitsWithinOneHundredUnits) {
    NumberPuzzleWindow* w = Open();
    engine::GameObject* piece = Piece(w, 0);
    // Read before the drag, because a piece that misses must come back to exactly this place.
    const glm::vec3 start = piece->transform().localPosition();
    const glm::vec2 to = At(Slot(w, 0)) + glm::vec2(GetParam().dx, GetParam().dy);
    DragCentreTo(piece, to);
    DragLinker& l = *w->linkers[0];
    EXPECT_EQ(l.placed(), GetParam().fits);
    if (GetParam().fits) {
        // Checked with no extra wait, so the drag helper has to return only after the glide has
        // ended.
        EXPECT_NEAR(glm::distance(piece->transform().localPosition(), Slot(w, 0)->transform().localPosition()), 0, 0.01f);
        EXPECT_TRUE(NumberPlaying(l.num)) << "the number is spoken in Mandarin";
        EXPECT_FALSE(l.com->IsActive) << "a fixed piece no longer drags";
        EXPECT_EQ(w->curItemIndex, 1);
    } else {
        EXPECT_NEAR(glm::distance(piece->transform().localPosition(), start), 0, 0.01f) << "glided back";
        EXPECT_EQ(w->curItemIndex, 0);
    }
}

// The offset 60, 80 has length 100, from 3600 + 6400 = 10000, so it fits although its axes add up
// to 140: the straight-line distance counts. The pairs 100 and 101 pin the limit and show that 100
// itself is included.
INSTANTIATE_TEST_SUITE_P(Distances, PuzzleFitTest,
                         ::testing::Values(FitCase{0, 0, true}, FitCase{100, 0, true}, FitCase{0, -100, true},
                                           FitCase{60, 80, true}, FitCase{101, 0, false}, FitCase{0, 101, false}));

TEST_F(NumberPuzzleTest, AFixedPieceStaysAndAWrongSlotSendsThePieceBack) {
    NumberPuzzleWindow* w = Open();
    Place(w, 0);
    const glm::vec2 fixed = At(Piece(w, 0));
    // A drag of 250 is well past the fitting distance, so a piece that still followed the finger
    // would show it. The comparison is exact because a fixed piece must not move at all.
    DragCentreTo(Piece(w, 0), fixed + glm::vec2(0, -250));
    EXPECT_EQ(At(Piece(w, 0)), fixed);
    engine::GameObject* piece = Piece(w, 1);
    const glm::vec3 start = piece->transform().localPosition();
    // Dropped on the very centre of slot 2, so distance cannot be the reason for the refusal, only
    // the pairing.
    DragCentreTo(piece, At(Slot(w, 2)));
    EXPECT_NEAR(glm::distance(piece->transform().localPosition(), start), 0, 0.01f);
    EXPECT_FALSE(w->linkers[1]->placed());
}

TEST_F(NumberPuzzleTest, FourBoardsEndInTheResultWindowAndReplayBeginsAtOne) {
    UtilsRandom::Seed(7);
    NumberPuzzleWindow* w = Open();
    for (int board = 1; board <= 4; ++board) {
        // The same window object serves all four boards and is refilled in place.
        ASSERT_EQ(TopWindow<NumberPuzzleWindow>(), w);
        EXPECT_EQ(w->curLvl, board);
        auto n = Numbers(w);
        // The smallest number fixes the whole board, which is a run of four. A first number of 6
        // gives 6, 7, 8, 9, so no board goes above 9.
        const int first = *n.begin();
        if (board == 1) EXPECT_EQ(first, 1);
        EXPECT_GE(first, 1);
        EXPECT_LE(first, 6);
        EXPECT_EQ(n, (std::multiset<int>{first, first + 1, first + 2, first + 3}));
        for (int k = 0; k < 4; ++k) {
            // Read before the piece is placed: the fourth piece brings in the next board, after
            // which the same linker can hold another number.
            const int n = w->linkers[static_cast<std::size_t>(k)]->num;
            Place(w, k);
            // Left out for the fourth piece, since by then the index belongs to the next board.
            if (k < 3) EXPECT_EQ(w->curItemIndex, k + 1);
            if (board == 4 && k == 3) EXPECT_FALSE(NumberPlaying(n)) << "the last number of the game is not spoken";
            else EXPECT_TRUE(NumberPlaying(n)) << "board " << board << " piece " << k;
        }
    }
    EndWindow* end = TopWindow<EndWindow>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->sp_star->spriteName(), "RatingStars5");
    EXPECT_TRUE(EffectPlaying(40100111));
    Tap(&end->btn_again->gameObject());
    e.RunSeconds(0.3);
    // Replay reuses the window that lay under the result window instead of opening a new one.
    ASSERT_EQ(TopWindow<NumberPuzzleWindow>(), w);
    EXPECT_EQ(w->curLvl, 1);
    EXPECT_EQ(Numbers(w), (std::multiset<int>{1, 2, 3, 4}));
    for (auto& l : w->linkers) EXPECT_TRUE(l->com->IsActive) << "every piece free again";
}

TEST_F(NumberPuzzleTest, TapAPieceThenASlot) {
    NumberPuzzleWindow* w = Open();
    Tap(Piece(w, 2));
    EXPECT_EQ(w->taps().lifted(), Piece(w, 2));
    Tap(Slot(w, 1));  // the wrong slot: it goes there and comes back
    // Longer than the 0.6 given to a correct move below, because the piece travels out and back.
    e.RunSeconds(0.8);
    EXPECT_FALSE(w->linkers[2]->placed());
    // res->GetPos supplies the piece's home position, so the check does not need a position saved
    // before the taps.
    EXPECT_NEAR(glm::distance(Piece(w, 2)->transform().localPosition(), w->res->GetPos(w->linkers[2]->com.Get())), 0,
                0.01f);
    Tap(Piece(w, 2));
    Tap(Slot(w, 2));
    e.RunSeconds(0.6);
    EXPECT_TRUE(w->linkers[2]->placed());
    Tap(Slot(w, 3));  // nothing lifted: nothing happens
    e.RunSeconds(0.6);
    EXPECT_FALSE(w->linkers[3]->placed());
}

TEST_F(NumberPuzzleTest, TheCloseButtonLeavesAndTheFingerRemembersTheFirstPlacement) {
    NumberPuzzleWindow* w = Open();
    UICourse* c = UICourseManager::inst().Find(w);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->gameObject().activeInHierarchy());
    // Any piece will do; the last one shows that the pointing finger does not wait for the first.
    Place(w, 3);
    EXPECT_FALSE(c->gameObject().activeInHierarchy());
    // The handle turns false once the window is destroyed, while the raw pointer w would dangle.
    // After the tap on close only the handle is used.
    engine::Handle<NumberPuzzleWindow> old(w);
    Tap(&w->btnClose->gameObject());
    e.RunFrames(2);
    EXPECT_FALSE(old);
    EXPECT_GE(services->Count("banner-hide"), 1);
    e.RunSeconds(0.6);
    NumberPuzzleWindow* again = Open();
    ASSERT_NE(again, nullptr);
    UICourse* c2 = UICourseManager::inst().Find(again);
    // Either outcome is right on the second visit: no course made for the window, or one that
    // stays hidden.
    EXPECT_TRUE(!c2 || !c2->gameObject().activeInHierarchy());
}

}  // namespace
