// Windows, the window stack, the mask under it and the close counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>

#include "core/EventDispatch.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "support/UITestKit.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "ui/overlay/CgMaskManager.h"
#include "ui/root/UICatch.h"
#include "ui/window/WindowInst.h"
#include "ui/widget/UtilsWidget.h"
#include "ui/window/WindowManager.h"
#include "util/UtilsRandom.h"

namespace {

using uitest::UITest;

// A window template: a background of `w` x `h`, a close button, and
// `inner` inner panels given depths in reverse order.
std::string WindowTemplate(const std::string& name, int w, int h, int inner, bool withPanel = true) {
    // The inner panels count down: with `inner` 3, inner0 gets depth 3, inner1 depth 2 and inner2
    // depth 1. Sorting them by depth therefore reverses the child order, which lets a test tell
    // depth order from template order. Each piece starts with a comma because it is appended after
    // the title child.
    std::string panels;
    for (int k = 0; k < inner; ++k)
        panels += R"(, {"name": "inner)" + std::to_string(k) + R"(", "components": [{"Panel": {"depth": )" +
                  std::to_string(inner - k) + "}}]}";
    // Without `withPanel` the component list of the root is empty, while the children stay the
    // same. The close button is placed 40 units in from the top right corner: for 500 x 300 that
    // is (210, 110), so its 64 x 64 box ends at (242, 142), inside the background's edge at (250,
    // 150).
    return R"({"name": ")" + name + R"(", "components": [)" + (withPanel ? R"({"Panel": {}})" : "") +
           R"(], "children": [
        {"name": "backGround", "components": [{"Sprite": {"atlas": "Common", "sprite": "panel", "type": "Sliced",
            "width": )" + std::to_string(w) + R"(, "height": )" + std::to_string(h) + R"(}}]},
        {"name": "closeBtn", "position": [)" + std::to_string(w / 2 - 40) + ", " + std::to_string(h / 2 - 40) +
           R"(, 0], "components": [{"Sprite": {"atlas": "Common", "sprite": "btn_close", "width": 64, "height": 64,
            "depth": 2}}, {"BoxCollider": {"size": [64, 64, 0]}}, {"Button": {}}]},
        {"name": "title", "components": [{"Label": {"text": "title", "depth": 3}}]})" +
           panels + "]}";
}

// `Tag` only serves to make distinct types: each instantiation has its own static UIPath and
// inst_, so two windows can be open at once with the same counting code. The counters are public
// members that the tests read directly.
template <int Tag>
class TestWindow : public Window {
public:
    static inline std::string UIPath;
    // UIPath is read at the time of the call, so a test that wants another template has to change
    // it before its first inst().
    static TestWindow* inst() { return LoadWindowByPath(inst_, UIPath); }

    int inits = 0, shows = 0, hides = 0, tops = 0;
    std::string note;
    engine::Handle<toolkit::Label> title;

    // Asks for the inner panels to be gathered, which the depth test relies on. NameFormWindow
    // leaves this out and reports 0 depths.
    void initAutoPanel() override { isAutoAddPanel = true; }
    void init() override {
        ++inits;
        BindChild(title, "title");
    }
    void OnShow() override {
        ++shows;
        Trace("OnShow");
    }
    // Records two states at once: whether isShowing is still set and whether the manager still has
    // the window on its stack. The order test expects "OnHide - stacked", so the flag is cleared
    // before this call and the stack entry goes after it.
    void OnHide() override {
        ++hides;
        Trace(std::string("OnHide ") + (isShowing ? "showing" : "-") +
              (WindowManager::inst().hasWindow(this) ? " stacked" : ""));
    }
    void OnTop() override {
        ++tops;
        Trace("OnTop");
    }
    // Null unless a test sets it, and then nothing is recorded. The vector belongs to the test and
    // has to outlive the window's last hook.
    std::vector<std::string>* trace = nullptr;

private:
    void Trace(const std::string& step) {
        if (trace) trace->push_back(step);
    }

public:

private:
    static inline engine::Handle<TestWindow> inst_;
};
using MenuWindow = TestWindow<0>;
using GameWindow = TestWindow<1>;

class NameFormWindow : public Window {
public:
    // Loads by name instead of by path; its test writes the template as NameFormWindow.tpl, with
    // no folder in front.
    static NameFormWindow* inst() { return LoadWindowByName(inst_, "NameFormWindow"); }

private:
    static inline engine::Handle<NameFormWindow> inst_;
};

// A menu-like window whose button opens the game window.
class OpenerWindow : public Window {
public:
    static OpenerWindow* inst() { return LoadWindowByPath(inst_, "UI/Test/opener"); }
    engine::Handle<toolkit::Sprite> btn_open;
    int opened = 0;
    void init() override {
        BindChild(btn_open, "btn_open");
        // The count and the show happen in the same click handler, so `opened` tells how many taps
        // got through and not just how many windows resulted.
        SetOnClick(btn_open.Get(), [this] {
            ++opened;
            GameWindow::inst()->show();
        });
    }

private:
    static inline engine::Handle<OpenerWindow> inst_;
};

class WindowTest : public UITest {
protected:
    // UIPath is static and some tests point it at other templates, so both paths are set again
    // before each test. The close counter lives in the prefs and is deleted here, so that a test
    // can expect exact counts from 1 upwards.
    void SetUp() override {
        WriteResource("UI/Test/menu.tpl", WindowTemplate("menu", 1200, 680, 2));
        WriteResource("UI/Test/game.tpl", WindowTemplate("game", 500, 300, 3));
        MenuWindow::UIPath = "UI/Test/menu";
        GameWindow::UIPath = "UI/Test/game";
        uitest::InitUI();
        e.engine().prefs().DeleteKey(WindowManager::PLAY_GAME_TIME_KEY);
    }
    WindowManager& wm() { return WindowManager::inst(); }
};

// inst() builds and initialises the window, but neither activates it nor puts it on the stack;
// that is left to show(). A second inst() has to return the same object without another init().
TEST_F(WindowTest, AWindowIsInitialisedOnceAndWaitsSwitchedOff) {
    MenuWindow* w = MenuWindow::inst();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(MenuWindow::inst(), w);
    EXPECT_EQ(w->inits, 1);
    EXPECT_FALSE(w->gameObject().activeSelf());
    EXPECT_FALSE(w->isShowing);
    EXPECT_TRUE(w->title);
    EXPECT_TRUE(w->closeBtn);
    EXPECT_TRUE(w->backGround);
    EXPECT_FALSE(wm().hasWindow(w));
}

TEST_F(WindowTest, ShowingAgainMovesItToTheTopAndShowsItAgain) {
    MenuWindow* menu = MenuWindow::inst();
    GameWindow* game = GameWindow::inst();
    menu->show();
    game->show();
    EXPECT_EQ(wm().top(), game);
    menu->show();
    EXPECT_EQ(wm().top(), menu);
    EXPECT_EQ(menu->shows, 2);
    // The list runs from bottom to top. Showing the menu again moves its entry from the front to
    // the back rather than adding a second one, while OnShow still runs for the second time.
    EXPECT_EQ(wm().windows(), (std::vector<Window*>{game, menu}));
    EXPECT_EQ(menu->gameObject().parent(), wm().parent());
}

TEST_F(WindowTest, HidingDestroysAndTheNextReadBuildsAFreshWindow) {
    std::vector<std::string> events;
    Callback<const std::any&> added = [&](const std::any&) { events.push_back("add"); };
    Callback<const std::any&> removed = [&](const std::any& w) {
        // The reference form of any_cast throws when the type differs, so the event has to carry
        // exactly a Window*, not a GameWindow*. A null pointer would be recorded as "?".
        events.push_back(std::any_cast<Window*>(w) ? "remove" : "?");
    };
    EventDispatch::AddEvent(WindowManager::ADD_WINDOW_EVENT, added);
    EventDispatch::AddEvent(WindowManager::REMOVE_WINDOW_EVENT, removed);
    GameWindow* game = GameWindow::inst();
    game->note = "played";
    // The handle watches the object's life without relying on the raw pointer. It has to read as
    // empty right after hide(), although the memory is freed only at the end of the frame.
    engine::Handle<GameWindow> handle(game);
    game->show();
    game->hide();
    EXPECT_EQ(game->hides, 1);
    EXPECT_FALSE(handle);
    GameWindow* again = GameWindow::inst();
    ASSERT_NE(again, nullptr);
    // An empty note proves that this is a new object and not the old one switched on again.
    // Building it adds no event: the list still holds one add and one remove, since only show()
    // announces a window.
    EXPECT_TRUE(again->note.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"add", "remove"}));
    // The callbacks capture `events` by reference, so they have to be taken off before the local
    // vector goes out of scope. The same callback object is passed for adding and removing.
    EventDispatch::RemoveEvent(WindowManager::ADD_WINDOW_EVENT, added);
    EventDispatch::RemoveEvent(WindowManager::REMOVE_WINDOW_EVENT, removed);
}

// All hooks write into one list, so the comparison checks their order relative to each other as
// well as their number. Each entry also carries the state seen at that moment, such as isShowing
// or the close count.
TEST_F(WindowTest, ShowAndHideRunTheirStepsInOrder) {
    std::vector<std::string> steps;
    Callback<const std::any&> added = [&](const std::any&) { steps.push_back("ADD_WINDOW_EVENT"); };
    Callback<const std::any&> removed = [&](const std::any&) { steps.push_back("REMOVE_WINDOW_EVENT"); };
    EventDispatch::AddEvent(WindowManager::ADD_WINDOW_EVENT, added);
    EventDispatch::AddEvent(WindowManager::REMOVE_WINDOW_EVENT, removed);
    auto& prefs = e.engine().prefs();
    GameWindow* game = GameWindow::inst();
    game->showEvent = [&](Window* w) { steps.push_back(std::string("showEvent ") + (w->isShowing ? "showing" : "-")); };
    game->hideEvent = [&](Window* w) { steps.push_back(std::string("hideEvent ") + (w->isShowing ? "showing" : "-")); };
    // Reads the counter at destruction: it is expected to be 1 already, so the close is counted
    // before the object is freed.
    game->destroyEvent = [&](Window*) {
        steps.push_back("destroyEvent, closes " + std::to_string(prefs.GetInt(WindowManager::PLAY_GAME_TIME_KEY)));
    };
    wm().removeWindowEvent = [&](Window* w) { steps.push_back(std::string("removeWindowEvent ") + (w->isShowing ? "showing" : "-")); };
    // Set after inst(), so only steps from show() onwards are recorded.
    game->trace = &steps;
    game->show();
    // The markers "shown" and "hidden" separate what happens inside each call from what comes
    // later. destroyEvent is expected after "hidden", which means that hide() returns before the
    // object is destroyed.
    steps.push_back("shown");
    game->hide();
    steps.push_back("hidden");
    RunFrames(1);  // the object is freed at the end of the frame
    EXPECT_EQ(steps, (std::vector<std::string>{"OnTop", "ADD_WINDOW_EVENT", "showEvent showing", "OnShow", "shown",
                                               "hideEvent showing", "OnHide - stacked", "removeWindowEvent -",
                                               "REMOVE_WINDOW_EVENT", "hidden", "destroyEvent, closes 1"}));
    EventDispatch::RemoveEvent(WindowManager::ADD_WINDOW_EVENT, added);
    EventDispatch::RemoveEvent(WindowManager::REMOVE_WINDOW_EVENT, removed);
}

TEST_F(WindowTest, AWindowHiddenTwiceInOneFrameClosesOnce) {
    GameWindow* game = GameWindow::inst();
    game->show();
    game->hide();
    game->hide();  // a second tap, or a caller and CleanWindows in the same frame
    game->show();  // destroyed, only not yet freed: not shown again
    // The pointer can still be read here because no frame has run since hide(); the object is
    // freed at a frame's end.
    EXPECT_EQ(game->hides, 1);
    EXPECT_EQ(game->shows, 1);
    EXPECT_TRUE(wm().windows().empty());
    EXPECT_EQ(e.engine().prefs().GetInt(WindowManager::PLAY_GAME_TIME_KEY), 1);
}

// game->hide() runs its hideEvent, which hides the menu, whose hideEvent calls game->hide() again
// while the first call is still running. That inner call has to return at once. isShowing is still
// true during hideEvent, as the order test shows, so that flag alone could not stop the loop.
TEST_F(WindowTest, WindowsThatCloseEachOtherOnHideCloseOnceEach) {
    MenuWindow* menu = MenuWindow::inst();
    GameWindow* game = GameWindow::inst();
    menu->show();
    game->show();
    // The game closes the menu when it goes, and the menu the game.
    game->hideEvent = [menu](Window*) { menu->hide(); };
    menu->hideEvent = [game](Window*) { game->hide(); };
    game->hide();
    EXPECT_EQ(game->hides, 1);
    EXPECT_EQ(menu->hides, 1);
    EXPECT_TRUE(wm().windows().empty());
    // One count for each window, so the nested call on the game adds nothing.
    EXPECT_EQ(e.engine().prefs().GetInt(WindowManager::PLAY_GAME_TIME_KEY), 2);
}

TEST_F(WindowTest, ADoubleTapOnAnOpeningButtonOpensTheWindowOnce) {
    // The button is centred at (-450, -250) and spans x from -530 to -370. The game window reaches
    // only to x -250, so it does not cover the button and cannot be what stops the second tap.
    WriteResource("UI/Test/opener.tpl", R"({"name": "opener", "components": [{"Panel": {}}], "children": [
        {"name": "btn_open", "position": [-450, -250, 0], "components": [{"Sprite": {"atlas": "Common",
            "sprite": "btn_green", "width": 160, "height": 120}}, {"BoxCollider": {}}]}]})");
    OpenerWindow* menu = OpenerWindow::inst();
    ASSERT_NE(menu, nullptr);
    menu->show();
    engine::GameObject* button = &menu->btn_open->gameObject();
    Tap(button);
    RunFrames(6);  // the second tap of a double tap: 9 frames, 0.3 s after the first
    Tap(button);
    ASSERT_NE(wm().top(), menu);
    // The second tap has to be dropped before it reaches the handler. The window count would not
    // show this, because showing the same window twice keeps one entry.
    EXPECT_EQ(menu->opened, 1);
    EXPECT_EQ(GameWindow::inst()->shows, 1);
    EXPECT_EQ(wm().windows().size(), 2u);
    // Enough time for the button to accept taps again; after it, a tap counts as a new one and
    // runs OnShow a second time.
    RunSeconds(0.6);
    Tap(button);  // later: shown again, still one game window
    EXPECT_EQ(menu->opened, 2);
    EXPECT_EQ(GameWindow::inst()->shows, 2);
    EXPECT_EQ(wm().windows().size(), 2u);
}

// Depths are handed out from the mask upwards. The mask has 27, so the menu gets 28 and its two
// inner panels 29 and 30. The game window follows at 31 with its three inner panels at 32 to 34,
// which is also the highest depth the manager reports.
TEST_F(WindowTest, EachWindowDrawsAboveTheInnerPanelsOfTheOneBelow) {
    MenuWindow* menu = MenuWindow::inst();
    GameWindow* game = GameWindow::inst();
    menu->show();
    game->show();
    EXPECT_EQ(menu->depth(), 28);
    EXPECT_EQ(menu->depths(), 2);
    EXPECT_EQ(game->depth(), 31);
    ASSERT_EQ(game->panels.size(), 3u);
    // Gathered in depth order, then renumbered above the window.
    EXPECT_EQ(game->panels[0]->gameObject().name(), "inner2");
    std::vector<int> inner;
    for (auto& p : game->panels) inner.push_back(p->depth());
    EXPECT_EQ(inner, (std::vector<int>{32, 33, 34}));
    EXPECT_EQ(CgMaskManager::inst().depth(), 27);
    EXPECT_EQ(wm().maxDepth(), 34);
}

TEST_F(WindowTest, PressingALowerWindowsBackgroundBringsItToTheTop) {
    MenuWindow* menu = MenuWindow::inst();
    GameWindow* game = GameWindow::inst();
    menu->show();
    game->show();
    // Taken after both windows are up, so the final comparison shows only whether the two taps
    // sent the game window to the top again.
    int gameTops = game->tops;
    // On a 1280 x 720 screen the menu, 1200 wide, spans x from 40 to 1240 and the game window, 500
    // wide, from 390 to 890. At x 100 only the menu is hit.
    TapAt({100, 360});  // the menu's background, left of the game window
    EXPECT_EQ(wm().top(), menu);
    TapAt({100, 360});  // already on top: stays
    EXPECT_EQ(wm().top(), menu);
    EXPECT_EQ(game->tops, gameTops);
}

TEST_F(WindowTest, TheMaskSwallowsTouchesUnderTheWindows) {
    int clicks = 0;
    // At (500, -300) the button lies outside the 500 x 300 window, which reaches to (250, -150).
    // When a tap is lost, it is the mask that took it and not the window.
    engine::GameObject* below = MakeSprite("gameButton", {500, -300});
    below->GetComponent<toolkit::Panel>();
    below->parent()->GetComponent<toolkit::Panel>()->SetDepth(5);  // a layer under the mask
    UtilsWidget::SetOnClick(below->GetComponent<engine::BoxCollider>(), [&](engine::GameObject*) { ++clicks; });
    // A first tap without any window proves that the button works, so that the missing click later
    // means something.
    Tap(below);
    EXPECT_EQ(clicks, 1);
    GameWindow* game = GameWindow::inst();
    game->show();
    EXPECT_TRUE(CgMaskManager::inst().IsShowing);
    EXPECT_FALSE(UICatch::inst().IsCanInput());
    // The wait keeps this tap well apart from the earlier one, so a limit on quick taps cannot be
    // the reason for the missing click.
    RunSeconds(1);
    Tap(below);
    EXPECT_EQ(clicks, 1);
    game->hide();
    EXPECT_FALSE(CgMaskManager::inst().IsShowing);
    EXPECT_TRUE(UICatch::inst().IsCanInput());
    RunSeconds(1);
    Tap(below);
    EXPECT_EQ(clicks, 2);
}

struct ScreenCase {
    int w, h;
};

class MaskOnScreens : public WindowTest, public ::testing::WithParamInterface<ScreenCase> {};

// The mask is made at start-up; the window may be resized before a window opens.
TEST_P(MaskOnScreens, TheMaskCoversTheCornersOfAnyScreen) {
    e.engine().SetWindowSize(GetParam().w, GetParam().h);
    RunFrames(1);
    const float aspect = static_cast<float>(GetParam().w) / static_cast<float>(GetParam().h);
    // The height is fixed at 720 units, so the half width follows the aspect: 1280 for 2560 x 720,
    // 640 for 640 x 360 and 202.5 for 720 x 1280.
    const glm::vec2 half{360 * aspect, 360};  // fit height: 720 design units high
    int clicks = 0;
    std::vector<engine::GameObject*> corners;
    for (glm::vec2 sign : {glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)}) {
        // The centre is 70 and 50 units in from the edges and half the size is 50 and 30, which
        // leaves a gap of 20 on both sides. The sprites lie at heights from 280 to 340, beyond the
        // window's 150, so even on the narrow portrait screen only the mask covers them.
        engine::GameObject* go = MakeSprite("corner", sign * (half - glm::vec2(70, 50)), {100, 60});
        UtilsWidget::SetOnClick(go->GetComponent<engine::BoxCollider>(), [&](engine::GameObject*) { ++clicks; });
        corners.push_back(go);
    }
    corners[0]->parent()->GetComponent<toolkit::Panel>()->SetDepth(5);  // a layer under the mask
    GameWindow::inst()->show();
    for (engine::GameObject* go : corners) Tap(go);
    // One counter serves the four corners. A mask that stayed at its start-up size would let some
    // of these taps through on a larger screen.
    EXPECT_EQ(clicks, 0);
    GameWindow::inst()->hide();
    RunSeconds(0.6);
    for (engine::GameObject* go : corners) Tap(go);
    // The same four taps count once the mask is gone, which shows that the corners could be hit
    // all along.
    EXPECT_EQ(clicks, 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, MaskOnScreens,
                         ::testing::Values(ScreenCase{640, 360},     // smaller than the design space
                                           ScreenCase{2560, 720},    // wider
                                           ScreenCase{720, 1280}));  // portrait

TEST_F(WindowTest, TheCloseButtonHidesTheWindow) {
    GameWindow* game = GameWindow::inst();
    game->show();
    ASSERT_TRUE(game->closeBtn);
    engine::Handle<GameWindow> handle(game);
    Tap(&game->closeBtn->gameObject());
    EXPECT_FALSE(handle);
    // An empty stack has no top, and top() reports that as null.
    EXPECT_EQ(wm().top(), nullptr);
}

TEST_F(WindowTest, EveryEighthAndLaterCloseMayShowAnInterstitial) {
    auto& prefs = e.engine().prefs();
    int shown = 0;
    wm().showInterstitial = [&] { ++shown; };
    // Whether a close shows an interstitial is random from the eighth on; a fixed seed makes the
    // run repeatable.
    UtilsRandom::Seed(7);
    for (int k = 1; k <= 7; ++k) {
        GameWindow::inst()->show();
        GameWindow::inst()->hide();
        EXPECT_EQ(prefs.GetInt(WindowManager::PLAY_GAME_TIME_KEY), k);
    }
    EXPECT_EQ(shown, 0);
    int before = prefs.GetInt(WindowManager::PLAY_GAME_TIME_KEY);
    // Closes windows until the chance comes up. The limit of 300 only keeps the loop finite: if
    // nothing is shown by then, the check after the loop fails.
    for (int k = 0; k < 300 && shown == 0; ++k) {
        GameWindow::inst()->show();
        GameWindow::inst()->hide();
        int now = prefs.GetInt(WindowManager::PLAY_GAME_TIME_KEY);
        // Each close adds one to the stored counter, except the one that shows the interstitial,
        // which leaves it at 4. The next four closes would then bring it back to 8.
        EXPECT_EQ(now, shown ? 4 : before + 1);
        before = now;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(prefs.GetInt(WindowManager::PLAY_GAME_TIME_KEY), 4);
}

TEST_F(WindowTest, CleaningHidesEveryWindowAndSetLowMovesOneToTheBottom) {
    MenuWindow* menu = MenuWindow::inst();
    GameWindow* game = GameWindow::inst();
    game->show();
    menu->show();
    // The menu was shown last and so is on top. Moving it down has to renumber it too: 28 is the
    // first depth above the mask, the place the game window held before.
    wm().SetLow(menu);
    EXPECT_EQ(wm().windows().front(), menu);
    EXPECT_EQ(menu->depth(), 28);
    wm().StopFromGame();
    EXPECT_TRUE(wm().windows().empty());
    // Both objects can still be read because no frame has run since they were hidden. The sum is
    // 2, one hide for each window.
    EXPECT_EQ(menu->hides + game->hides, 2);
    EXPECT_FALSE(CgMaskManager::inst().IsShowing);
}

TEST_F(WindowTest, ATemplateThatDoesNotParseLeavesInstEmptyWithOneLineNamingTheFile) {
    WriteResource("UI/Test/broken.tpl", "{ not json");
    GameWindow::UIPath = "UI/Test/broken";
    // Counts the logged errors that mention the template path, so other messages do not disturb
    // the result.
    auto linesNamingIt = [this] {
        return std::count_if(errors().begin(), errors().end(),
                             [](const std::string& l) { return l.find("UI/Test/broken") != std::string::npos; });
    };
    EXPECT_EQ(GameWindow::inst(), nullptr);
    EXPECT_EQ(linesNamingIt(), 1);
    EXPECT_EQ(GameWindow::inst(), nullptr);  // read again: still nothing, and no second line
    EXPECT_EQ(linesNamingIt(), 1);
    EXPECT_TRUE(wm().windows().empty());
}

TEST_F(WindowTest, AWindowWithoutPanelStillShowsAndHides) {
    WriteResource("UI/Test/bare.tpl", WindowTemplate("bare", 300, 200, 0, false));
    GameWindow::UIPath = "UI/Test/bare";
    GameWindow* w = GameWindow::inst();
    ASSERT_NE(w, nullptr);
    // The template does contain a closeBtn child, yet the handle stays empty when the root has no
    // Panel. Such a window also gets no depth and stays at 0, but showing and hiding still work.
    EXPECT_FALSE(w->closeBtn);
    w->show();
    EXPECT_TRUE(w->gameObject().activeInHierarchy());
    EXPECT_EQ(w->depth(), 0);
    engine::Handle<GameWindow> handle(w);
    w->hide();
    EXPECT_FALSE(handle);
}

TEST_F(WindowTest, ANameFormWindowAttachesItsOwnComponent) {
    WriteResource("NameFormWindow.tpl", WindowTemplate("named", 300, 200, 1));
    NameFormWindow* w = NameFormWindow::inst();
    ASSERT_NE(w, nullptr);
    // The object is named after the "name" field of the template, not after the file or the class.
    EXPECT_EQ(w->gameObject().name(), "named");
    EXPECT_EQ(w->depths(), 0);  // not an AutoProduce window: no inner panels gathered
    w->show();
    EXPECT_TRUE(w->isTop());
}

TEST_F(WindowTest, AMissingChildIsLoggedAndLeftEmpty) {
    // A root with a panel but no children, so the BindChild call in init() finds nothing. The
    // window has to be built all the same, with an empty handle and a log line naming the child.
    WriteResource("UI/Test/notitle.tpl", R"({"name": "notitle", "components": [{"Panel": {}}]})");
    GameWindow::UIPath = "UI/Test/notitle";
    GameWindow* w = GameWindow::inst();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->title);
    EXPECT_TRUE(Logged("no child 'title'"));
}

}  // namespace
