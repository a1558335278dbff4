#pragma once
// The rules of the parent gate, without SDL: a sum of two numbers below 50,
// typed on a keypad of at most three digits without a leading zero. Three
// wrong answers in a row lock the keypad for 30 seconds, then a new sum is
// asked; a right answer resets the count. Times are seconds of the caller's
// clock (the engine's unscaled time), so a lock outlives a closed gate.
#include <functional>
#include <string>

class ParentGate {
public:
    static constexpr int kMaxDigits = 3;
    static constexpr int kWrongLimit = 3;
    static constexpr double kLockSeconds = 30;

    enum class Verdict { Right, Wrong, Locked };

    // A random int in [lo, hi], both ends included.
    using Draw = std::function<int(int lo, int hi)>;

    int add1 = 50;
    int add2 = 50;

    explicit ParentGate(Draw draw = {});

    // A new sum; the typed answer is emptied.
    void NewQuestion();
    // Appends a digit unless the keypad is locked, three digits are typed,
    // or it is a 0 on an empty answer. True when appended.
    bool Type(int digit, double now);
    // Removes the last digit; false on an empty answer.
    bool Delete(double now);
    // Judges the typed answer. The third wrong answer in a row locks the keypad.
    Verdict Confirm(double now);
    // Ends a lock whose time is over (with a new sum). True when it did.
    bool Refresh(double now);

    bool Locked(double now) const { return lockedUntil_ > now; }
    // Whole seconds left of the lock, rounded up; 0 when not locked.
    int LockSecondsLeft(double now) const;
    int wrongInARow() const { return wrongs_; }
    const std::string& question() const { return question_; }
    const std::string& answer() const { return answer_; }
    const std::string& typed() const { return typed_; }

private:
    Draw draw_;
    std::string question_, answer_, typed_;
    int wrongs_ = 0;
    double lockedUntil_ = -1;
    bool lockPending_ = false;  // locked once; a new sum is due when it ends
};
