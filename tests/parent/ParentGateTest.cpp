/*
 * Checks the sum that guards the parent area: how it is drawn, typed, confirmed and locked. Each
 * test builds its own gate, hands it scripted numbers where the sum matters, and passes the time
 * in seconds with each call, so a thirty-second lock is tested without waiting. NewQuestion comes
 * first, because typing and confirming work on the sum it draws.
 */
#include <gtest/gtest.h>

#include <deque>

#include "parent/ParentGate.h"

namespace {

using Verdict = ParentGate::Verdict;

// Draws the given numbers in turn.
ParentGate::Draw Fixed(std::deque<int> numbers) {
    // Copies of the returned lambda share this one deque, so they carry on in the same sequence. A
    // test must supply two numbers per question, since front() on an empty deque is undefined.
    auto shared = std::make_shared<std::deque<int>>(std::move(numbers));
    return [shared](int lo, int hi) {
        int v = shared->front();
        shared->pop_front();
        EXPECT_GE(v, lo);
        EXPECT_LE(v, hi);
        return v;
    };
}

TEST(ParentGate, TheSumIsOfTwoNumbersFromOneToFortyNine) {
    std::vector<std::pair<int, int>> seen;
    ParentGate gate([&seen](int lo, int hi) {
        seen.emplace_back(lo, hi);
        return hi;
    });
    gate.NewQuestion();
    EXPECT_EQ(gate.question(), "49+49=");
    EXPECT_EQ(gate.answer(), "98");
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 49}, {1, 49}}));
    ParentGate real;
    // The built-in source can't be predicted, so only the bounds are checked: 1+1=2 and 49+49=98.
    for (int i = 0; i < 200; ++i) {
        real.NewQuestion();
        const int answer = std::stoi(real.answer());
        EXPECT_GE(answer, 2);
        EXPECT_LE(answer, 98);
    }
}

TEST(ParentGate, TheKeypadTypesAtMostThreeDigitsWithoutALeadingZero) {
    struct Case {
        const char* keys;  // digits, 'x' deletes
        const char* typed;
    } cases[] = {
        {"105", "105"}, {"1057", "105"}, {"0", ""}, {"05", "5"}, {"x", ""}, {"12x3", "13"}, {"9x0", ""}, {"98", "98"},
    };
    // In "12x3" the delete removes the 2, which leaves "13". In "9x0" it empties the answer, so
    // the 0 is a leading zero again and is refused.
    for (const Case& c : cases) {
        ParentGate gate(Fixed({7, 23}));
        gate.NewQuestion();
        for (const char* k = c.keys; *k; ++k) {
            if (*k == 'x') gate.Delete(0);
            else gate.Type(*k - '0', 0);
        }
        EXPECT_EQ(gate.typed(), c.typed) << c.keys;
    }
}

TEST(ParentGate, AWrongAnswerKeepsTheSumAndTheRightOnePasses) {
    ParentGate gate(Fixed({7, 23}));
    gate.NewQuestion();
    EXPECT_EQ(gate.question(), "7+23=");
    gate.Type(3, 0);
    EXPECT_EQ(gate.Confirm(0), Verdict::Wrong);
    EXPECT_EQ(gate.question(), "7+23=");
    EXPECT_EQ(gate.typed(), "3") << "the typed answer stays";
    gate.Type(0, 0);
    EXPECT_EQ(gate.Confirm(0), Verdict::Right);
    EXPECT_EQ(gate.wrongInARow(), 0);
}

TEST(ParentGate, ThreeWrongAnswersLockTheKeypadForThirtySecondsThenANewSumComes) {
    ParentGate gate(Fixed({7, 23, 2, 3}));
    gate.NewQuestion();
    // Deleting the 1 each time keeps every try at 1 instead of 11 and 111.
    for (int i = 0; i < 3; ++i) {
        gate.Type(1, 0);
        EXPECT_EQ(gate.Confirm(0), Verdict::Wrong);
        gate.Delete(0);
    }
    EXPECT_TRUE(gate.Locked(0));
    EXPECT_EQ(gate.LockSecondsLeft(0), 30);
    // Half a second is left here and shows as 1, so the seconds are rounded up.
    EXPECT_EQ(gate.LockSecondsLeft(29.5), 1);
    EXPECT_FALSE(gate.Type(3, 10));
    EXPECT_EQ(gate.Confirm(10), Verdict::Locked);
    EXPECT_FALSE(gate.Refresh(29.9));
    EXPECT_TRUE(gate.Refresh(30));
    EXPECT_FALSE(gate.Locked(30));
    EXPECT_EQ(gate.question(), "2+3=");
    EXPECT_FALSE(gate.Refresh(31)) << "one new sum per lock";
    gate.Type(5, 31);
    EXPECT_EQ(gate.Confirm(31), Verdict::Right);
}

TEST(ParentGate, ARightAnswerResetsTheCountOfWrongOnes) {
    ParentGate gate(Fixed({1, 1, 1, 1}));
    gate.NewQuestion();
    for (int round = 0; round < 2; ++round) {
        gate.Type(9, 0);
        // Two wrong tries per round make four in all. Without the reset by the right answer, the
        // first try of round two would be the third in a row and lock the keypad.
        gate.Confirm(0);
        gate.Confirm(0);
        EXPECT_EQ(gate.wrongInARow(), 2);
        gate.Delete(0);
        gate.Type(2, 0);
        EXPECT_EQ(gate.Confirm(0), Verdict::Right);
        EXPECT_EQ(gate.wrongInARow(), 0);
        gate.Delete(0);
    }
    EXPECT_FALSE(gate.Locked(0));
}

}  // namespace
