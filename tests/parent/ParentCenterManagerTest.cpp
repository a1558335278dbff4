/*
 * Drives the manager that switches between gaming, rest and sleep, using a clock that tests can
 * set. Settings go in through the setters or straight into the prefs, Init reads them and
 * announces the first status, and Play lets time pass so that the periodic check can change it.
 * The fixture collects the announced statuses and the warnings. The ParentStore tests build a new
 * engine for each case instead, since stored text has to be in place before a fresh manager first
 * reads it.
 */
#include <gtest/gtest.h>

#include "ParentTestSupport.h"
#include "core/CgUpdateCompenent.h"

namespace {

using parenttest::LogLines;
using parenttest::ParentTest;
using Status = ParentCenterManager::Status;

TEST_F(ParentTest, NothingStoredMeansAnHourOfPlayAnHourOfRestAndSleepFromEightToSix) {
    EXPECT_EQ(manager().GetUseGameTime(), 60);
    EXPECT_EQ(manager().GetRelexTime(), 60);
    // The period crosses midnight: 20:00 is already asleep, 06:00 is awake again. IsSleepTime
    // works from the clock and the settings alone, so Init is not needed.
    struct Case {
        const char* at;
        bool asleep;
    } cases[] = {{"2026-12-24 19:59:00", false}, {"2026-12-24 20:00:00", true}, {"2026-12-24 23:59:00", true},
                 {"2026-12-25 00:00:00", true},  {"2026-12-25 05:59:00", true}, {"2026-12-25 06:00:00", false},
                 {"2026-12-25 12:00:00", false}};
    for (const Case& c : cases) {
        clock->Set(c.at);
        EXPECT_EQ(manager().IsSleepTime(), c.asleep) << c.at;
    }
}

TEST_F(ParentTest, TheSleepPeriodFollowsThePickedStartAndEnd) {
    // Indexes count half hours, the start from 20:00 and the end from 06:00: start 4 is 22:00, end
    // 5 is 08:30. An end on the full hour is already awake at that minute, as the 06:00 row shows,
    // unlike a half-hour end.
    struct Case {
        int start, end;
        const char* at;
        bool asleep;
    } cases[] = {
        // 21:30 (index 3) to 07:30 (index 3): the half-hour end still counts its minute 30.
        {3, 3, "2026-12-24 21:29:00", false}, {3, 3, "2026-12-24 21:30:00", true},
        {3, 3, "2026-12-24 23:59:00", true},  {3, 3, "2026-12-25 00:00:00", true},
        {3, 3, "2026-12-25 07:30:00", true},  {3, 3, "2026-12-25 07:31:00", false},
        {3, 3, "2026-12-25 12:00:00", false},
        // 22:00 to 08:30 (index 5).
        {4, 5, "2026-12-24 21:59:00", false}, {4, 5, "2026-12-25 08:30:00", true},
        {4, 5, "2026-12-25 08:31:00", false},
        // "24:00": no evening part.
        {8, 0, "2026-12-24 23:59:00", false}, {8, 0, "2026-12-25 00:00:00", true},
        {8, 0, "2026-12-25 05:59:00", true},  {8, 0, "2026-12-25 06:00:00", false},
    };
    for (const Case& c : cases) {
        manager().SetSleepStartIndex(c.start);
        manager().SetSleepEndIndex(c.end);
        clock->Set(c.at);
        EXPECT_EQ(manager().IsSleepTime(), c.asleep) << c.start << "/" << c.end << " at " << c.at;
    }
}

TEST_F(ParentTest, AtThePlayLimitTheRestBeginsAndIsStoredWithBothClocks) {
    manager().SetUseTime(0);  // 15 minutes
    // Given in minutes, while SetUseTime takes an index into the choices: 5 here means a rest of
    // 300 s.
    manager().SetRelaxTime(5);
    manager().Init();
    ASSERT_EQ(announced, std::vector<Status>{Status::Gaming});
    // The limit is 900 s. At 899 s play goes on, and the next second reaches it, so the limit
    // itself already counts as used up.
    Play(15 * 60 - 1);
    EXPECT_EQ(manager().sta, Status::Gaming);
    Play(1);
    EXPECT_EQ(manager().sta, Status::Relax);
    EXPECT_EQ(announced.back(), Status::Relax);
    EXPECT_EQ(manager().GetDownRelexSecond(), 300);
    // The stored start is the moment the limit was reached. Wall time and boot id are both kept,
    // because a later start picks its clock by comparing the boot id.
    EXPECT_EQ(prefs().GetString(Key(ParentCenterStore::PRE_RELAX_TIME)), std::to_string(clock->WallSeconds()));
    EXPECT_EQ(prefs().GetString(Key(ParentCenterStore::PRE_RELAX_BOOT)), "boot-a");
    EXPECT_FALSE(manager().CheckCanPlay());
    Play(5 * 60);
    EXPECT_EQ(manager().sta, Status::Gaming);
    // The next stretch of play begins at zero instead of carrying on from the old one.
    EXPECT_EQ(manager().checkStatusTime, 0);
}

TEST_F(ParentTest, WithNoRestTheLimitOnlyStartsANewStretchAndNothingWarns) {
    manager().SetUseTime(0);
    manager().SetRelaxTime(0);
    manager().Init();
    Play(15 * 60 + 10);
    EXPECT_EQ(manager().sta, Status::Gaming);
    EXPECT_EQ(announced.size(), 1u) << "only the start is announced";
    // 910 s played minus the 900 s stretch leaves 10 s; the margin covers the 0.4 s between two
    // checks.
    EXPECT_NEAR(manager().checkStatusTime, 10, 0.5);
    EXPECT_EQ(warnings, 0);
    // Getting the fallback "none" back shows that the key was never written, not even with "0".
    EXPECT_EQ(prefs().GetString(Key(ParentCenterStore::PRE_RELAX_TIME), "none"), "none");
}

TEST_F(ParentTest, OneMinuteBeforeTheLimitTheWarningComesOnce) {
    manager().SetUseTime(0);
    manager().SetRelaxTime(5);
    manager().Init();
    // The warning is due at 14 * 60 = 840 s: none at 839 s, one at 841 s, and still one at 891 s,
    // shortly before the limit at 900 s.
    Play(14 * 60 - 1);
    EXPECT_EQ(warnings, 0);
    Play(2);
    EXPECT_EQ(warnings, 1);
    Play(50);
    EXPECT_EQ(warnings, 1);
}

TEST_F(ParentTest, TheCheckRunsOnEveryTwentiethFixedStepOfTheEngine) {
    manager().Init();
    // Init creates an object with a component that receives the engine's fixed steps; the check
    // hangs on it.
    ASSERT_TRUE(manager().update);
    EXPECT_EQ(manager().update->gameObject().name(), "ParentCenterManager");
    e.RunSeconds(2.0);
    // 2 s of fixed steps are five checks of 0.4 s.
    EXPECT_NEAR(manager().checkStatusTime, 2.0, 0.41);
    // Init may be called again, but a second component would run the check twice as often.
    manager().Init();
    EXPECT_EQ(e.world().FindObjectsOfType<CgUpdateCompenent>().size(), 1u) << "the tick is made once";
}

TEST_F(ParentTest, EndingARestNowWorksOutsideTheSleepPeriodOnly) {
    manager().SetUseTime(0);
    manager().SetRelaxTime(5);
    manager().Init();
    Play(15 * 60);
    ASSERT_EQ(manager().sta, Status::Relax);
    manager().ReSetGamingStatus();
    EXPECT_EQ(manager().sta, Status::Gaming);
    // "0" means that no rest is pending, so a restart after this begins with gaming.
    EXPECT_EQ(prefs().GetString(Key(ParentCenterStore::PRE_RELAX_TIME)), "0");

    clock->Set("2026-12-24 22:00:00");
    // Setting the clock alone changes no status; 0.4 s is one check interval, enough for the
    // manager to notice the new time.
    Play(0.4);
    ASSERT_EQ(manager().sta, Status::Sleep);
    const std::size_t before = announced.size();
    // During sleep the call has no effect: the status stays and nothing is announced.
    manager().ReSetGamingStatus();
    EXPECT_EQ(manager().sta, Status::Sleep);
    EXPECT_EQ(announced.size(), before);
}

TEST_F(ParentTest, ARestShortenedBelowItsElapsedTimeEndsAtTheNextCheck) {
    manager().SetUseTime(0);
    manager().SetRelaxTime(30);
    manager().Init();
    // 15 minutes of play, then 10 of the 30 minutes of rest. Cut to 5 minutes, the rest has lasted
    // too long already and ends at the next check.
    Play(15 * 60 + 10 * 60);
    ASSERT_EQ(manager().sta, Status::Relax);
    manager().SetRelaxTime(5);
    Play(0.4);
    EXPECT_EQ(manager().sta, Status::Gaming);
}

TEST_F(ParentTest, SleepStopsTheTimersAndItsEndStartsAFreshStretch) {
    manager().Init();
    // Some play time is gathered first, so the zero below shows that sleep clears the timer and
    // does not merely pause it.
    Play(60);
    clock->Set("2026-12-24 21:00:00");
    Play(0.4);
    ASSERT_EQ(manager().sta, Status::Sleep);
    // 600 s asleep are not counted as play.
    Play(600);
    EXPECT_EQ(manager().checkStatusTime, 0);
    clock->Set("2026-12-25 06:00:00");
    Play(0.4);
    EXPECT_EQ(manager().sta, Status::Gaming);
    EXPECT_EQ(announced.back(), Status::Gaming);
}

// --- launch statistics ---

std::vector<ReportData> FifteenGames(std::vector<int>& counts) {
    // Fits the stored list to the 15 games: missing counts become 0 and extra ones are cut off.
    // The manager sees the new size because counts is a reference.
    counts.resize(15, 0);
    std::vector<ReportData> out;
    for (std::size_t i = 0; i < counts.size(); ++i) out.push_back({"game " + std::to_string(i), static_cast<float>(counts[i])});
    return out;
}

TEST_F(ParentTest, LaunchesAreCountedAndSavedInGameOrder) {
    manager().InitStatisticsEvent = FifteenGames;
    manager().Init();
    for (int i = 0; i < 3; ++i) manager().AddOneToStatistics(0);
    manager().AddOneToStatistics(5);
    LogLines log;
    // There are 15 games, so index 20 is logged and changes no count.
    manager().AddOneToStatistics(20);
    EXPECT_EQ(log.Containing("out of range"), 1);
    manager().Save();
    // Every count is followed by a bar, the last one too. This key is used as it stands, while the
    // settings go through Key.
    EXPECT_EQ(prefs().GetString(ParentCenterStore::STATISTICS), "3|0|0|0|0|1|0|0|0|0|0|0|0|0|0|");
    EXPECT_EQ(manager().Statistics[0].val, 3);
    EXPECT_EQ(manager().Statistics[5].val, 1);
}

TEST(ParentStore, StoredCountsThatAreNotCountsBecomeZeroAndExtraOnesAreCut) {
    // Counts are read up to each bar. "x" and -4 become 0 but keep their place, so later games do
    // not shift, and the two bad entries share one log line. "garbage" has no bar, hence no entry
    // and no log line.
    struct Case {
        std::string stored;
        std::string saved;
        int logLines;
    } cases[] = {
        {"3|x|-4|7", "3|0|0|0|0|0|0|0|0|0|0|0|0|0|0|", 1},  // "7" has no bar: dropped
        {"garbage", "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|", 0},
        {"", "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|", 0},
    };
    for (const Case& c : cases) {
        testsupport::TestEngine fresh;  // a new run, a new manager
        ParentCenterManager& m = ParentCenterManager::inst();
        m.SetClock(std::make_unique<parenttest::FakeClock>());
        // Written before Init, which reads the counts and hands them to InitStatisticsEvent.
        fresh.engine().prefs().SetString(ParentCenterStore::STATISTICS, c.stored);
        m.InitStatisticsEvent = FifteenGames;
        LogLines log;
        m.Init();
        m.Save();
        EXPECT_EQ(fresh.engine().prefs().GetString(ParentCenterStore::STATISTICS), c.saved) << c.stored;
        EXPECT_EQ(log.Containing("launch counts"), c.logLines) << c.stored;
    }
    std::string many;
    // Far more entries than games: the first 15 are kept and the next save writes no more than
    // those.
    for (int i = 0; i < 10000; ++i) many += "1|";
    testsupport::TestEngine fresh;
    fresh.engine().prefs().SetString(ParentCenterStore::STATISTICS, many);
    ParentCenterManager& m = ParentCenterManager::inst();
    m.InitStatisticsEvent = FifteenGames;
    m.Init();
    m.Save();
    EXPECT_EQ(fresh.engine().prefs().GetString(ParentCenterStore::STATISTICS), "1|1|1|1|1|1|1|1|1|1|1|1|1|1|1|");
}

// --- stored settings that are not what they should be ---

TEST(ParentStore, BadStoredSettingsGiveTheDefaultOrTheNearestValidValueWithOneLogLine) {
    // Limits seen through the getters: a use index of -3 gives the first choice, 15 minutes, and
    // rest minutes are held between 0 and 60. A start index of 99 gives 0, not the last choice.
    struct Case {
        const char* stem;
        std::optional<int> number;  // else stored as text
        int (*read)(ParentCenterManager&);
        int expected;
    } cases[] = {
        {ParentCenterStore::USE_TIME, std::nullopt, [](ParentCenterManager& m) { return m.GetUseGameTime(); }, 60},
        {ParentCenterStore::USE_TIME, 1000, [](ParentCenterManager& m) { return m.GetUseGameTime(); }, 60},
        {ParentCenterStore::USE_TIME, -3, [](ParentCenterManager& m) { return m.GetUseGameTime(); }, 15},
        {ParentCenterStore::RELAX_TIME, -5, [](ParentCenterManager& m) { return m.GetRelexTime(); }, 0},
        {ParentCenterStore::RELAX_TIME, 1000, [](ParentCenterManager& m) { return m.GetRelexTime(); }, 60},
        {ParentCenterStore::RELAX_TIME, std::nullopt, [](ParentCenterManager& m) { return m.GetRelexTime(); }, 60},
        {ParentCenterStore::START_TIME, 99, [](ParentCenterManager& m) { return m.store().StartIndex(); }, 0},
        {ParentCenterStore::END_TIME, -1, [](ParentCenterManager& m) { return m.store().EndIndex(); }, 0},
    };
    for (const Case& c : cases) {
        testsupport::TestEngine fresh;
        ParentCenterManager& m = ParentCenterManager::inst();
        if (c.number) fresh.engine().prefs().SetInt(ParentCenterStore::Key(c.stem), *c.number);
        else fresh.engine().prefs().SetString(ParentCenterStore::Key(c.stem), "abc");
        LogLines log;
        EXPECT_EQ(c.read(m), c.expected) << c.stem;
        // Read twice on purpose: the value must be the same again, and the log may not grow with
        // each read.
        EXPECT_EQ(c.read(m), c.expected) << c.stem << " (read again)";
        EXPECT_EQ(log.Containing(ParentCenterStore::Key(c.stem)), 1) << c.stem << ": one line, however often it is read";
    }
}

// --- play time per day ---

TEST_F(ParentTest, PlayTimeIsCountedPerDayOnlyWhileAGameIsOpen) {
    bool open = false;
    manager().IsGameOpen = [&open] { return open; };
    manager().SetRelaxTime(0);
    manager().Init();
    // No game is open, so these 120 s must not count; if they did, the day would show 270 s, or 4
    // minutes, instead of 2.
    Play(120);
    open = true;
    Play(150);
    manager().Save();
    clock->Set("2026-12-25 10:00:00");
    Play(60);
    // Oldest day first, so today is the last of the seven. Minutes are whole ones rounded down:
    // 150 s gives 2.
    std::vector<int> week = manager().PlayMinutesOfWeek();
    ASSERT_EQ(week.size(), 7u);

    EXPECT_EQ(week[6], 1) << "today";
    EXPECT_EQ(week[5], 2) << "yesterday: 150 s";
    EXPECT_EQ(week[4], 0);
    manager().Save();
    const std::string stored = prefs().GetString(Key(ParentCenterStore::PLAY_DAYS));
    // Two days were played and two bars are stored: the empty days of the week add nothing.
    EXPECT_EQ(std::count(stored.begin(), stored.end(), '|'), 2) << stored;
}

}  // namespace
