/*
 * Feeds small resource texts and a hand-set clock to the tip table, the achievement table and the
 * play timer, and checks what they report. The two tables are shared instances that outlive a
 * test, so each test writes its text first and then calls Reset to load it. The play timer is a
 * plain local object driven through Again, Stop, Continue and Over.
 */
#include <map>

#include "DataTestSupport.h"
#include "data/records/Achievement.h"
#include "data/records/GameTipData.h"
#include "data/records/SmallGameData.h"
#include "data/settings/SettingManager.h"
#include "util/UtilsRandom.h"

namespace {

using datatest::DataTest;

TEST_F(DataTest, RandomTipsAreDrawnEvenlyInTheCurrentLanguage) {
    // Row 3 has no tip_en on purpose: it must still be drawn in English, as an empty text.
    Resource("table/game_tip.txt", R"({"1":{"id":1,"tip":"一","tip_en":"one"},
                                       "2":{"id":2,"tip":"二","tip_en":"two"},
                                       "3":{"id":3,"tip":"三"}})");
    GameTipData::Inst().Reset();
    ASSERT_EQ(GameTipData::Inst().Count(), 3);
    // A fixed seed makes the draws the same on each run.
    UtilsRandom::Seed(7);
    SettingManager::inst().SetLanguageType(GameConfig::LanguageType::CN);
    std::map<std::string, int> seen;
    // With 3 tips, 3000 draws should give about 1000 each; one standard deviation is about 26, so
    // the 150 allowed below is wide.
    for (int i = 0; i < 3000; ++i) ++seen[GameTipData::Inst().GetRandomTip()];
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [tip, n] : seen) EXPECT_NEAR(n, 1000, 150) << tip;
    SettingManager::inst().SetLanguageType(GameConfig::LanguageType::EN);
    std::map<std::string, int> english;
    for (int i = 0; i < 60; ++i) ++english[GameTipData::Inst().GetRandomTip()];
    EXPECT_TRUE(english.contains("one") && english.contains("two") && english.contains(""));
    EXPECT_EQ(GameTipData::AllGameTipDatas().find("3")->Tip_EN, "");
}

TEST_F(DataTest, NoTipsLogsCountIsNull) {
    GameTipData::Inst().Reset();
    EXPECT_EQ(GameTipData::Inst().GetRandomTip(), "");
    EXPECT_TRUE(log.Has("Count is null"));
}

TEST_F(DataTest, AchievementsKeepTheirFirstNumberAndDefaults) {
    Resource("table/achievement.txt", R"({
        "1":{"table_id":"5","id":1,"star":3,"condition":2,"condition_sub":1,"condition_value":"x"},
        "01":{"id":99,"title":"dup"},
        "q":{"id":4,"title":"q"}})");
    Achievement& a = Achievement::Inst();
    // Emptied by hand so that records left from an earlier test can neither hold number 1 first
    // nor add to the size.
    a.AllAchievementDatas.clear();
    a.Reset();
    // Keys "1" and "01" both read as number 1 and the earlier row stays; "q" is no number and
    // reads as 0, which makes two records.
    ASSERT_EQ(a.AllAchievementDatas.size(), 2u);
    auto first = *a.AllAchievementDatas.find(1);
    EXPECT_EQ(first->title, "UnKown");
    EXPECT_EQ(first->des, "");
    EXPECT_EQ(first->TableId, 5);
    EXPECT_EQ(first->Condition->Type, 2);
    EXPECT_EQ(first->Condition->Value, 0);
    EXPECT_FALSE(AchievementCondition::IsCompleted(*first->Condition));
    // The number comes from the row's key, not from its id of 4.
    EXPECT_EQ((*a.AllAchievementDatas.find(0))->title, "q");
    // The table keeps its raw rows.
    EXPECT_TRUE(a.HasAllDatas());
}

TEST_F(DataTest, StoppedTimeDoesNotCountInAPlay) {
    auto& clock = e.engine().clock();
    const std::int64_t t0 = engine::LocalDateTime::Parse("2024-01-01 08:00:00")->MillisecondsSinceYear1();
    clock.SetWallClock(engine::LocalDateTime::FromMillisecondsSinceYear1(t0));
    SmallGameData play;
    int started = 0, stopped = 0, continued = 0;
    std::vector<bool> overs;
    play.OnStartEvent = [&] { ++started; };
    play.OnStopEvent = [&] { ++stopped; };
    play.OnContinueEvent = [&] { ++continued; };
    play.OnOverEvent = [&](bool won) { overs.push_back(won); };
    play.Again();
    const std::int64_t start = play.startTime;
    EXPECT_EQ(start, t0);
    clock.SetWallClock(engine::LocalDateTime::FromMillisecondsSinceYear1(t0 + 10000));
    play.Stop();
    clock.SetWallClock(engine::LocalDateTime::FromMillisecondsSinceYear1(t0 + 12500));
    play.Continue();
    // The stop lasted from 10000 to 12500 ms, so the start moves on by 2500; now minus startTime
    // is then still the 10000 ms really played.
    EXPECT_EQ(play.startTime, start + 2500);
    EXPECT_EQ(play.stopStartTime, 0);
    EXPECT_FALSE(play.isOver());
    play.Over(true);
    EXPECT_TRUE(play.isOver());
    EXPECT_TRUE(play.IsWin);
    EXPECT_EQ(started + stopped + continued, 3);
    EXPECT_EQ(overs, std::vector<bool>{true});
    SmallGameData silent;
    silent.Stop();
    silent.Continue();  // events nobody set are skipped
}

}  // namespace
