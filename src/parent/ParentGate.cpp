/*
 * Runs an addition quiz: NewQuestion sets the expected text, Type and Delete edit the typed text,
 * and Confirm compares the two as strings. NewQuestion has to run before the first Confirm,
 * because both texts start empty and would compare equal. Refresh has to be polled, as only it
 * swaps the sum after a lock.
 */
#include "parent/ParentGate.h"

#include <cmath>

#include "util/UtilsRandom.h"

ParentGate::ParentGate(Draw draw) : draw_(std::move(draw)) {
    if (!draw_) draw_ = [](int lo, int hi) { return UtilsRandom::Range(lo, hi + 1); };
}

void ParentGate::NewQuestion() {
    // With the default limit of 50 each number is 1 to 49, so the sum is 2 to 98.
    const int a = draw_(1, add1 - 1);
    const int b = draw_(1, add2 - 1);
    question_ = std::to_string(a) + "+" + std::to_string(b) + "=";
    answer_ = std::to_string(a + b);
    typed_.clear();
}

bool ParentGate::Type(int digit, double now) {
    if (Locked(now) || digit < 0 || digit > 9) return false;
    if (static_cast<int>(typed_.size()) >= kMaxDigits) return false;
    if (digit == 0 && typed_.empty()) return false;
    typed_ += static_cast<char>('0' + digit);
    return true;
}

bool ParentGate::Delete(double now) {
    if (Locked(now) || typed_.empty()) return false;
    typed_.pop_back();
    return true;
}

ParentGate::Verdict ParentGate::Confirm(double now) {
    if (Locked(now)) return Verdict::Locked;
    if (typed_ == answer_) {
        wrongs_ = 0;
        return Verdict::Right;
    }
    if (++wrongs_ >= kWrongLimit) {
        wrongs_ = 0;
        lockedUntil_ = now + kLockSeconds;
        lockPending_ = true;
        typed_.clear();
    }
    return Verdict::Wrong;
}

bool ParentGate::Refresh(double now) {
    if (!lockPending_ || Locked(now)) return false;
    lockPending_ = false;
    NewQuestion();
    return true;
}

int ParentGate::LockSecondsLeft(double now) const {
    if (!Locked(now)) return 0;
    // Takes off a hair before rounding up, so a remainder of 30.0000000001 gives 30 and not 31,
    // while 29.2 still gives 30.
    return static_cast<int>(std::ceil(lockedUntil_ - now - 1e-9));
}
