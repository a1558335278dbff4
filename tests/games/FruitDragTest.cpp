// Fruit dragging played through the real input path.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "DragGameFixture.h"
#include "data/tables/TablePlaneAsset.h"
#include "engine/PrefsStore.h"
#include "support/TempDir.h"
#include "games/fruit/drag/FruitDragGame.h"
#include "games/fruit/drag/FruitDragWindow.h"
#include "guide/DragGuide.h"
#include "guide/UICourseManager.h"
#include "shell/result/EndWindow.h"
#include "toolkit/Sprite.h"

namespace {

// Fruits are found by their place in the deal and silhouettes by typeInt, because the silhouettes
// stand in shuffled rows.
class FruitDragTest : public dragtest::DragGameTest {
protected:
    FruitDragTest() { RegisterFruitDragGame(); }
    // Opens the game through the launcher and runs two frames before the window is handed out. The
    // result is null when another window is on top.
    FruitDragWindow* Open() {
        PlatformTool::JumpToGame(static_cast<int>(PlatformTool::GameType::TuoShuiGuo));
        e.RunFrames(2);
        return TopWindow<FruitDragWindow>();
    }
    // The index is the deal order, 0 to 2 on a full board. The pointer is good only for the
    // current board; fetch it again after a new deal.
    static DragDrogItem* Fruit(FruitDragWindow* w, int i) { return w->dragLists[static_cast<std::size_t>(i)].Get(); }
    // The silhouette of fruit i.
    static DragDrogItem* ShadowOf(FruitDragWindow* w, int i) {
        // Fruit and silhouette of a pair share their typeInt, and the three fruits of a board
        // differ, so the first match is the only one. Null means that the board has no such
        // silhouette.
        for (auto& h : w->dropLists)
            if (h->data->typeInt == Fruit(w, i)->data->typeInt) return h.Get();
        return nullptr;
    }
    // A silhouette of another fruit than fruit i.
    static DragDrogItem* OtherShadow(FruitDragWindow* w, int i) {
        for (auto& h : w->dropLists)
            if (h->data->typeInt != Fruit(w, i)->data->typeInt) return h.Get();
        return nullptr;
    }
    // Both centres are screen positions read before the drag begins, so a fruit lying anywhere on
    // the board can be placed, even after an earlier miss. DragCentreTo also runs 0.4 seconds for
    // the glide, so the placement has taken effect on return.
    void Place(FruitDragWindow* w, int i) { DragCentreTo(&Fruit(w, i)->gameObject(), At(&ShadowOf(w, i)->gameObject())); }
    UICourse* Course(FruitDragWindow* w) { return UICourseManager::inst().Find(w); }
    // A window may have no course, so null counts as not shown. The finger also has to be active
    // in the hierarchy and be of the drag kind.
    bool FingerShown(FruitDragWindow* w) {
        UICourse* c = Course(w);
        return c && c->gameObject().activeInHierarchy() && c->type() == UICourse::CourseType::Drag;
    }
};

TEST_F(FruitDragTest, ABoardShowsThreeDifferentFruitsBesideTheirDarkSilhouettes) {
    FruitDragWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(services->Count("banner-show"), 1);
    EXPECT_EQ(services->launches, std::vector<int>{2}) << "the launch is counted";
    ASSERT_EQ(w->dragLists.size(), 3u);
    ASSERT_EQ(w->dropLists.size(), 3u);
    // Sets drop duplicates, so a size of 3 proves three different fruits. The rows go into
    // multisets, which ignore the shuffled order but would still show two silhouettes on one row.
    std::set<int> fruits, shadows;
    std::multiset<float> fruitRows, shadowRows;
    for (int i = 0; i < 3; ++i) {
        DragDrogItem* f = Fruit(w, i);
        DragDrogItem* s = w->dropLists[static_cast<std::size_t>(i)].Get();
        fruits.insert(f->data->typeInt);
        shadows.insert(s->data->typeInt);
        // Gives -110, 40 and 190 for fruits 0, 1 and 2.
        EXPECT_EQ(f->transform().localPosition().y, -110.0f + 150.0f * static_cast<float>(i)) << "fruits in deal order";
        shadowRows.insert(s->transform().localPosition().y);
        EXPECT_EQ(f->texture->color(), glm::vec4(1, 1, 1, 1));
        EXPECT_EQ(s->texture->color(), glm::vec4(0.2f, 0.2f, 0.2f, 1)) << "the same picture, drawn dark";
        ASSERT_NE(f->texture->mainTexture(), nullptr);
        EXPECT_EQ(ShadowOf(w, i)->texture->mainTexture(), f->texture->mainTexture());
        // Three layers are used: silhouettes at 10, a placed fruit at 11 and a loose fruit at 12.
        // A fruit that can still be dragged is therefore drawn over the placed ones.
        EXPECT_EQ(f->texture->depth(), 12);
        EXPECT_EQ(s->texture->depth(), 10);
        EXPECT_EQ(f->texture->width(), 150);
        EXPECT_EQ(f->gameObject().name(), std::to_string(f->data->assetId));
    }
    EXPECT_EQ(fruits.size(), 3u) << "three different fruits";
    EXPECT_EQ(fruits, shadows);
    EXPECT_EQ(shadowRows, (std::multiset<float>{-110, 40, 190}));
}

// Released at a distance from its own silhouette: under 50 it glides onto
// it and stays; at 50 or more it stays where it was released.
struct SnapCase {
    // Offset along y from the centre of the silhouette; a negative value releases on the other
    // side of it.
    float distance;
    bool snaps;
};
class FruitSnapTest : public FruitDragTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(FruitSnapTest, AFruitSnapsOnlyUnderFiftyUnits) {
    FruitDragWindow* w = Open();
    DragDrogItem* fruit = Fruit(w, 0);
    DragDrogItem* shadow = ShadowOf(w, 0);
    // The offset is added in screen pixels while the rule measures board units, so the cases hold
    // only as long as one pixel equals one unit in the test window.
    const glm::vec2 target = At(&shadow->gameObject()) + glm::vec2(0, GetParam().distance);
    DragCentreTo(&fruit->gameObject(), target);
    EXPECT_EQ(shadow->data->isFull, GetParam().snaps);
    // A snapped fruit has its follow switched off, which is what keeps it from being dragged away
    // again.
    EXPECT_EQ(fruit->follow()->IsActive, !GetParam().snaps);
    // PositionIn gives the silhouette's place in the coordinates of the fruit's localPosition, so
    // the two can be compared directly.
    const float left = glm::distance(shadow->PositionIn(*fruit), fruit->transform().localPosition());
    if (GetParam().snaps) {
        EXPECT_NEAR(left, 0, 0.01f) << "glided onto the silhouette";
        EXPECT_EQ(fruit->texture->depth(), 11);
        EXPECT_TRUE(EffectPlaying(40200000 + fruit->data->typeInt)) << "the fruit's name is spoken";
    } else {
        EXPECT_NEAR(left, GetParam().distance, 0.01f) << "stays where it was released";
    }
}

// 49 and 50 pin the limit from both sides: the comparison is strict, so a release at exactly 50
// does not snap.
INSTANTIATE_TEST_SUITE_P(Distances, FruitSnapTest,
                         ::testing::Values(SnapCase{0, true}, SnapCase{49, true}, SnapCase{-49, true},
                                           SnapCase{50, false}, SnapCase{120, false}));

// A miss must leave both sides usable: the wrong silhouette stays empty and the fruit keeps
// following the pointer, so the second drag can start from where the first one ended.
TEST_F(FruitDragTest, OnAnotherFruitsSilhouetteItStaysAndCanBeDraggedAgain) {
    FruitDragWindow* w = Open();
    DragDrogItem* fruit = Fruit(w, 0);
    DragDrogItem* wrong = OtherShadow(w, 0);
    const glm::vec2 wrongAt = At(&wrong->gameObject());
    DragCentreTo(&fruit->gameObject(), wrongAt);
    EXPECT_FALSE(wrong->data->isFull);
    EXPECT_EQ(At(&fruit->gameObject()), wrongAt) << "stays where it was dropped";
    Place(w, 0);
    EXPECT_TRUE(ShadowOf(w, 0)->data->isFull) << "and can be dragged again";
}

TEST_F(FruitDragTest, APlacedFruitCannotBeDraggedAgain) {
    FruitDragWindow* w = Open();
    Place(w, 0);
    DragDrogItem* fruit = Fruit(w, 0);
    const glm::vec2 placed = At(&fruit->gameObject());
    // The same gesture that moves a loose fruit, aimed 300 pixels to the left; the centre must not
    // change at all.
    DragCentreTo(&fruit->gameObject(), placed + glm::vec2(-300, 0));
    EXPECT_EQ(At(&fruit->gameObject()), placed);
}

// Plays 24 placements to the result window, replays from there in the same window, and plays
// another 24 to leave through the return button.
TEST_F(FruitDragTest, EightBoardsEndInTheResultWindowAndReplayStartsAgain) {
    FruitDragWindow* w = Open();
    engine::Handle<FruitDragWindow> game(w);
    for (int board = 0; board < 8; ++board) {
        ASSERT_EQ(TopWindow<FruitDragWindow>(), w) << "board " << board;
        EXPECT_EQ(w->curTimes, board);
        std::set<int> before;
        for (auto& h : w->dragLists) before.insert(h->data->typeInt);
        EXPECT_EQ(before.size(), 3u);
        // Read before anything is placed: the third placement deals the next board, and Fruit(w,
        // 2) then names a new fruit.
        const int lastFruit = Fruit(w, 2)->data->typeInt;
        for (int i = 0; i < 3; ++i) Place(w, i);
        // Boards 0 to 6 are followed by a fresh one. After board 7, the eighth, no board is dealt
        // and the result window opens instead.
        if (board < 7) {
            EXPECT_EQ(w->curTimes, board + 1);
            // Either sign is enough, since the animation may already have run to its end during
            // the 0.4 seconds that Place waits.
            EXPECT_TRUE(w->tw->isPlaying() || w->tw->tweenFactor() > 0) << "the board-cleared animation plays";
            EXPECT_TRUE(EffectPlaying(40200000 + lastFruit)) << "the last fruit's name";
            for (auto& h : w->dropLists) EXPECT_FALSE(h->data->isFull) << "a fresh board";
        }
    }
    EndWindow* end = TopWindow<EndWindow>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->sp_star->spriteName(), "RatingStars5");
    EXPECT_TRUE(EffectPlaying(40100111)) << "the spoken praise";
    Tap(&end->btn_again->gameObject());
    e.RunSeconds(0.3);
    ASSERT_EQ(TopWindow<FruitDragWindow>(), w);
    // Replay keeps the window and sets only its state back, so w is still valid here.
    EXPECT_EQ(w->curTimes, 0);
    for (auto& h : w->dropLists) EXPECT_FALSE(h->data->isFull);
    // Return: the game closes.
    for (int i = 0; i < 3; ++i) Place(w, i);
    // Together with the three placements above this makes eight boards again.
    for (int board = 1; board < 8; ++board)
        for (int i = 0; i < 3; ++i) Place(w, i);
    ASSERT_NE(TopWindow<EndWindow>(), nullptr);
    Tap(&TopWindow<EndWindow>()->btn_return->gameObject());
    e.RunFrames(2);
    // Checked through the handle, because w points to a destroyed window by now.
    EXPECT_FALSE(game) << "return destroys the game";
    EXPECT_GE(services->Count("banner-hide"), 1);
}

// The second way to play: the first tap lifts a fruit, the second names the silhouette it glides
// to. The result must match a drag, for a fit as well as for a miss.
TEST_F(FruitDragTest, TapAFruitThenItsSilhouette) {
    FruitDragWindow* w = Open();
    DragDrogItem* fruit = Fruit(w, 1);
    Tap(&fruit->gameObject());
    EXPECT_EQ(w->taps().lifted(), &fruit->gameObject());
    Tap(&ShadowOf(w, 1)->gameObject());
    e.RunSeconds(0.6);
    EXPECT_TRUE(ShadowOf(w, 1)->data->isFull);
    EXPECT_FALSE(fruit->follow()->IsActive);
    EXPECT_EQ(fruit->transform().localScale(), glm::vec3(1)) << "put down when it moves";
    // Another fruit tapped onto a wrong silhouette glides there and stays.
    DragDrogItem* other = Fruit(w, 0);
    DragDrogItem* wrong = nullptr;
    // Fruit 1 is placed by now, and the silhouette of fruit 0 is excluded by its typeInt, so just
    // the one of fruit 2 is left.
    for (auto& h : w->dropLists)
        if (!h->data->isFull && h->data->typeInt != other->data->typeInt) wrong = h.Get();
    ASSERT_NE(wrong, nullptr);
    e.RunSeconds(0.6);
    Tap(&other->gameObject());
    Tap(&wrong->gameObject());
    e.RunSeconds(0.6);
    EXPECT_FALSE(wrong->data->isFull);
    EXPECT_EQ(At(&other->gameObject()), At(&wrong->gameObject()));
    EXPECT_TRUE(other->follow()->IsActive);
}

// The button is still held when the key is pressed. The fruit has to glide home, and the later
// moves and the release of the same touch must not pick it up again.
TEST_F(FruitDragTest, TheBackKeyInTheMiddleOfADragSendsTheFruitBack) {
    FruitDragWindow* w = Open();
    DragDrogItem* fruit = Fruit(w, 0);
    const glm::vec2 start = At(&fruit->gameObject());
    Down(start);
    // The first step of 20 pixels gets the drag going; the next one carries the fruit away from
    // its start.
    MoveTo(start + glm::vec2(20, 0));
    MoveTo(start + glm::vec2(200, -40));
    Escape();
    e.RunSeconds(0.4);
    EXPECT_EQ(At(&fruit->gameObject()), start);
    MoveTo(start + glm::vec2(300, 0));
    Up(start + glm::vec2(300, 0));
    EXPECT_EQ(At(&fruit->gameObject()), start) << "the rest of the touch moves nothing";
}

TEST_F(FruitDragTest, TheFingerShowsUntilTheFirstFitAndNeverAgain) {
    FruitDragWindow* w = Open();
    ASSERT_TRUE(FingerShown(w));
    UICourse* c = Course(w);
    EXPECT_EQ(c->gameObject().parent(), &w->gameObject()) << "the overlay lives in the window";
    EXPECT_EQ(c->curTrigger.Get(), &Fruit(w, 0)->gameObject()) << "the finger shows the first fruit";
    EXPECT_GT(c->panel->depth(), w->depth()) << "drawn over the board, in the window's range";
    // It repeats while nothing is placed, even after a miss.
    DragCentreTo(&Fruit(w, 0)->gameObject(), At(&OtherShadow(w, 0)->gameObject()));
    // Waits long enough to tell a finger that keeps repeating from one that has been shown a
    // single time.
    e.RunSeconds(4);
    EXPECT_TRUE(FingerShown(w));
    Place(w, 1);
    EXPECT_FALSE(FingerShown(w));
    // The first fit is stored in the preferences under the key for game 2. That stored 1, not the
    // state of the window, keeps the finger away after the game is closed and opened again.
    EXPECT_EQ(e.engine().prefs().GetInt(DragGuide::PrefsKey(2), 0), 1);
    Tap(&w->closeBtn->gameObject());
    e.RunSeconds(0.6);
    FruitDragWindow* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(FingerShown(again));
}

TEST_F(FruitDragTest, ATableOfTwoRecordsIsSaidOnceAndTwoFruitsAreShown) {
    // A reference to the live table, which other tests in the process share. The copy made next is
    // put back at the end.
    auto& rows = TablePlaneAsset::Inst().AllDataCsBases();
    auto saved = rows;
    while (rows.size() > 2) rows.erase(rows.begin()->first);
    shelltest::LogLines log;
    FruitDragWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->dragLists.size(), 2u);
    // The capture starts before the game opens, because the short table is reported during
    // opening.
    EXPECT_EQ(log.Errors(), 1);
    rows = saved;
}

}  // namespace

namespace {

// A copy of the resources root without the picture of fruit 1.
class FruitDragMissingPictureTest : public ::testing::Test {
protected:
    FruitDragMissingPictureTest() {
        namespace fs = std::filesystem;
        fs::copy(ACORN_TEST_RESOURCES_DIR, root.path(), fs::copy_options::recursive);
        // Removed before the engine starts, so the picture is absent from the first load on.
        fs::remove(root / "Texture/fruit/small/1.png");
        engine::EngineOptions o;
        o.headless = true;
        o.virtualTime = true;
        o.dataDir = data.path();
        o.resourcesDir = root.path();
        engine = std::make_unique<engine::Engine>(o);
        engine->Start();
    }
    // The engine is declared last and so destroyed first, while its two directories still exist.
    testsupport::TempDir root{"acorn-res-copy"}, data{"acorn-data"};
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(FruitDragMissingPictureTest, AMissingPictureIsSaidOnceAndTheBoardStillPlays) {
    engine::Log::SetStderrEnabled(false);
    RegisterFruitDragGame();
    engine->world().RegisterScene("Start", [](engine::World& w) {
        w.CreateGameObject("GamePlatform")->AddComponent<GamePlatform>();
    });
    engine->world().RegisterScene("Main", [](engine::World&) {});
    engine->world().LoadScene("Start");
    engine->RunFrames(25);
    auto& rows = TablePlaneAsset::Inst().AllDataCsBases();
    auto saved = rows;
    // The keys are gathered first, since erasing a row inside a loop over the same table would
    // invalidate the iterator.
    std::vector<std::string> keys;
    for (auto& [key, row] : rows) keys.push_back(key);
    // With exactly three rows left, each board has to deal all of them, so fruit 1 is on every
    // board.
    for (std::size_t i = 3; i < keys.size(); ++i) rows.erase(keys[i]);  // fruits 1, 2 and 3: fruit 1 is dealt
    shelltest::LogLines log;
    PlatformTool::JumpToGame(2);
    auto* w = dynamic_cast<FruitDragWindow*>(WindowManager::inst().top());
    ASSERT_NE(w, nullptr);
    // Three boards ask for the missing picture again and again, for the fruit and for its
    // silhouette, yet one error line is expected.
    for (int board = 0; board < 3; ++board) {
        // Gives a new board time to settle before its fruits are sent off.
        engine->RunFrames(40);
        ASSERT_EQ(w->dragLists.size(), 3u);
        for (auto& f : w->dragLists) {
            DragDrogItem* s = nullptr;
            for (auto& d : w->dropLists)
                if (d->data->typeInt == f->data->typeInt) s = d.Get();
            f->FullTo(s);  // the glide itself, not the input, is what this test is about
        }
        // The three glides were started without a frame in between; they end here, and the next
        // board can follow.
        engine->RunFrames(20);
    }
    EXPECT_EQ(w->curTimes, 3) << "the boards go on";
    EXPECT_EQ(log.Errors(), 1) << "one line for the missing picture";
    rows = saved;
    engine::Log::SetStderrEnabled(true);
}

}  // namespace
