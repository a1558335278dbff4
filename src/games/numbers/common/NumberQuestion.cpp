#include "games/numbers/common/NumberQuestion.h"

#include <algorithm>

#include "util/UtilsRandom.h"

namespace {

// Numbers of [lo, hi) other than `right`, counted without walking the range.
long long Choices(int right, int lo, int hi) {
    long long n = hi > lo ? static_cast<long long>(hi) - lo : 0;
    if (right >= lo && right < hi) --n;
    return n;
}

}  // namespace

AnswerButtons NumberQuestion::DrawAnswers(int right, int lo, int hi) {
    AnswerButtons out;
    out.rind = UtilsRandom::Range(0, 3);
    out.nums[static_cast<std::size_t>(out.rind)] = right;
    // A range with fewer than two distractors would never end the draw:
    // widen it upwards just enough.
    while (Choices(right, lo, hi) < 2) ++hi;
    int placed = right;  // the first distractor, once there is one
    bool first = true;
    for (int b = 0; b < 3; ++b) {
        if (b == out.rind) continue;
        int n = 0;
        do {
            n = UtilsRandom::Range(lo, hi);
        } while (n == right || (!first && n == placed));
        out.nums[static_cast<std::size_t>(b)] = n;
        placed = n;
        first = false;
    }
    return out;
}

int TapCounter::Tap(int key) {
    if (Has(key)) return 0;
    keys_.push_back(key);
    return Count();
}

bool TapCounter::Has(int key) const { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }
