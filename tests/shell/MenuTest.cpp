/*
 * Exercises the launcher menu as a child would use it: the list of games, taps and their
 * cool-down, the music switch, the parent button, the icon animation, the arrows and the paging
 * mode. The fixture finds the menu already on screen. Most launches go through a window factory
 * registered with PlatformTool, which lets a test count openings without a real game, and the
 * recorded services show what was reported. Where two taps must both count, the test waits 0.6 s
 * between them.
 */
#include <gtest/gtest.h>

#include "core/CutDown.h"
#include "data/settings/SettingManager.h"
#include "data/tables/TableGameClassify.h"
#include "engine/AudioSource.h"
#include "engine/PrefsStore.h"
#include "shell/menu/MainSceneGameItem.h"
#include "shell/menu/MainScenesWindow.h"
#include "ShellFixture.h"
#include "sound/SoundManager.h"
#include "toolkit/Label.h"
#include "toolkit/ScrollView.h"
#include "toolkit/Sprite.h"
#include "toolkit/Toggle.h"
#include "toolkit/Tweener.h"
#include "ui/components/list/CgListView.h"
#include "ui/overlay/MessageBoxManager.h"
#include "util/UtilsRandom.h"

namespace {

// A stand-in game window: any window will do for the launcher.
class StubGameWindow : public Window {};

class MenuTest : public shelltest::ShellTest {
protected:
    MainScenesWindow* menu() { return MainScenesWindow::inst(); }
    MainSceneGameItem* Item(int i) { return menu()->gameList->GetItem<MainSceneGameItem>(i); }

    // Registers a stub window for `type` whose openings are counted.
    void RegisterStub(PlatformTool::GameType type) {
        // The factory runs at launch, not here, so opened counts real openings. It returns a plain
        // Window pointer, hence the cast; the panel is added first, as for the other windows built
        // by hand in these tests.
        PlatformTool::RegisterGame(type, [this] {
            ++opened;
            auto* go = world().CreateGameObject("stub");
            go->AddComponent<toolkit::Panel>();
            return static_cast<Window*>(go->AddComponent<StubGameWindow>());
        });
    }
    int opened = 0;
};

TEST_F(MenuTest, ShowsTheFifteenGamesOfTheGameListInOrder) {
    auto& rows = TableGameClassify::Inst().AllDataCsBases();
    ASSERT_EQ(menu()->gameList->Length(), 15);
    EXPECT_EQ(menu()->itemLen, 15);
    int i = 0;
    for (auto& [key, row] : rows) {
        MainSceneGameItem* item = Item(i);
        ASSERT_NE(item, nullptr) << i;
        // Compares pointers: the item must refer to the table row itself and not to an equal copy.
        EXPECT_EQ(item->gd, row);
        EXPECT_EQ(item->txt->text(), row->gameName);
        // The sprite is named by the last three digits without leading zeros, so an icon number of
        // 5007 would give "7".
        EXPECT_EQ(item->icon->spriteName(), std::to_string(row->icon % 1000));
        ++i;
    }
    EXPECT_EQ(Item(0)->txt->text(), "识水果");
    // The windows are listed from the bottom up, so the front one is the lowest.
    EXPECT_EQ(WindowManager::inst().windows().front(), menu()) << "the menu stays at the bottom";
}

TEST_F(MenuTest, ATapLaunchesAndCountsTheGameOnce) {
    RegisterStub(PlatformTool::GameType::ShiShuiGuo);
    Tap(&Item(0)->gameObject());
    e.RunSeconds(0.3);
    Tap(&Item(0)->gameObject());  // the stub window is on top now: the tap meets it, not the menu
    EXPECT_EQ(opened, 1);
    // The recorded value is the number of the game type, which is 0 for this game.
    EXPECT_EQ(services->launches, std::vector<int>{0});
    EXPECT_EQ(services->Count("interstitial"), 1);
    EXPECT_NE(TopWindow<StubGameWindow>(), nullptr);
}

TEST_F(MenuTest, DoubleTapsInsideTheCoolDownLaunchOnce) {
    PlatformTool::RegisterGame(PlatformTool::GameType::ShiShuiGuo, [this] {
        ++opened;
        return static_cast<Window*>(nullptr);  // no window opens: the menu keeps the taps
    });
    Tap(&Item(0)->gameObject());
    Tap(&Item(0)->gameObject());  // about 0.1 s later
    EXPECT_EQ(opened, 1);
    // Long enough for the cool-down to end, so the third tap is accepted.
    e.RunSeconds(0.6);
    Tap(&Item(0)->gameObject());
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(services->Count("interstitial"), 1) << "only the first launch of the run loads one";
}

TEST_F(MenuTest, AGameWithoutAWindowSaysComingSoon) {
    // The count belongs to PlatformTool and may carry over from earlier tests, so the difference
    // is checked.
    const int before = PlatformTool::ComingSoonCount();
    PlatformTool::JumpToGame(static_cast<int>(PlatformTool::GameType::Piano));
    EXPECT_EQ(PlatformTool::ComingSoonCount(), before + 1);
    CgMessagerBox* box = MessageBoxManager::inst().CurrentMsgBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->type, CgMessagerBox::MsgType::OneBtn);
    EXPECT_EQ(box->ContentHasBtn->text(), "即将推出");
    EXPECT_EQ(services->launches, std::vector<int>{13}) << "the launch still counts";

    PlatformTool::JumpToGame(20);  // no such game: counted, nothing shown
    EXPECT_EQ(services->launches, (std::vector<int>{13, 20}));
    EXPECT_EQ(PlatformTool::ComingSoonCount(), before + 1);
}

TEST_F(MenuTest, TheMusicSwitchStoresTheSettingAndStopsOrRestartsTheMusic) {
    toolkit::Toggle* toggle = menu()->bgmToggle.Get();
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->value());
    ASSERT_TRUE(SoundManager::inst().BGM()->isPlaying());

    Tap(&toggle->gameObject());
    EXPECT_FALSE(toggle->value());
    EXPECT_FALSE(SettingManager::inst().IsOpenBGM());
    EXPECT_FALSE(SoundManager::inst().BGM()->isPlaying());
    // The default of -1 tells a setting that was not stored from one that was.
    EXPECT_EQ(e.engine().prefs().GetInt(SettingManager::PrefsKey("gameChangeStatus"), -1), SettingManager::SE_TOGGLE);

    // Waits out the cool-down, or the second tap could be dropped and the music would stay off.
    e.RunSeconds(0.6);
    Tap(&toggle->gameObject());
    EXPECT_TRUE(SettingManager::inst().IsOpenBGM());
    EXPECT_TRUE(SoundManager::inst().BGM()->isPlaying());
}

TEST_F(MenuTest, TheParentButtonOpensTheGate) {
    Tap(&menu()->setBtn->gameObject());
    EXPECT_EQ(services->Count("gate"), 1);
}

TEST_F(MenuTest, OneIconAnimatesEveryFourSeconds) {
    // A fixed seed makes the random choice of icons the same in every run.
    UtilsRandom::Seed(7);
    auto playing = [&] {
        int n = 0;
        for (auto* item : menu()->gameList->GetItems<MainSceneGameItem>())
            n += item->IsPlayingTween();
        return n;
    };
    // Count the animations that start over twelve seconds of the menu.
    int starts = 0, most = 0, last = playing();
    for (int frame = 0; frame < 12 * 30; ++frame) {
        e.RunFrames(1);
        const int now = playing();
        // A rise in the number of playing icons marks a start; the fall at the end of a swell does
        // not count. One start every 4 seconds gives 3 in 12 seconds.
        if (now > last) ++starts;
        most = std::max(most, now);
        last = now;
    }
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(most, 1) << "one icon at a time";
    // Mid-swell the icon is larger than at rest; afterwards it rests again.
    MainSceneGameItem* item = Item(0);
    const float swell = item->tween->duration();
    item->PlayTween();
    // Halfway through, the swell is well above rest size, so the scale can be told from 1 with a
    // margin.
    e.RunSeconds(swell / 2);
    EXPECT_TRUE(item->IsPlayingTween());
    EXPECT_GT(item->tween->gameObject().transform().localScale().x, 1.05f);
    e.RunSeconds(swell / 2 + 0.2);
    EXPECT_FALSE(item->IsPlayingTween());
    e.RunSeconds(1.2);
    for (auto* item : menu()->gameList->GetItems<MainSceneGameItem>()) {
        EXPECT_EQ(item->gameObject().transform().localScale(), glm::vec3(1)) << "back at rest after the swell";
        EXPECT_EQ(item->tween->gameObject().transform().localScale(), glm::vec3(1));
    }
}

TEST_F(MenuTest, TheArrowsNudgeTheListTowardsTheirSide) {
    // Asks for the item and its place on screen at each call, because the list moves between the
    // readings.
    auto firstX = [&] { return toolkit::ScreenCenterOf(Item(0)->gameObject())->x; };
    const float start = firstX();
    Tap(&menu()->rightBtn->gameObject());
    e.RunSeconds(1);
    const float right = firstX();
    // When the content moves left to uncover later games, the first item's x gets smaller, here by
    // more than 200.
    EXPECT_LT(right, start - 200) << "the right arrow brings later games in from the right";
    Tap(&menu()->leftBtn->gameObject());
    e.RunSeconds(1);
    EXPECT_GT(firstX(), right + 200);
}

TEST_F(MenuTest, PagingModeClampsAtBothEnds) {
    MainScenesWindow* m = menu();
    m->isOneList = false;
    m->pagePerCount = 4;
    // Rounded up: 15 games at 4 per page make pages of 4, 4, 4 and 3.
    EXPECT_EQ(m->PageCount(), 4);
    m->indexPape = 3;
    // Already on the last page, so the index stays at 3, yet the page is still filled: 15 - 3 * 4
    // = 3 items.
    m->ChangePage(1);
    EXPECT_EQ(m->indexPape, 3);
    EXPECT_EQ(m->itemLen, 3) << "the last page holds the rest";
    m->indexPape = 0;
    m->ChangePage(-1);
    EXPECT_EQ(m->indexPape, 0);
    EXPECT_EQ(m->itemLen, 4);
    m->ChangePage(1);
    EXPECT_EQ(m->indexPape, 1);
    // The second page starts after the four games of the first, so its first item is the game of
    // type 4.
    EXPECT_EQ(m->gameList->GetItem<MainSceneGameItem>(0)->gd->type, 4);
}

TEST_F(MenuTest, WithNoGamesNothingAnimates) {
    MainScenesWindow* m = menu();
    m->allDatas.clear();
    // Called directly so that the list is filled again from the data that has just been emptied.
    m->OnShow();
    EXPECT_EQ(m->itemLen, 0);
    EXPECT_EQ(m->PageCount(), 0);
    for (int i = 0; i < 8; ++i) m->CheckItemPlayTween();  // draws 0 and finds no item
    EXPECT_EQ(m->gameList->Length(), 0);
}

}  // namespace
