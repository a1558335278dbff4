/*
 * Plays whole scripted sessions of the application and then looks into its live objects to see
 * what the script left behind. Each test builds an AppRun on the fixture's own data folder, runs a
 * script by name and takes 0 as success. The AppRun stays in scope while the test questions the
 * window and sound singletons, so the checks must come after the run and before its end. The
 * restart test uses two runs in turn on one folder, so the second starts from what the first one
 * stored.
 */
#include <gtest/gtest.h>

#include "AppRun.h"
#include "data/settings/SettingManager.h"
#include "data/tables/TableFruit.h"
#include "data/tables/TableGameClassify.h"
#include "engine/AudioSource.h"
#include "engine/HostServices.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "games/fruit/FruitItem.h"
#include "games/fruit/FruitWindow.h"
#include "shell/menu/MainSceneGameItem.h"
#include "shell/menu/MainScenesWindow.h"
#include "sound/SoundManager.h"
#include "support/TempDir.h"
#include "toolkit/Label.h"
#include "toolkit/Toggle.h"
#include "ui/components/list/CgListView.h"

namespace {

using e2e::AppRun;

class ScenarioTest : public ::testing::Test {
protected:
    ScenarioTest() { engine::Log::SetStderrLevel(engine::LogLevel::Warning); }
    testsupport::TempDir data{"acorn-e2e"};
};

TEST_F(ScenarioTest, StartUpToTheMenu) {
    AppRun run(data.path());
    EXPECT_EQ(run.Run("startup_to_menu"), 0);
    // The script names the games as the table does today; the table decides.
    MainScenesWindow* menu = MainScenesWindow::inst();
    ASSERT_NE(menu, nullptr);
    auto& rows = TableGameClassify::Inst().AllDataCsBases();
    // The loop below asks for one list item per table row, so a wrong length has to end the test
    // here.
    ASSERT_EQ(menu->gameList->Length(), static_cast<int>(rows.size()));
    int i = 0;
    for (auto& [key, row] : rows) EXPECT_EQ(menu->gameList->GetItem<MainSceneGameItem>(i++)->txt->text(), row->gameName);
}

TEST_F(ScenarioTest, TheFruitBook) {
    AppRun run(data.path());
    ASSERT_EQ(run.Run("fruit_book"), 0);
    FruitWindow* book = FruitWindow::inst();
    ASSERT_NE(book, nullptr);
    const int fruits = static_cast<int>(TableFruit::Inst().AllDataCsBases().size());
    EXPECT_EQ(book->list->Length(), fruits);
    EXPECT_EQ(book->list->GetItem<FruitItem>(0)->id, 1);
    // Mandarin, then Cantonese: the Cantonese name plays, the Mandarin one nowhere.
    SoundManager& sound = SoundManager::inst();
    // The clips are compared by pointer below, which relies on a lookup handing out the same clip
    // object that the source holds.
    auto mandarin = sound.VoiceForAssetId(40200001).sound, cantonese = sound.VoiceForAssetId(40300001).sound;
    ASSERT_NE(mandarin, nullptr);
    EXPECT_TRUE(sound.SeOnce()->isPlaying());
    EXPECT_EQ(sound.SeOnce()->clip(), cantonese);
    // A stopped source may still hold the Mandarin clip, so only the two conditions together
    // count.
    for (auto* s : sound.EffectSources()) EXPECT_FALSE(s->isPlaying() && s->clip() == mandarin);
}

TEST_F(ScenarioTest, TheBackKeyAsksTwiceAndYesQuits) {
    AppRun run(data.path());
    EXPECT_EQ(run.Run("back_key"), 0);
    EXPECT_TRUE(run.app().engine().host().QuitRequested());
    EXPECT_EQ(run.app().engine().host().ExitCode(), 0);
}

TEST_F(ScenarioTest, MusicOffSurvivesARestart) {
    {
        // The inner scope ends this run before the second one opens the same folder.
        AppRun first(data.path());
        ASSERT_EQ(first.Run("music_off"), 0);
        EXPECT_FALSE(SoundManager::inst().BGM()->isPlaying());
    }
    AppRun second(data.path());
    ASSERT_EQ(second.Run("idle_menu"), 0);
    engine::PrefsStore& prefs = second.app().engine().prefs();
    // A key with no stored value reads as -1.
    EXPECT_EQ(prefs.GetInt(SettingManager::PrefsKey("gameChangeStatus"), -1), SettingManager::SE_TOGGLE)
        << "music off, effects on";
    EXPECT_FALSE(SoundManager::inst().BGM()->isPlaying()) << "no music source plays";
    for (auto* s : SoundManager::inst().EffectSources()) EXPECT_FALSE(s->loop() && s->isPlaying());
    MainScenesWindow* menu = MainScenesWindow::inst();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->bgmToggle->value()) << "the switch shows the stored setting";
}

}  // namespace
