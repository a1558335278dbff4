/*
 * Follows the app's root object from creation to quitting: start-up order, loading progress, pause
 * and resume, the keys that obey the pause, the events that save, and the question before leaving.
 * The tests advance virtual frames and read the outcome from the manager singletons, from the
 * calls recorded by services and from captured log lines. Start(0) returns before the start-up
 * scene is built, so a test can watch it come up frame by frame; a plain Start() is used where the
 * root must already be initialised.
 */
#include <gtest/gtest.h>

#include "assets/pools/AutoDestroy.h"
#include "engine/AudioSource.h"
#include "engine/HostServices.h"
#include "engine/Time.h"
#include "shell/menu/MainScenesWindow.h"
#include "shell/root/GameEntry.h"
#include "shell/status/MainStatusPlatform.h"
#include "shell/status/StatusManagerBase.h"
#include "ShellFixture.h"
#include "sound/SoundManager.h"
#include "ui/overlay/CgLoadingManager.h"
#include "input/InputControllerToGame.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/root/AllUIManager.h"
#include "ui/root/MainUIManager.h"
#include "ui/root/UICatch.h"

namespace {

using shelltest::LogLines;

class GameRootTest : public shelltest::ShellTest {
protected:
    // The false leaves starting to the test, which can first set the clock or choose how far
    // loading gets, or, like the resize test, load a scene of its own.
    GameRootTest() : ShellTest(false) {}
};

TEST_F(GameRootTest, CreationRunsTheStartUpSequence) {
    Start(0);
    e.RunFrames(1);  // the start-up scene is built in this frame
    GamePlatform* r = root();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(GameEntry::CurrentGame(), r);
    EXPECT_TRUE(r->gameObject().persistent());
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    // The order of these numbers matters more than their size: message boxes (125) lie above the
    // loading screen (120), so the quit question can be seen during loading, and the black screen
    // (200) covers both. The mask (27) sits just below the windows (28).
    const std::pair<const char*, int> depths[] = {{"MainUIManager", 10}, {"WindowsManager", 28},
                                                  {"CgMaskManager", 27}, {"CgLoadingManager", 120},
                                                  {"BlackScreen", 200}, {"MessageBoxManager", 125}};
    for (auto [name, depth] : depths) EXPECT_EQ(AllUIManager::GetDepth(name), depth) << name;
    // An unknown layer name gives 0 and is not an error.
    EXPECT_EQ(AllUIManager::GetDepth("NoSuchLayer"), 0);
    EXPECT_FALSE(MainUIManager::inst().parent()->activeSelf());
    EXPECT_TRUE(WindowManager::inst().isOpenMask);
    EXPECT_FALSE(WindowManager::inst().CanDrag());
    EXPECT_TRUE(r->isOpenAutoDestroy);
    ASSERT_NE(AutoDestroy::inst(), nullptr);
    EXPECT_EQ(AutoDestroy::inst()->gameObject().name(), "AutoDestroy");
    EXPECT_TRUE(static_cast<bool>(r->OnExitKeyDown));
    // After one frame the main state is merely lined up as the next one. The loading test below
    // finds it running.
    EXPECT_EQ(r->StatusManager().NextStatus, r->StatusManager().AllStatus().at(StatusType::Main).get());
    // Cross-promotion with app id 2 and the build's platform, then the ads.
    ASSERT_GE(services->calls.size(), 2u);
    EXPECT_EQ(services->calls[0], "promo 2 0");
    EXPECT_EQ(services->calls[1], "ads 0");
    // The loading screen is up from the creation frame on, at 0.
    LoadingUI* loading = CgLoadingManager::inst().ui();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->gameObject().activeInHierarchy());
    EXPECT_EQ(CgLoadingManager::inst().Progress(), 0);
}

TEST_F(GameRootTest, LoadingCountsUpWhileTheMenuAndMusicComeUp) {
    LogLines log;
    Start(0);
    std::vector<int> seen;
    bool loadingSeen = false;
    for (int frame = 0; frame < 30; ++frame) {
        e.RunFrames(1);
        LoadingUI* ui = CgLoadingManager::inst().ui();
        // The screen is also missing before it first appears. Without this flag those early frames
        // would count as "gone", and the menu would be expected too soon.
        if (ui && ui->gameObject().activeInHierarchy()) loadingSeen = true;
        // The menu is reported ready once, when the loading screen has gone.
        const bool gone = loadingSeen && !(ui && ui->gameObject().activeInHierarchy());
        // Checked in every frame, which ties the report to the very frame where the screen
        // disappears and also catches a second report later on.
        EXPECT_EQ(log.Count(MainStatusPlatform::MENU_READY), gone ? 1 : 0) << "frame " << frame;
        int p = CgLoadingManager::inst().Progress();
        // Keeps changes only, so frames showing 0, 0, 50, 50, 90, 100 give 0, 50, 90, 100. A
        // skipped step or a step backwards would show up in the list.
        if (seen.empty() || seen.back() != p) seen.push_back(p);
    }
    EXPECT_TRUE(loadingSeen);
    EXPECT_EQ(seen, (std::vector<int>{0, 50, 90, 100}));
    LoadingUI* ui = CgLoadingManager::inst().ui();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->gameObject().activeInHierarchy()) << "the loading screen hides itself after 100";

    auto windows = WindowManager::inst().windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_NE(dynamic_cast<MainScenesWindow*>(windows[0]), nullptr);
    engine::AudioSource* bgm = SoundManager::inst().BGM();
    ASSERT_NE(bgm, nullptr);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_EQ(bgm->clip(), SoundManager::inst().VoiceForAssetId(40100000).sound);
    EXPECT_EQ(services->Count("parent-init"), 1);
    // Calling an empty std::function throws, so the test stops here if no builder was handed over.
    ASSERT_TRUE(static_cast<bool>(services->builder));
    std::vector<int> counts;
    EXPECT_EQ(services->builder(counts).size(), 15u);
    EXPECT_EQ(root()->StatusManager().Step, StateStep::Update);
    EXPECT_TRUE(static_cast<bool>(services->banner)) << "the main state listens to banner events";
}

TEST_F(GameRootTest, PauseFreezesTimeAndReportsItsWallClockLength) {
    // The wall clock then advances with the virtual frames.
    e.engine().clock().SetWallClock(*engine::LocalDateTime::Parse("2026-03-01 09:00:00"));
    Start();
    GamePlatform* r = root();
    LogLines log;
    std::vector<std::int64_t> continued;
    int stopped = 0;
    r->stopGame = [&] { ++stopped; };
    r->continueGame = [&](std::int64_t ms) { continued.push_back(ms); };

    // Continuing without a pause leaves a log line and does not reach continueGame, so listeners
    // get no length for a pause that did not happen.
    EXPECT_EQ(r->StopTime(), 0);
    r->Continue();
    EXPECT_EQ(log.Count("并没有暂停"), 1);
    EXPECT_TRUE(continued.empty());

    r->Stop();
    // The second Stop is logged and otherwise ignored; stopGame has run once.
    r->Stop();
    EXPECT_EQ(log.Count("已经暂停中"), 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(r->IsStop());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Read after Stop, so the exact comparison below holds: with a time scale of 0 each frame adds
    // nothing.
    const double scaled = engine::Time::time();
    e.RunSeconds(2);
    EXPECT_EQ(engine::Time::time(), scaled) << "no scaled time passes while paused";
    // The length comes from the wall clock, since scaled time stands still. The tolerance of 40 ms
    // is a little more than one frame of 33 ms.
    EXPECT_NEAR(static_cast<double>(r->StopTime()), 2000.0, 40.0);

    r->Continue();
    ASSERT_EQ(continued.size(), 1u);
    EXPECT_NEAR(static_cast<double>(continued[0]), 2000.0, 40.0);
    EXPECT_FALSE(r->IsStop());
    // The length is cleared on resuming, so the next pause starts counting from zero.
    EXPECT_EQ(r->StopTime(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameRootTest, TheGameKeysFollowTheRootsPause) {
    Start();
    ASSERT_TRUE(InputControllerToGame::exists());
    InputController* keys = InputControllerToGame::inst().controller.Get();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->Power(), static_cast<EnginePower*>(root()));
    EXPECT_TRUE(keys->isLocked());
    // The menu's input mask makes the root uncontrollable, and so the keys.
    EXPECT_TRUE(root()->IsCannotControl());
    EXPECT_FALSE(keys->CanRun());
    // Clears the menu's mask by hand. From here on the pause is the one thing that changes, so
    // CanRun must go false with Stop and true again with Continue.
    UICatch::inst().catchCount = 0;
    EXPECT_TRUE(keys->CanRun());
    root()->Stop();
    EXPECT_FALSE(keys->CanRun());
    root()->Continue();
    EXPECT_TRUE(keys->CanRun());
}

TEST_F(GameRootTest, TheFirstTickRunsOnce) {
    Start();
    GamePlatform* r = root();
    int started = 0;
    // Attached after Start, so the first tick of the start-up itself is not counted.
    r->startGame = [&] { ++started; };
    EXPECT_TRUE(r->isInit);
    r->FirstTick();
    EXPECT_EQ(started, 0) << "isInit guards a second first tick";
}

// A root that records each resize report. The pairs hold the height first and then the width, in
// the order of OnResize's parameters.
struct WatchingRoot : GamePlatform {
    std::vector<std::pair<int, int>> resizes;
    void OnResize(int prevH, int prevW) override { resizes.push_back({prevH, prevW}); }
};

TEST_F(GameRootTest, TheResizeWatchReportsTheOldSize) {
    world().RegisterScene("Watch", [](engine::World& w) {
        w.CreateGameObject("GamePlatform")->AddComponent<WatchingRoot>();
    });
    // Loads a scene with the recording root in place of the app's usual start-up.
    world().LoadScene("Watch");
    e.RunFrames(2);
    auto* r = world().FindObjectOfType<WatchingRoot>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->resizes.empty()) << "the watch is off unless opened";
    r->OpenResizeEvent();
    e.RunFrames(2);
    // Two frames but one report: the first finds a size that differs from the stored one and
    // stores the new size, and the second finds no difference.
    ASSERT_EQ(r->resizes.size(), 1u);
    // Nothing was stored before the watch was opened, so the old size is 0 by 0.
    EXPECT_EQ(r->resizes[0], (std::pair<int, int>{0, 0}));
    EXPECT_EQ(r->currentWidth, 1280);
    EXPECT_EQ(r->currentHeight, 720);
}

TEST_F(GameRootTest, OnlyTheFirstRootIsRegistered) {
    Start();
    LogLines log;
    GamePlatform* first = root();
    auto* second = world().CreateGameObject("Second")->AddComponent<Game>();
    // No frame has run since the component was added, so the attempt to register happens while it
    // is being added.
    EXPECT_EQ(log.Count("why startGame again??"), 1);
    EXPECT_EQ(GameEntry::CurrentGame(), first);
    EXPECT_EQ(GameEntry::GetCurrentGame<GamePlatform>(), first);
    (void)second;
}

TEST(GameEntryTest, ANullRootIsLoggedAndStored) {
    testsupport::TestEngine e;
    LogLines log;
    GameEntry::StartGame(nullptr);
    EXPECT_EQ(log.Count("game is null"), 1);
    EXPECT_EQ(GameEntry::CurrentGame(), nullptr);
}

TEST_F(GameRootTest, GoingToTheBackgroundSavesTheParentCenter) {
    Start();
    e.engine().SetApplicationPaused(true);
    e.RunFrames(1);
    EXPECT_EQ(services->Count("save"), 1);
    e.engine().SetApplicationPaused(false);
    e.RunFrames(1);
    EXPECT_EQ(services->Count("save"), 1) << "returning does nothing";
    EXPECT_FALSE(root()->IsStop()) << "the background does not pause the app";
}

// The system's own events, through the event queue: each way of leaving saves once.
TEST_F(GameRootTest, BackgroundFocusLossAndWindowCloseEachSave) {
    Start();
    // One way of leaving the app and, where there is one, the event that brings it back. The
    // windowEvent fields are used just for SDL_WINDOWEVENT and are 0 otherwise.
    struct Case {
        const char* name;
        Uint32 type;
        Uint8 windowEvent;
        Uint32 backType;  // the event that brings the app back (0: none)
        Uint8 backWindowEvent;
    };
    // Closing stands last because there is no way back from it: it asks the engine to quit.
    const Case cases[] = {
        {"will enter background", SDL_APP_WILLENTERBACKGROUND, 0, SDL_APP_DIDENTERFOREGROUND, 0},
        {"focus lost", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED},
        {"window closed", SDL_QUIT, 0, 0, 0},
    };
    auto push = [](Uint32 type, Uint8 windowEvent) {
        SDL_Event ev{};
        ev.type = type;
        if (type == SDL_WINDOWEVENT) ev.window.event = windowEvent;
        // SDL copies the event into its queue, so the local one may go away when the lambda
        // returns.
        SDL_PushEvent(&ev);
    };
    int saves = 0;
    for (const Case& c : cases) {
        push(c.type, c.windowEvent);
        e.RunFrames(1);
        // The count is cumulative, so the three cases expect 1, 2 and 3. A case that saved twice
        // would fail here.
        EXPECT_EQ(services->Count("save"), ++saves) << c.name;
        if (c.backType) {
            push(c.backType, c.backWindowEvent);
            e.RunFrames(1);
            EXPECT_EQ(services->Count("save"), saves) << c.name << ": coming back saves nothing";
        }
    }
    EXPECT_TRUE(e.engine().quitRequested()) << "closing the window quits";
    EXPECT_EQ(e.engine().exitCode(), 0);
}

TEST_F(GameRootTest, TheBackKeyAsksBeforeQuittingAndQueuesASecondBox) {
    Start(0.1);  // still loading: the box shows above the loading screen
    Key(engine::KeyCode::Escape);
    MessageBoxManager& boxes = MessageBoxManager::inst();
    CgMessagerBox* box = boxes.CurrentMsgBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->ContentHasBtn.Get(), nullptr);
    EXPECT_EQ(box->ContentHasBtn->text(), "是否退出游戏");
    EXPECT_EQ(box->type, CgMessagerBox::MsgType::TwoBtn);
    Key(engine::KeyCode::Escape);
    EXPECT_EQ(boxes.CurrentMsgBox(), box);
    // The box on show is not part of msgs, so a size of 1 means that one more is waiting behind
    // it.
    EXPECT_EQ(boxes.msgs.size(), 1u);

    e.RunSeconds(1);  // loading goes on underneath
    // An open question does not hold up the start-up: the main state is reached while the box is
    // still there.
    EXPECT_EQ(root()->StatusManager().Step, StateStep::Update);
    EXPECT_FALSE(e.engine().host().QuitRequested());

    Tap(box->Btn2.Get() ? &box->Btn2->gameObject() : nullptr);  // "不"
    // Must be read again, as answering the first box closes it and brings up the one that waited.
    CgMessagerBox* second = boxes.CurrentMsgBox();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, box);
    EXPECT_FALSE(e.engine().host().QuitRequested());
    Tap(&second->Btn1->gameObject());  // "是"
    EXPECT_TRUE(e.engine().host().QuitRequested());
    EXPECT_EQ(e.engine().host().ExitCode(), 0);
}

TEST_F(GameRootTest, TheAutoDestroyObjectOpensAndClosesOnce) {
    Start();
    GamePlatform* r = root();
    // Start-up has already opened the object, so this is a second opening and must not add
    // another.
    r->OpenAutoDestroy();
    int found = 0;
    for (auto* go : world().roots()) found += go->name() == "AutoDestroy";
    EXPECT_EQ(found, 1);
    r->CloseAutoDestroy();
    // Gives the destruction a frame to take effect before the object is looked up.
    e.RunFrames(1);
    EXPECT_FALSE(r->isOpenAutoDestroy);
    EXPECT_EQ(world().Find("AutoDestroy"), nullptr);
    // Closing with nothing open has to be harmless; getting past this call is the whole check.
    r->CloseAutoDestroy();
}

}  // namespace
