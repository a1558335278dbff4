#pragma once
// The rules of the middle-number game, apart from any window: eight
// questions; each shows the numbers before and after a gap and offers three
// answers, one of them the number in the gap. Neither neighbour of the gap
// is ever offered, and no number is offered twice.
//
//   MiddleNumberRound round;
//   round.NextQuestion();          // false once the eighth was answered
//   auto v = round.Answer(1);      // Right, Wrong, or Ignored while locked
//   round.Unlock();                // after the feedback of a wrong answer
#include <array>
#include <functional>

class MiddleNumberRound {
public:
    // A random int in [min, maxExclusive).
    using Draw = std::function<int(int min, int maxExclusive)>;
    enum class Verdict { Ignored, Right, Wrong };

    // The gap's number is drawn from 1 to 19, so the hint reads 0 .. 20.
    static constexpr int kMin = 1;
    static constexpr int kMaxExclusive = 20;
    static constexpr int kButtons = 3;

    // Draws from the app's random source unless given one.
    explicit MiddleNumberRound(Draw draw = {});

    int maxQuestion = 8;
    int curQuestion = 0;
    bool isCanAns = false;
    int rightAns = 0;
    // ansNum1 .. ansNum3.
    std::array<int, kButtons> answers{};
    int rind = 0;

    // Back to before the first question.
    void Restart();
    // Advances to the next question and opens it for answers; false (and
    // nothing drawn) once the last question is done.
    bool NextQuestion();
    bool isRight(int ind) const { return ind == rind; }
    // Judges button `ind` (0..2) and locks the answers; Ignored while locked
    // or for a button that does not exist.
    Verdict Answer(int ind);
    // Opens the same question again (after a wrong answer's feedback).
    void Unlock() { isCanAns = true; }
    int Before() const { return rightAns - 1; }
    int After() const { return rightAns + 1; }
    bool IsOver() const { return curQuestion > maxQuestion; }

private:
    // A distractor for the gap: not the answer, not a neighbour, not `taken`.
    int DrawDistractor(int taken);
    bool Allowed(int n, int taken) const;
    Draw draw_;
};
