/*
 * Checks the pair games from the inside out: first the deal of cards, then the rules for taps and
 * grades as plain calls, and last the real window, opened by launcher type and driven by mouse
 * events. Type 1 shows the faces and type 3 lays the cards face down, both in the same window
 * class. The window tests advance time themselves, so their waits have to respect the half-second
 * tap cool-down and, with hidden cards, the 0.8 second reveal. Tests that need an equal or unequal
 * pair search the board for it, because the deal is random.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/AudioSource.h"
#include "engine/Input.h"
#include "engine/Texture.h"
#include "games/fruit/pairs/PairsGames.h"
#include "games/fruit/pairs/PicDataManager.h"
#include "games/fruit/pairs/PicListItem.h"
#include "games/fruit/pairs/SameWindow.h"
#include "ShellFixture.h"
#include "shell/result/EndWindow.h"
#include "sound/SoundManager.h"
#include "toolkit/Texture.h"
#include "ui/components/list/CgListView.h"
#include "ui/overlay/MessageBoxManager.h"
#include "util/UtilsRandom.h"

namespace {

constexpr int kSame = static_cast<int>(PicData::GameType::Same);
constexpr int kMemory = static_cast<int>(PicData::GameType::Memory);
constexpr int kPic = static_cast<int>(PicData::PicType::Pic);

// --- the deal ---

struct DealCase {
    int gameType, picType, grad;
    int pairs;  // distinct pictures, each twice
    // Highest picId that may be dealt, with ids starting at 1. It has no effect where pairs is 0,
    // since the deal is then empty.
    int pool;
};

class Deals : public ::testing::TestWithParam<DealCase> {};

TEST_P(Deals, HoldEachPictureExactlyTwiceFromThePool) {
    const DealCase c = GetParam();
    UtilsRandom::Seed(7);
    for (int round = 0; round < 30; ++round) {
        auto deal = PicDataManager::inst().GetDatas(c.gameType, c.picType, c.grad);
        ASSERT_EQ(deal.size(), static_cast<std::size_t>(2 * c.pairs));
        std::map<int, int> count;
        for (const PicData& d : deal) {
            ++count[d.picId];
            EXPECT_GE(d.picId, 1);
            EXPECT_LE(d.picId, c.pool);
            EXPECT_EQ(static_cast<int>(d.gameType), c.gameType);
            EXPECT_EQ(static_cast<int>(d.picType), c.picType);
            EXPECT_EQ(d.assetId(), 30100000 + d.picId);
        }
        // The size of the map and the count of 2 per entry together rule out a picture dealt four
        // times in place of two different ones.
        EXPECT_EQ(count.size(), static_cast<std::size_t>(c.pairs));
        for (auto [id, n] : count) EXPECT_EQ(n, 2) << "picture " << id;
    }
}

// Grades count from 1 here and ask for three pairs each: grade 2 gives 6 and grade 3 gives 9.
// Grade 5 would ask for 15, but its pool holds 12 pictures, so 12 pairs are dealt. Grade 0 gives
// an empty deal.
INSTANTIATE_TEST_SUITE_P(Grades, Deals,
                         ::testing::Values(DealCase{kSame, kPic, 1, 3, 20}, DealCase{kSame, kPic, 2, 6, 20},
                                           DealCase{kMemory, kPic, 3, 9, 20}, DealCase{kMemory, 1, 3, 9, 40},
                                           DealCase{kMemory, 4, 5, 12, 12},   // a small pool caps the deal
                                           DealCase{kMemory, 2, 1, 0, 0},     // a kind without pictures
                                           DealCase{0, kPic, 1, 0, 0},        // not a pairs game
                                           DealCase{kSame, kPic, 0, 0, 20}));

TEST(PairsDeal, DrawsFromTheWholePoolInChangingOrder) {
    UtilsRandom::Seed(11);
    std::set<int> seen;
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 60; ++round) {
        std::vector<int> ids;
        for (const PicData& d : PicDataManager::inst().GetDatas(kSame, kPic, 1)) {
            seen.insert(d.picId);
            ids.push_back(d.picId);
        }
        orders.insert(ids);
    }
    EXPECT_EQ(seen.size(), 20u) << "every picture comes up sometimes";
    EXPECT_GT(orders.size(), 50u);
}

// --- the grades ---

TEST(PairsGrades, ThreeDealsOfThreeSixAndNinePairsThenTheResult) {
    PairsRules r;
    std::vector<std::int64_t> deals;
    int finishedAfter = 0;
    for (int deal = 0; deal < 3; ++deal) {
        // curGrad counts from 0, so grades 0, 1 and 2 give 3, 6 and 9 pairs. The order of calls
        // matters: NewDeal sets the number of pairs, ClearPair reports when the last one is gone,
        // and only then does GradeCleared move on.
        const int pairs = 3 * (r.curGrad + 1);
        r.NewDeal(pairs);
        for (int p = 1; p <= pairs; ++p) {
            bool cleared = false;
            const std::int64_t voice = r.ClearPair(p, cleared);
            EXPECT_EQ(voice, 40200000 + p) << "the pair's name";
            EXPECT_EQ(cleared, p == pairs);
            if (!cleared) continue;
            // The voice of the last pair is handed in and comes back as the sound to play while
            // the grade rises: 40200003 after three pairs, 40200006 after six. The last grade
            // returns the praise sound in its place.
            PairsRules::Progress progress = r.GradeCleared(voice);
            deals.push_back(progress.sound);
            if (progress.finished) finishedAfter = deal + 1;
        }
    }
    EXPECT_EQ(deals, (std::vector<std::int64_t>{40200003, 40200006, 40100111}))
        << "the last pair's name, then the praise at the end";
    EXPECT_EQ(finishedAfter, 3);
    r.Restart();
    EXPECT_EQ(r.curGrad, 0);
    EXPECT_EQ(r.curLvlNum, 0);
}

TEST(PairsGrades, TwoClearsPerGradeWhenTheTemplateAsksForThem) {
    PairsRules r;
    r.upLevelNum = 2;
    std::vector<int> grades;
    std::vector<bool> praise;
    for (int deal = 0; deal < 6; ++deal) {
        // With two clears per grade, the first clear keeps the grade and returns praise, the
        // second raises it and returns the sound passed in, here 1. The sixth clear has no grade
        // left to rise to, so the grade stays at 2 and praise comes again.
        PairsRules::Progress p = r.GradeCleared(1);
        grades.push_back(r.curGrad);
        praise.push_back(p.sound == PairsRules::kPraiseSound);
        if (p.finished) break;
    }
    EXPECT_EQ(grades, (std::vector<int>{0, 1, 1, 2, 2, 2}));
    EXPECT_EQ(praise, (std::vector<bool>{true, false, true, false, true, true}));
}

TEST(PairsTaps, FirstThenCheckAndTheSameCardDeselects) {
    PairsRules r;
    EXPECT_EQ(r.Tap(4), PairsRules::TapAction::First);
    EXPECT_EQ(r.prevIndex, 4);
    EXPECT_EQ(r.Tap(4), PairsRules::TapAction::Deselect);
    // Deselect does not empty prevIndex, so this tap is still checked against card 4. Resetting
    // prevIndex to -1 is left to whoever acts on the returned action; the window tests check that
    // it happens.
    EXPECT_EQ(r.Tap(2), PairsRules::TapAction::Check);
}

// --- the window, through the real input path ---

class PairsWindowTest : public shelltest::ShellTest {
protected:
    PairsWindowTest() { RegisterPairsGames(); }

    SameWindow* Open(int launcherType) {
        PlatformTool::JumpToGame(launcherType);
        e.RunFrames(2);
        return TopWindow<SameWindow>();
    }
    PicListItem* Card(SameWindow* w, int i) { return w->list->GetItem<PicListItem>(i); }
    int CardCount(SameWindow* w) { return w->list->Length(); }
    // Two indices with equal pictures, or with different ones.
    std::pair<int, int> Pair(SameWindow* w, bool equal) {
        // Takes the first match with a < b, so a card is never paired with itself. Cleared cards
        // stay in the list but are inactive, and skipping them keeps a cleared pair from being
        // found again.
        for (int a = 0; a < CardCount(w); ++a)
            for (int b = a + 1; b < CardCount(w); ++b) {
                PicListItem* x = Card(w, a);
                PicListItem* y = Card(w, b);
                if (!x->gameObject().activeSelf() || !y->gameObject().activeSelf()) continue;
                if ((x->pd.picId == y->pd.picId) == equal) return {a, b};
            }
        // A fatal ASSERT cannot be used in a function that returns a value, so the failure is
        // recorded, {0, 0} is returned and the calling test runs on.
        ADD_FAILURE() << "no such pair on the board";
        return {0, 0};
    }
    void TapCard(SameWindow* w, int i) { Tap(&Card(w, i)->gameObject()); }
    // BeselectedObj is the frame around a chosen card in the open game and the picture side in the
    // memory game, so one check serves both.
    bool FaceUp(SameWindow* w, int i) { return Card(w, i)->BeselectedObj->activeSelf(); }
    bool Playing(std::int64_t id) {
        auto clip = SoundManager::inst().VoiceForAssetId(id).sound;
        // Without this, a sound that was not found could match a source whose clip is null as
        // well.
        if (!clip) return false;
        for (auto* s : SoundManager::inst().EffectSources())
            if (s->isPlaying() && s->clip() == clip) return true;
        return false;
    }
    // Clears every pair of the deal on the board; memory waits out each reveal.
    // `settle`: seconds after the last pair's tap (memory adds the reveal).
    void ClearDeal(SameWindow* w, double settle = 0.55) {
        // The number of pairs is taken before the loop, because clearing the last pair can bring
        // the next deal and change CardCount: 6 cards give 3 passes even if the board holds 12 at
        // the end.
        const int pairs = CardCount(w) / 2;
        for (int p = 0; p < pairs; ++p) {
            auto [a, b] = Pair(w, true);
            TapCard(w, a);
            e.RunSeconds(0.55);
            TapCard(w, b);
            // The 0.9 outlasts the 0.8 second reveal. Between pairs another 0.55 gets past the tap
            // cool-down; after the last pair `settle` decides how far the change to the next deal
            // has run.
            e.RunSeconds((w->IsMemory() ? 0.9 : 0.0) + (p + 1 == pairs ? settle : 0.55));
        }
    }
};

TEST_F(PairsWindowTest, FindThePairOpensFaceUpAndCountsItsLaunch) {
    SameWindow* w = Open(1);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->IsMemory());
    ASSERT_EQ(CardCount(w), 6);
    for (int i = 0; i < 6; ++i) {
        PicListItem* c = Card(w, i);
        ASSERT_TRUE(c->icon->gameObject().activeSelf());
        ASSERT_NE(c->icon->mainTexture(), nullptr);
        EXPECT_EQ(c->icon->mainTexture()->name, "Texture/fruit/small/" + std::to_string(c->pd.picId));
        EXPECT_FALSE(c->icon2->gameObject().activeSelf());
        EXPECT_FALSE(FaceUp(w, i)) << "no frame before a tap";
    }
    EXPECT_EQ(w->title->text(), "找相同");
    EXPECT_EQ(services->launches, std::vector<int>{1});
    EXPECT_EQ(services->Count("banner-show"), 1);
    Tap(&w->closeBtn->gameObject());
    EXPECT_EQ(services->Count("banner-hide"), 1);
}

TEST_F(PairsWindowTest, FindThePairClearsAnEqualPairAndSaysItsName) {
    SameWindow* w = Open(1);
    auto [a, b] = Pair(w, true);
    const int pic = Card(w, a)->pd.picId;
    TapCard(w, a);
    EXPECT_TRUE(FaceUp(w, a)) << "the frame shows the chosen card";
    e.RunSeconds(0.55);
    TapCard(w, b);
    EXPECT_FALSE(Card(w, a)->gameObject().activeSelf());
    EXPECT_FALSE(Card(w, b)->gameObject().activeSelf());
    EXPECT_TRUE(Playing(40200000 + pic));
    EXPECT_EQ(w->twain, 1);
    EXPECT_EQ(w->prevIndex, -1);
}

TEST_F(PairsWindowTest, FindThePairLeavesAWrongPairAndDeselectsATwiceTappedCard) {
    SameWindow* w = Open(1);
    auto [a, b] = Pair(w, false);
    TapCard(w, a);
    e.RunSeconds(0.55);
    TapCard(w, b);
    EXPECT_TRUE(Card(w, a)->gameObject().activeSelf());
    EXPECT_TRUE(Card(w, b)->gameObject().activeSelf());
    EXPECT_FALSE(FaceUp(w, a));
    EXPECT_FALSE(FaceUp(w, b));
    for (auto* s : SoundManager::inst().EffectSources()) EXPECT_FALSE(s->isPlaying()) << "no sound for a wrong pair";
    EXPECT_EQ(w->prevIndex, -1);

    // The wait gets past the cool-down. With prevIndex back at -1, the next tap chooses the card
    // afresh and the one after it deselects.
    e.RunSeconds(0.55);
    TapCard(w, a);
    e.RunSeconds(0.55);
    TapCard(w, a);
    EXPECT_FALSE(FaceUp(w, a));
    EXPECT_EQ(w->prevIndex, -1);
}

TEST_F(PairsWindowTest, FindThePairGoesThroughThreeGradesToTheResultAndReplays) {
    SameWindow* w = Open(1);
    std::vector<int> deals{CardCount(w)};
    // The short settle stops soon after the last tap, when curGrad is already 1 and the tween is
    // still running. The further half second lets the next deal arrive before its cards are
    // counted.
    ClearDeal(w, 0.1);
    EXPECT_EQ(w->curGrad, 1);
    EXPECT_TRUE(w->tw->isPlaying()) << "the grade-cleared tween";
    e.RunSeconds(0.5);
    deals.push_back(CardCount(w));
    ClearDeal(w);
    deals.push_back(CardCount(w));
    ClearDeal(w);
    EXPECT_EQ(deals, (std::vector<int>{6, 12, 18}));
    EndWindow* end = TopWindow<EndWindow>();
    ASSERT_NE(end, nullptr) << "the result window after grade 2";
    EXPECT_EQ(end->sp_star->spriteName(), "RatingStars5");
    EXPECT_TRUE(Playing(40100111));
    for (int i = 0; i < CardCount(w); ++i) EXPECT_FALSE(Card(w, i)->gameObject().activeSelf()) << "the board stays cleared";

    e.RunSeconds(0.6);
    Tap(&end->btn_again->gameObject());
    // Replay goes back to the same window object, so its grade has to be reset and the cards
    // hidden by the last deal shown again.
    EXPECT_EQ(TopWindow<SameWindow>(), w);
    EXPECT_EQ(w->curGrad, 0);
    EXPECT_EQ(CardCount(w), 6) << "replay deals 3 pairs again";
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Card(w, i)->gameObject().activeSelf());
}

TEST_F(PairsWindowTest, ATapFasterThanTheCoolDownIsDropped) {
    SameWindow* w = Open(1);
    TapCard(w, 0);
    e.RunSeconds(0.1);
    TapCard(w, 0);  // within half a second: not a second tap
    EXPECT_TRUE(FaceUp(w, 0));
    EXPECT_EQ(w->prevIndex, 0);
    e.RunSeconds(0.5);
    TapCard(w, 0);
    EXPECT_FALSE(FaceUp(w, 0)) << "a real second tap deselects";
}

TEST_F(PairsWindowTest, MemoryCardsLieFaceDownWithTheirPictureOutOfSight) {
    SameWindow* w = Open(3);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsMemory());
    EXPECT_EQ(w->title->text(), "考记忆");
    for (int i = 0; i < CardCount(w); ++i) {
        PicListItem* c = Card(w, i);
        // activeInHierarchy also takes the parents into account: a picture whose own flag is on is
        // still hidden when an object above it is off.
        EXPECT_TRUE(c->icon2->gameObject().activeInHierarchy()) << "the back shows";
        EXPECT_FALSE(c->icon->gameObject().activeInHierarchy());
        EXPECT_FALSE(c->BeselectedTexture->gameObject().activeInHierarchy()) << "the face is hidden";
    }
}

TEST_F(PairsWindowTest, MemoryTurnsACardOverInTwoHalves) {
    SameWindow* w = Open(3);
    PicListItem* c = Card(w, 0);
    TapCard(w, 0);
    EXPECT_TRUE(c->IsTurning());
    // The turn narrows the card to its edge, swaps back and face there and widens it again. At
    // 0.15 second it is in the first half, at 0.45 the face is up, and by 0.75 it has ended at
    // full width.
    e.RunSeconds(0.15);
    EXPECT_LT(c->transform().localScale().x, 0.9f) << "narrowing";
    EXPECT_FALSE(FaceUp(w, 0)) << "the back until the edge";
    e.RunSeconds(0.3);
    EXPECT_TRUE(FaceUp(w, 0)) << "the face after the edge";
    e.RunSeconds(0.3);
    EXPECT_FALSE(c->IsTurning());
    EXPECT_FLOAT_EQ(c->transform().localScale().x, 1.0f);

    TapCard(w, 0);  // the same card again: it turns back
    e.RunSeconds(0.7);
    EXPECT_FALSE(FaceUp(w, 0));
    EXPECT_EQ(w->prevIndex, -1);
}

// A card held down gives way under the finger; let go, it turns over from
// there, narrowing steadily rather than springing back to full size first.
TEST_F(PairsWindowTest, AHeldMemoryCardTurnsFromWhereItGaveWay) {
    SameWindow* w = Open(3);
    PicListItem* c = Card(w, 0);
    e.RunFrames(1);
    auto at = toolkit::ScreenCenterOf(c->gameObject());
    ASSERT_TRUE(at.has_value());
    auto push = [&](Uint32 type) {
        engine::PushMouseEvent(type, static_cast<int>(at->x), static_cast<int>(at->y));
    };
    push(SDL_MOUSEMOTION);
    push(SDL_MOUSEBUTTONDOWN);
    e.RunSeconds(0.3);
    EXPECT_LT(c->transform().localScale().x, 0.97f) << "pressed";
    push(SDL_MOUSEBUTTONUP);
    e.RunFrames(1);
    ASSERT_TRUE(c->IsTurning());
    // The starting width is taken after the release. A turn that first reset the scale to 1 would
    // make a following frame wider and fail the comparison.
    float last = c->transform().localScale().x;
    for (int frame = 1; frame <= 4; ++frame) {
        e.RunFrames(1);
        const float x = c->transform().localScale().x;
        EXPECT_LT(x, last) << "frame " << frame << " of the turn";
        last = x;
    }
    e.RunSeconds(1);
    EXPECT_TRUE(FaceUp(w, 0));
    EXPECT_NEAR(c->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(c->transform().localScale().y, 1.0f, 1e-4f) << "back to its full size";
}

TEST_F(PairsWindowTest, MemoryRevealsForPointEightSecondsWithTapsBlocked) {
    SameWindow* w = Open(3);
    auto [a, b] = Pair(w, false);
    int third = 0;
    while (third == a || third == b) ++third;
    TapCard(w, a);
    e.RunSeconds(0.55);
    TapCard(w, b);
    EXPECT_TRUE(w->IsRevealing());
    EXPECT_TRUE(w->unSelecteFg->activeSelf());
    // Counted from the second tap, the third card is tapped at 0.3 second and checked at 0.5, both
    // within the 0.8 second reveal. By 1.5 the reveal is over and the unequal pair has turned
    // back.
    e.RunSeconds(0.3);
    TapCard(w, third);
    e.RunSeconds(0.2);
    EXPECT_FALSE(FaceUp(w, third)) << "a third card cannot turn during the reveal";
    EXPECT_FALSE(Card(w, third)->IsTurning());
    EXPECT_TRUE(FaceUp(w, a));
    EXPECT_TRUE(FaceUp(w, b));
    e.RunSeconds(1.0);
    EXPECT_FALSE(w->IsRevealing());
    EXPECT_FALSE(w->unSelecteFg->activeSelf());
    EXPECT_FALSE(FaceUp(w, a)) << "an unequal pair turns back";
    EXPECT_FALSE(FaceUp(w, b));
    EXPECT_TRUE(Card(w, a)->gameObject().activeSelf());
}

TEST_F(PairsWindowTest, MemoryClearsAnEqualPairAfterTheReveal) {
    SameWindow* w = Open(3);
    auto [a, b] = Pair(w, true);
    const int pic = Card(w, a)->pd.picId;
    TapCard(w, a);
    e.RunSeconds(0.55);
    TapCard(w, b);
    e.RunSeconds(0.5);
    EXPECT_TRUE(Card(w, a)->gameObject().activeSelf()) << "both stay up during the reveal";
    e.RunSeconds(0.5);
    EXPECT_FALSE(Card(w, a)->gameObject().activeSelf());
    EXPECT_FALSE(Card(w, b)->gameObject().activeSelf());
    EXPECT_TRUE(Playing(40200000 + pic));
}

TEST_F(PairsWindowTest, MemoryGoesToTheResultWindow) {
    SameWindow* w = Open(3);
    ClearDeal(w);
    ClearDeal(w);
    ASSERT_EQ(CardCount(w), 18);
    // Eighteen cards for small fingers, all on the 1280 x 720 screen at once.
    for (int i = 0; i < 18; ++i) {
        // In this rectangle x and y are the upper left corner, z the width and w the height, so x
        // + z is the right edge and y + w the lower one.
        auto r = toolkit::ScreenRectOf(Card(w, i)->gameObject());
        ASSERT_TRUE(r);
        EXPECT_GE(r->z, 96.0f) << "card " << i;
        EXPECT_GE(r->w, 96.0f) << "card " << i;
        EXPECT_GE(r->x, 0.0f);
        EXPECT_GE(r->y, 130.0f) << "below the title";
        EXPECT_LE(r->x + r->z, 1280.0f);
        EXPECT_LE(r->y + r->w, 720.0f);
    }
    ClearDeal(w);
    EXPECT_NE(TopWindow<EndWindow>(), nullptr);
}

int FaceUpCount(SameWindow* w) {
    int n = 0;
    for (int i = 0; i < w->list->Length(); ++i) n += w->list->GetItem<PicListItem>(i)->BeselectedObj->activeSelf();
    return n;
}

TEST_F(PairsWindowTest, TwoCardsInOneFrameAndTheBackKeyLeaveNoCardUp) {
    SameWindow* w = Open(3);
    // Two taps within one frame: the input takes one of them, as one finger would.
    for (int i : {0, 1}) {
        auto p = toolkit::ScreenCenterOf(Card(w, i)->gameObject());
        ASSERT_TRUE(p);
        engine::PushMouseEvent(SDL_MOUSEMOTION, static_cast<int>(p->x), static_cast<int>(p->y));
        engine::PushMouseEvent(SDL_MOUSEBUTTONDOWN, static_cast<int>(p->x), static_cast<int>(p->y));
        engine::PushMouseEvent(SDL_MOUSEBUTTONUP, static_cast<int>(p->x), static_cast<int>(p->y));
    }
    e.RunSeconds(1);
    EXPECT_LE(FaceUpCount(w), 1);
    // Which of the two taps wins is left open, but the board and prevIndex have to agree: no card
    // up with -1, otherwise exactly one.
    EXPECT_EQ(FaceUpCount(w), w->prevIndex == -1 ? 0 : 1) << "a card is up only as the first of a pair";
    if (w->prevIndex == -1) {
        TapCard(w, 0);
        e.RunSeconds(0.7);
    }
    const int first = w->prevIndex;
    // The second card must show another picture: an equal pair would be cleared after the reveal,
    // and the test would not see cards turning back.
    int second = 0;
    while (second == first || Card(w, second)->pd.picId == Card(w, first)->pd.picId) ++second;
    TapCard(w, second);
    ASSERT_TRUE(w->IsRevealing());
    Key(engine::KeyCode::Escape);  // the exit question during the reveal
    ASSERT_NE(MessageBoxManager::inst().CurrentMsgBox(), nullptr);
    // Two seconds cover the reveal and the turn back. Both have to go on while the message box is
    // open, or the pair would stay face up.
    e.RunSeconds(2);
    for (int i = 0; i < CardCount(w); ++i) {
        EXPECT_FALSE(FaceUp(w, i)) << "card " << i;
        EXPECT_FALSE(Card(w, i)->IsTurning()) << "card " << i;
    }
    EXPECT_FALSE(w->IsRevealing());
    EXPECT_EQ(w->prevIndex, -1);
}

}  // namespace
