/*
 * Checks duration texts, the clock readings that follow the engine's virtual time, and the setting
 * and testing of bit masks.
 */
#include "util/MyUtils.h"
#include "util/UtilsTime.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/TestEngine.h"

namespace {

TEST(UtilsTime, DurationTexts) {
    // The largest unit of each format does not wrap: 3725 s is 62 * 60 + 5, so "62:05", and 90061
    // s is "25:01:01" but one day and "01:01:01" in the third. Parts are padded to two digits and
    // may grow wider. Negative input is shown as zero.
    struct Case {
        int seconds;
        const char *mmss, *hhmmss, *days;
    } cases[] = {
        {0, "00:00", "00:00:00", "0日00:00:00"},
        {59, "00:59", "00:00:59", "0日00:00:59"},
        {125, "02:05", "00:02:05", "0日00:02:05"},
        {600, "10:00", "00:10:00", "0日00:10:00"},
        {3725, "62:05", "01:02:05", "0日01:02:05"},
        {35999, "599:59", "09:59:59", "0日09:59:59"},
        {36000, "600:00", "10:00:00", "0日10:00:00"},
        {90061, "1501:01", "25:01:01", "1日01:01:01"},
        {-5, "00:00", "00:00:00", "0日00:00:00"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(UtilsTime::SecondToTimeFomat1(c.seconds), c.mmss);
        EXPECT_EQ(UtilsTime::SecondToTimeFomat2(c.seconds), c.hhmmss);
        EXPECT_EQ(UtilsTime::SecondToTimeFomat3(c.seconds, "日"), c.days);
    }
}

TEST(UtilsTime, ClockFollowsTheEngine) {
    testsupport::TestEngine e;
    auto set = *engine::LocalDateTime::Parse("2024-03-05 07:08:09");
    e.engine().clock().SetWallClock(set);
    EXPECT_EQ(MyUtils::SystemTime(), set.MillisecondsSinceYear1());
    // The parts are not padded, and the last one is the milliseconds.
    EXPECT_EQ(UtilsTime::GetDateTimeString(), "2024_3_5_7_8_9_0");
    // The 30 frames that do count add up to 1000 ms, so each is 1/30 s.
    e.RunFrames(31);  // the first frame has no elapsed time, then one second
    EXPECT_EQ(UtilsTime::SystemTime(), set.MillisecondsSinceYear1() + 1000);
}

TEST(MyUtils, Bits) {
    // The second number is a mask, not a bit position. Setting is an OR, 1 | 3 = 3, and clearing
    // removes all bits of the mask, 1 & ~3 = 0.
    struct Case {
        int state, bit;
        bool flag;
        int result;
    } cases[] = {
        {3, 2, true, 3}, {1, 2, true, 3}, {3, 2, false, 1}, {1, 2, false, 1},
        // A mask of two bits of which one is set: adding it would give 4.
        {1, 3, true, 3}, {1, 3, false, 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(MyUtils::SetBit(c.state, c.bit, c.flag), c.result) << c.state << "," << c.bit << "," << c.flag;
    EXPECT_TRUE(MyUtils::IsBit(7, 5));
    // All bits of the mask must be set: 1 & 3 is 1, not 3, so the answer is false.
    EXPECT_FALSE(MyUtils::IsBit(1, 3));
}

}  // namespace
