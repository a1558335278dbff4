#pragma once
// The rules of the addition and subtraction games, without any widget:
// drawing the operands, the question text and the hands that show a
// difference. Draws come from UtilsRandom (tests seed it).
#include <string>
#include <vector>

struct Operands {
    int q1 = 0;
    int q2 = 0;
    int rightAns = 0;
};

// Two hands as [picture index, marked fingers]; an empty hand is not shown.
struct SubtractionHands {
    std::vector<int> lhand;
    std::vector<int> rhand;
};

class ArithmeticQuestion {
public:
    // q1 and q2 each in [minNum, maxNum); the result is their sum.
    static Operands DrawSum(int minNum, int maxNum);
    // q1 in [minNum + 1, maxNum), q2 in [minNum, q1): the result is at least 1.
    static Operands DrawDifference(int minNum, int maxNum);
    // "q1", op, "q2", "=?" joined: "3+4=?".
    static std::string Text(int q1, char op, int q2);
    // Up to five fingers on the left hand, the rest on the right; the
    // q2 fingers taken away are marked from the right hand first.
    static SubtractionHands Hands(int q1, int q2);
};
