// The parent center played through the real input path: the gate, the
// sliders, the play limit with its warning and rest (across restarts), the
// sleep window and the launch statistics.
#include <gtest/gtest.h>

#include "AppRun.h"
#include "ParentCommands.h"
#include "data/settings/SettingManager.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "parent/ParentCenterStore.h"
#include "support/TempDir.h"

namespace {

using e2e::AppRun;

// Every test has its own fixture and so its own data directory. All runs within one test share
// that directory, which makes a second Run a restart of the program on what the first one saved.
class ParentScenarioTest : public ::testing::Test {
protected:
    ParentScenarioTest() { engine::Log::SetStderrLevel(engine::LogLevel::Warning); }

    // The AppRun is local, so the program is gone by the time this returns and the saved values
    // can then be read through Prefs(). The parent commands are registered in SetUp, before the
    // script that uses them is run.
    int Run(const std::string& script, std::vector<std::string> args = {}) {
        AppRun run(data.path(), args);
        run.SetUp([](app::ScriptRunner& r) { e2e::AddParentCommands(r); });
        return run.RunFile(e2e::ParentScriptPath(script));
    }
    // The saved values, read between runs.
    std::unique_ptr<engine::PrefsStore> Prefs() {
        // Each call opens the database anew and hands it to the caller, so a value read after a
        // run comes from the file and not from an earlier store.
        return std::make_unique<engine::PrefsStore>(data.path() / "prefs.sqlite3");
    }
    static std::string Key(const char* stem) { return ParentCenterStore::Key(stem); }

    testsupport::TempDir data{"acorn-e2e-parent"};
};

TEST_F(ParentScenarioTest, TheGateKeepsAWrongSumAndOpensTheCenterOnTheRightAnswer) {
    EXPECT_EQ(Run("parent_gate"), 0);
}

TEST_F(ParentScenarioTest, ThreeWrongAnswersLockTheGateForThirtySeconds) { EXPECT_EQ(Run("parent_gate_lock"), 0); }

TEST_F(ParentScenarioTest, TheSlidersStoreTheirValuesAndTheyOutliveARestart) {
    ASSERT_EQ(Run("parent_sliders"), 0);
    // The fallback -1 differs from the expected 22, so a value that was never saved fails here.
    EXPECT_EQ(Prefs()->GetInt(Key(ParentCenterStore::USE_TIME), -1), 22);
    EXPECT_EQ(Run("parent_sliders_again"), 0);
}

TEST_F(ParentScenarioTest, APlayLimitWarnsThenRestsAndTheRestResumesAfterARestart) {
    {
        // The block ends the store's life before the program opens the same database.
        auto prefs = Prefs();
        prefs->SetInt(Key(ParentCenterStore::USE_TIME), 0);
        prefs->SetInt(Key(ParentCenterStore::RELAX_TIME), 5);
    }
    ASSERT_EQ(Run("parent_rest"), 0);
    const std::string start = Prefs()->GetString(Key(ParentCenterStore::PRE_RELAX_TIME));
    // "0" stands for no rest running, so any other value shows that the rest has begun and been
    // saved.
    ASSERT_NE(start, "0");
    // Started again one minute after quitting, two minutes into the rest.
    const auto at = engine::LocalDateTime::FromMillisecondsSinceYear1((std::stoll(start) + 180) * 1000);
    // The stored start counts seconds. Of a five-minute rest (300 s), 180 s have passed, which
    // leaves 120 s.
    ASSERT_EQ(Run("parent_rest_idle", {"--clock", at.ToString()}), 0) << "two minutes left";
    // The gate ends it.
    ASSERT_EQ(Run("parent_rest_resumed", {"--clock", at.ToString()}), 0);
    EXPECT_EQ(Prefs()->GetString(Key(ParentCenterStore::PRE_RELAX_TIME)), "0");
}

// A rest stored at boot clock 1000 of boot "boot-a", at 2026-03-01 09:00:00.
TEST_F(ParentScenarioTest, WithinOneBootTheBootClockDecidesAfterARebootTheWallClockNeverPastTheRest) {
    const auto start = *engine::LocalDateTime::Parse("2026-03-01 09:00:00");
    const std::int64_t wall = start.MillisecondsSinceYear1() / 1000;
    {
        auto prefs = Prefs();
        prefs->SetInt(Key(ParentCenterStore::RELAX_TIME), 5);
        prefs->SetString(Key(ParentCenterStore::PRE_RELAX_TIME), std::to_string(wall));
        prefs->SetString(Key(ParentCenterStore::PRE_RELAX_BOOT), "boot-a");
        prefs->SetString(Key(ParentCenterStore::PRE_RELAX_BOOT_TIME), "1000");
    }
    // Turns an offset in seconds from the stored start into a clock string: at(-3600) gives
    // 08:00:00 on the same day.
    auto at = [&](int seconds) {
        return engine::LocalDateTime::FromMillisecondsSinceYear1((wall + seconds) * 1000).ToString();
    };
    // The boot text holds a boot name and that boot's clock. "boot-a 1180" is the stored boot,
    // 1180 - 1000 = 180 s into the rest, whatever the wall clock says. "boot-b 40" is another
    // boot, whose clock can't be compared with the stored 1000, so the wall clock has to decide.
    struct Case {
        const char* name;
        std::string clock;
        const char* boot;
        const char* script;
    } cases[] = {
        {"an hour ahead, same boot, 3 min on", at(3600), "boot-a 1180", "parent_rest_idle"},
        {"an hour back, same boot, 3 min on", at(-3600), "boot-a 1180", "parent_rest_idle"},
        {"rebooted, an hour ahead", at(3600), "boot-b 40", "parent_rest_over"},
        {"rebooted, 3 min on", at(180), "boot-b 40", "parent_rest_idle"},
    };
    // The order matters: the runs share one data directory, so each case finds what the one before
    // it left there.
    for (const Case& c : cases) EXPECT_EQ(Run(c.script, {"--clock", c.clock, "--boot", c.boot}), 0) << c.name;
    // Last: rebooted with the clock set back; the rest starts over, no longer.
    EXPECT_EQ(Run("parent_rest_full", {"--clock", at(-3600), "--boot", "boot-b 40"}), 0);
}

TEST_F(ParentScenarioTest, AtBedtimeTheSleepWindowShowsTheClockAndClosingItLeavesTheAppAsleep) {
    Prefs()->SetInt(Key(ParentCenterStore::START_TIME), 3);  // 21:30
    // The window includes its first moment: 21:30:00 is asleep, and one minute earlier, on the
    // same saved setting, is awake.
    ASSERT_EQ(Run("parent_sleep", {"--clock", "2026-12-24 21:30:00"}), 0);
    EXPECT_EQ(Run("parent_awake", {"--clock", "2026-12-24 21:29:00"}), 0);
}

TEST_F(ParentScenarioTest, TheFamilyPicksLanguagesCopiesRatesAndShares) {
    ASSERT_EQ(Run("parent_family"), 0);
    auto prefs = Prefs();
    EXPECT_EQ(prefs->GetInt(SettingManager::PrefsKey(SettingManager::LANGUAGE_SET), -1), 2);
    EXPECT_EQ(prefs->GetInt(SettingManager::PrefsKey(SettingManager::VOICE_SET), -1), 4);
    // Lets go of the database before the next run opens it.
    prefs.reset();
    EXPECT_EQ(Run("parent_family_again"), 0);
}

TEST_F(ParentScenarioTest, AnAdsTapPassesTheGateOnlyOnTheRightAnswer) { EXPECT_EQ(Run("parent_ad_gate"), 0); }

TEST_F(ParentScenarioTest, TheRecommendedAppsPageListsTheCrossPromotionApps) { EXPECT_EQ(Run("parent_apps"), 0); }

TEST_F(ParentScenarioTest, LaunchesAreCountedSavedAndCharted) {
    ASSERT_EQ(Run("parent_statistics"), 0);
    // Fifteen counters, each closed by a bar: three launches at index 0, one at index 5 and none
    // elsewhere.
    EXPECT_EQ(Prefs()->GetString(ParentCenterStore::STATISTICS), "3|0|0|0|0|1|0|0|0|0|0|0|0|0|0|");
}

}  // namespace
