#pragma once
// The rules shared by the number-answer games, without any widget: the
// three answer buttons of a question and the running count of tapped
// things. Draws come from UtilsRandom (tests seed it).
#include <array>
#include <vector>

// The numbers on the three answer buttons: `nums[rind]` is the right one,
// the other two are distinct distractors.
struct AnswerButtons {
    std::array<int, 3> nums{};
    int rind = 0;
};

class NumberQuestion {
public:
    // `rind` drawn in [0, 3); the other buttons, in button order, each get a
    // number drawn uniformly from [lo, hi) until it differs from `right` and
    // from the distractor already placed. A range too small to hold two such
    // numbers takes the missing ones from the numbers above it, so the
    // draw always ends with three distinct numbers.
    static AnswerButtons DrawAnswers(int right, int lo, int hi);
};

// Counts things tapped in one question, each once, by key.
class TapCounter {
public:
    // The new count when `key` had not been tapped yet; 0 when it had.
    int Tap(int key);
    bool Has(int key) const;
    int Count() const { return static_cast<int>(keys_.size()); }
    void Clear() { keys_.clear(); }
    const std::vector<int>& Keys() const { return keys_; }

private:
    std::vector<int> keys_;
};
