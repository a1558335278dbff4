/*
 * Checks the windows that follow a finished game: the result window with its stars, video, again
 * and return buttons, and the simpler continue and waiting windows. A test opens a small game
 * window above the menu and hands it to the result window with SetDataAndShow, then taps a button.
 * What happened is read from the window stack, from the replay counter and from the stored number
 * of closed windows. Replaying depends on a handler registered for the game's window type.
 */
#include <gtest/gtest.h>

#include "engine/PrefsStore.h"
#include "shell/result/CommonNextWindow.h"
#include "shell/result/EndWindow.h"
#include "shell/result/WaitingWindow.h"
#include "ShellFixture.h"
#include "toolkit/Sprite.h"
#include "ui/overlay/MessageBoxManager.h"

namespace {

// A finished game: counts how often it is played again.
class ReplayableWindow : public Window {
public:
    int replays = 0;
};
// A game with no replay handler, so "again" has nothing to call and just closes the result.
class OtherWindow : public Window {};

class ResultWindowTest : public shelltest::ShellTest {
protected:
    ResultWindowTest() {
        // The handler is chosen by window type and receives the window already cast to it.
        EndWindow::RegisterReplay<ReplayableWindow>([](ReplayableWindow& w) { ++w.replays; });
    }
    // Opens a window of type T on top of the stack. The pointer does not keep it alive: closing
    // the window destroys it, so a test that closes the game must not use the pointer afterwards.
    template <class T>
    T* OpenGame() {
        auto* go = world().CreateGameObject("game");
        go->AddComponent<toolkit::Panel>();
        T* w = go->AddComponent<T>();
        w->show();
        return w;
    }
    // The number of closed windows as stored in the preferences, 0 if none is stored. Tests
    // compare it before and after a tap: "again" closes one window, "return" closes two.
    int Closes() { return e.engine().prefs().GetInt(WindowManager::PLAY_GAME_TIME_KEY, 0); }
};

TEST_F(ResultWindowTest, ShowsFiveStarsAndNoVideoButtonWithoutAVideo) {
    auto* game = OpenGame<ReplayableWindow>();
    EndWindow* end = EndWindow::inst();
    ASSERT_NE(end, nullptr);
    end->SetDataAndShow(game, 5);
    EXPECT_EQ(WindowManager::inst().top(), end);
    EXPECT_EQ(end->CurWin.Get(), game);
    ASSERT_NE(end->sp_star.Get(), nullptr);
    // The rating becomes the end of the sprite name: 5 gives "RatingStars5", and 3 gives
    // "RatingStars3" further down.
    EXPECT_EQ(end->sp_star->spriteName(), "RatingStars5");
    ASSERT_NE(end->btn_ad.Get(), nullptr);
    EXPECT_FALSE(end->btn_ad->gameObject().activeSelf());
    // Without the video button this object is moved down by 45; with it, the object stays at the
    // origin.
    EXPECT_EQ(end->go_nizhenban->transform().localPosition(), glm::vec3(0, -45, 0));
}

TEST_F(ResultWindowTest, AReadyVideoShowsItsButtonAndAFailedOneSaysSo) {
    // Must be set before SetDataAndShow, which decides whether the button appears.
    services->videoReady = true;
    auto* game = OpenGame<ReplayableWindow>();
    EndWindow* end = EndWindow::inst();
    end->SetDataAndShow(game, 5);
    EXPECT_TRUE(end->btn_ad->gameObject().activeSelf());
    EXPECT_EQ(end->go_nizhenban->transform().localPosition(), glm::vec3(0));

    Tap(&end->btn_ad->gameObject());
    EXPECT_EQ(services->Count("video"), 1);
    bool toast = false;
    // Looks through all message boxes in the world. The text is read just for boxes without
    // buttons, as the type is tested first.
    for (auto* box : world().FindObjectsOfType<CgMessagerBox>())
        toast |= box->type == CgMessagerBox::MsgType::NoBtn && box->ContentNoBtn->text() == "暂时没有可用视频";
    EXPECT_TRUE(toast);
    EXPECT_EQ(EndWindow::inst(), end) << "the result window stays open";
    e.RunSeconds(1.5);
    EXPECT_TRUE(world().FindObjectsOfType<CgMessagerBox>().empty()) << "the toast goes after a second";
}

TEST_F(ResultWindowTest, AgainClosesTheResultAndReplaysTheGame) {
    auto* game = OpenGame<ReplayableWindow>();
    EndWindow::inst()->SetDataAndShow(game, 5);
    const int before = Closes();
    Tap(&EndWindow::inst()->btn_again->gameObject());
    EXPECT_EQ(game->replays, 1);
    EXPECT_EQ(WindowManager::inst().top(), game);
    EXPECT_EQ(Closes(), before + 1);
}

TEST_F(ResultWindowTest, ReturnClosesTheResultAndTheGame) {
    auto* game = OpenGame<ReplayableWindow>();
    // The handle turns false once the window is destroyed, which a raw pointer could not show.
    engine::Handle<Window> h(game);
    EndWindow::inst()->SetDataAndShow(game, 5);
    const int before = Closes();
    Tap(&EndWindow::inst()->btn_return->gameObject());
    EXPECT_FALSE(h) << "the game window is destroyed";
    EXPECT_EQ(WindowManager::inst().windows().size(), 1u) << "only the menu is left";
    EXPECT_EQ(Closes(), before + 2);
}

TEST_F(ResultWindowTest, AGameWithoutReplayOrAlreadyGoneIsOnlyClosedOver) {
    auto* other = OpenGame<OtherWindow>();
    EndWindow::inst()->SetDataAndShow(other, 5);
    Tap(&EndWindow::inst()->btn_again->gameObject());
    EXPECT_EQ(WindowManager::inst().top(), other);

    auto* game = OpenGame<ReplayableWindow>();
    EndWindow::inst()->SetDataAndShow(game, 5);
    // The game closes before its result does. After a frame it is gone, so "again" finds no game
    // to replay and uncovers the window opened in the first half.
    game->hide();
    e.RunFrames(1);
    Tap(&EndWindow::inst()->btn_again->gameObject());
    EXPECT_EQ(WindowManager::inst().top(), other);
}

TEST_F(ResultWindowTest, ASecondResultMovesTheFirstToTheTopAndTakesTheNewGame) {
    auto* first = OpenGame<ReplayableWindow>();
    EndWindow* end = EndWindow::inst();
    end->SetDataAndShow(first, 5);
    auto* second = OpenGame<ReplayableWindow>();
    // The first result is still open, so inst() gives the same window, which takes the new game
    // and rating and rises above it.
    EndWindow::inst()->SetDataAndShow(second, 3);
    EXPECT_EQ(EndWindow::inst(), end);
    EXPECT_EQ(WindowManager::inst().top(), end);
    EXPECT_EQ(end->CurWin.Get(), second);
    EXPECT_EQ(end->sp_star->spriteName(), "RatingStars3");
}

TEST_F(ResultWindowTest, TheContinueWindowRunsItsActionOnceAndCloses) {
    CommonNextWindow* next = CommonNextWindow::inst();
    ASSERT_NE(next, nullptr);
    int runs = 0;
    next->SetDataAndShow([&] { ++runs; });
    ASSERT_NE(next->btn_again.Get(), nullptr);
    Tap(&next->btn_again->gameObject());
    EXPECT_EQ(runs, 1);
    e.RunFrames(1);
    // Just the menu remains.
    EXPECT_EQ(WindowManager::inst().windows().size(), 1u);

    // Fetches the window anew, because the tap above closed the earlier one and next must not be
    // used again.
    CommonNextWindow::inst()->SetDataAndShow(nullptr);
    Tap(&CommonNextWindow::inst()->btn_again->gameObject());
    e.RunFrames(1);
    EXPECT_EQ(WindowManager::inst().windows().size(), 1u) << "no action: it only closes";
}

TEST_F(ResultWindowTest, TheWaitingWindowOpensWithItsCloseButton) {
    WaitingWindow* waiting = WaitingWindow::inst();
    ASSERT_NE(waiting, nullptr);
    waiting->show();
    EXPECT_NE(waiting->btn_Close.Get(), nullptr);
    EXPECT_EQ(WindowManager::inst().top(), waiting);
    Tap(&waiting->btn_Close->gameObject());
    EXPECT_EQ(WindowManager::inst().top(), waiting) << "its close button has no handler";
}

}  // namespace
