// The rules of the number-answer games, driven directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/numbers/arithmetic/ArithmeticQuestion.h"
#include "games/numbers/common/NumberQuestion.h"
#include "util/UtilsRandom.h"

namespace {

// One draw to try: the right answer and the range for the distractors, with lo included and hi
// left out, so 1 to 11 means the numbers 1 to 10. The right answer may lie outside that range. The
// text in what becomes the test's name.
struct AnswerCase {
    const char* what;
    int right, lo, hi;
};

class AnswerButtonsTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerButtonsTest, TheRightNumberAndTwoDistinctDistractors) {
    const AnswerCase c = GetParam();
    UtilsRandom::Seed(7);
    std::set<int> rinds;
    // Many rounds are needed because the draw is random: each must keep the rules, and together
    // they must put the right answer on each of the three buttons. The fixed seed makes a failure
    // repeatable.
    for (int round = 0; round < 300; ++round) {
        const AnswerButtons b = NumberQuestion::DrawAnswers(c.right, c.lo, c.hi);
        ASSERT_GE(b.rind, 0);
        ASSERT_LT(b.rind, 3);
        rinds.insert(b.rind);
        EXPECT_EQ(b.nums[static_cast<std::size_t>(b.rind)], c.right);
        std::set<int> distinct(b.nums.begin(), b.nums.end());
        EXPECT_EQ(distinct.size(), 3u) << b.nums[0] << " " << b.nums[1] << " " << b.nums[2];
        for (int k = 0; k < 3; ++k) {
            if (k == b.rind) continue;
            // The lower bound holds even for the empty range: with 5, 5, 5 the distractors differ
            // from 5 and are not below it, so they lie above.
            EXPECT_GE(b.nums[static_cast<std::size_t>(k)], c.lo);
            // Only a range too small for two distractors reaches above itself.
            const bool roomy = (c.hi - c.lo) - (c.right >= c.lo && c.right < c.hi) >= 2;
            // The right answer uses up a place only when it lies in the range. For 2 in 1 to 4
            // that leaves 3 - 1 = 2 places, just enough; for 1 in 1 to 3 it leaves 2 - 1 = 1, so
            // the upper bound is not demanded.
            if (roomy) EXPECT_LT(b.nums[static_cast<std::size_t>(k)], c.hi);
        }
    }
    EXPECT_EQ(rinds.size(), 3u) << "the right answer moves between the buttons";
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, AnswerButtonsTest,
    ::testing::Values(AnswerCase{"counting", 4, 1, 11}, AnswerCase{"counting top", 10, 1, 11},
                      AnswerCase{"a sum of 12 beside the operand range", 12, 1, 7},
                      AnswerCase{"exactly two distractors", 2, 1, 4},
                      AnswerCase{"a range with one distractor", 1, 1, 3},
                      AnswerCase{"an empty range", 5, 5, 5}),
    [](const auto& info) {
        std::string n = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in these names. The cast is
        // needed because isalnum is undefined for a negative char.
        std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return n;
    });

TEST(AnswerButtons, ASumOfTwelveStandsBesideTwoOperandNumbers) {
    UtilsRandom::Seed(3);
    for (int round = 0; round < 200; ++round) {
        const AnswerButtons b = NumberQuestion::DrawAnswers(12, 1, 7);
        for (int k = 0; k < 3; ++k)
            if (k != b.rind) EXPECT_LE(b.nums[static_cast<std::size_t>(k)], 6);
    }
}

// For a sum both operands lie in 1 to 6, giving 2 to 12. For a difference the first number starts
// at 2, since 1 would leave no smaller second number of at least 1, and so results run from 1 to
// 9.
TEST(OperandDraws, SumsAndDifferencesStayInTheirRanges) {
    UtilsRandom::Seed(11);
    std::set<int> sums, differences, firsts;
    // The extremes are rare: 2 and 12 each have one pair in 36. With even draws, 2000 rounds meet
    // each about 55 times, so the full sets below can be demanded.
    for (int round = 0; round < 2000; ++round) {
        const Operands s = ArithmeticQuestion::DrawSum(1, 7);
        ASSERT_GE(s.q1, 1);
        ASSERT_LE(s.q1, 6);
        ASSERT_GE(s.q2, 1);
        ASSERT_LE(s.q2, 6);
        ASSERT_EQ(s.rightAns, s.q1 + s.q2);
        sums.insert(s.rightAns);
        const Operands d = ArithmeticQuestion::DrawDifference(1, 11);
        ASSERT_GE(d.q1, 2);
        ASSERT_LE(d.q1, 10);
        ASSERT_GE(d.q2, 1);
        ASSERT_LT(d.q2, d.q1);
        ASSERT_EQ(d.rightAns, d.q1 - d.q2);
        differences.insert(d.rightAns);
        firsts.insert(d.q1);
    }
    EXPECT_EQ(sums, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(differences, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(firsts.size(), 9u);
}

TEST(OperandDraws, TheQuestionText) {
    EXPECT_EQ(ArithmeticQuestion::Text(3, '+', 4), "3+4=?");
    EXPECT_EQ(ArithmeticQuestion::Text(10, '-', 9), "10-9=?");
}

// Each hand is a pair: fingers held up, then fingers marked as taken away. An empty list means
// that the hand is not used.
struct HandsCase {
    int q1, q2;
    std::vector<int> lhand, rhand;
};

class SubtractionHandsTest : public ::testing::TestWithParam<HandsCase> {};

TEST_P(SubtractionHandsTest, FingersAndMarks) {
    const HandsCase c = GetParam();
    const SubtractionHands h = ArithmeticQuestion::Hands(c.q1, c.q2);
    EXPECT_EQ(h.lhand, c.lhand);
    EXPECT_EQ(h.rhand, c.rhand);
}

// The first number fills the left hand up to 5 and the rest goes right; marks are used up on the
// right hand first. For 10 - 9 both hands show 5, the right takes 5 marks and the left the other
// 4.
INSTANTIATE_TEST_SUITE_P(Differences, SubtractionHandsTest,
                         ::testing::Values(HandsCase{8, 5, {5, 2}, {3, 3}},  // the right hand all marked
                                           HandsCase{8, 2, {5, 0}, {3, 2}}, HandsCase{8, 3, {5, 0}, {3, 3}},
                                           HandsCase{4, 1, {4, 1}, {}}, HandsCase{5, 4, {5, 4}, {}},
                                           HandsCase{6, 1, {5, 0}, {1, 1}}, HandsCase{10, 9, {5, 4}, {5, 5}},
                                           HandsCase{2, 1, {2, 1}, {}}));

// A new key returns the running count and a known key returns 0. Key 0 is a key like the others,
// and the repeats do not use up a number.
TEST(TapCounter, EachKeyCountsOnce) {
    TapCounter c;
    EXPECT_EQ(c.Tap(3), 1);
    EXPECT_EQ(c.Tap(3), 0);
    EXPECT_EQ(c.Tap(0), 2);
    EXPECT_EQ(c.Tap(7), 3);
    EXPECT_EQ(c.Tap(0), 0);
    EXPECT_EQ(c.Count(), 3);
    c.Clear();
    EXPECT_EQ(c.Tap(3), 1) << "a new question counts from 1";
}

}  // namespace
