/*
 * Checks the record of play seconds per day, saved as "day,seconds|" entries: loading it, showing
 * a week as whole minutes with today last, and adding time.
 */
#include <gtest/gtest.h>

#include "parent/PlayDays.h"

namespace {

TEST(PlayDays, KeepsTheLastSevenDaysAndDropsWhatItCannotRead) {
    struct Case {
        const char* text;
        int today;
        bool clean;
        std::vector<int> minutes;  // oldest first
        const char* saved;
    } cases[] = {
        {"", 100, true, {0, 0, 0, 0, 0, 0, 0}, ""},
        {"100,120|99,60|", 100, true, {0, 0, 0, 0, 0, 1, 2}, "99,60|100,120|"},
        {"93,600|94,600|", 100, true, {10, 0, 0, 0, 0, 0, 0}, "94,600|"},  // a week ago is gone
        {"101,600|", 100, true, {0, 0, 0, 0, 0, 0, 0}, ""},                 // ahead of today: a clock set back
        {"x|100,abc|100,-5|100,30", 100, false, {0, 0, 0, 0, 0, 0, 0}, ""},
        {"98,90|junk|", 100, false, {0, 0, 0, 0, 1, 0, 0}, "98,90|"},
    };
    for (const auto& c : cases) {
        PlayDays days;
        // A false result does not mean nothing was loaded: "98,90|junk|" reports damage but keeps
        // day 98. An entry without its closing bar, such as the final "100,30", is dropped.
        EXPECT_EQ(days.Load(c.text, c.today), c.clean) << c.text;
        EXPECT_EQ(days.Minutes(c.today), c.minutes) << c.text;
        EXPECT_EQ(days.Text(), c.saved) << c.text;
    }
}

TEST(PlayDays, AddingOnANewDayLetsTheOldestGo) {
    PlayDays days;
    // Day d gets d minutes, so day 8 pushes out day 1.
    for (int d = 1; d <= 8; ++d) days.Add(d, 60.0 * d);
    EXPECT_EQ(days.Minutes(8), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(days.SecondsOn(1), 0);
    days.Add(8, 0);
    // Zero and negative amounts change nothing: 8 * 60 stays 480.
    days.Add(8, -30);
    EXPECT_EQ(days.SecondsOn(8), 480);
}

}  // namespace
