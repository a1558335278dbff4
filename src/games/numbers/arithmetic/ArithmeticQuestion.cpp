/*
 * Turns a number range into operands, question text and finger counts without keeping state. Hands
 * relies on the pairs DrawDifference yields with a top of 10: q2 below q1.
 */
#include "games/numbers/arithmetic/ArithmeticQuestion.h"

#include "util/UtilsRandom.h"

Operands ArithmeticQuestion::DrawSum(int minNum, int maxNum) {
    Operands o;
    o.q1 = UtilsRandom::Range(minNum, maxNum);
    o.q2 = UtilsRandom::Range(minNum, maxNum);
    o.rightAns = o.q1 + o.q2;
    return o;
}

Operands ArithmeticQuestion::DrawDifference(int minNum, int maxNum) {
    Operands o;
    // Starting one above minNum keeps [minNum, q1) from being empty for q2.
    o.q1 = UtilsRandom::Range(minNum + 1, maxNum);
    o.q2 = UtilsRandom::Range(minNum, o.q1);
    o.rightAns = o.q1 - o.q2;
    return o;
}

std::string ArithmeticQuestion::Text(int q1, char op, int q2) {
    return std::to_string(q1) + op + std::to_string(q2) + "=?";
}

SubtractionHands ArithmeticQuestion::Hands(int q1, int q2) {
    SubtractionHands h;
    if (q1 > 5) {
        const int r = q1 - 5;
        // For 8 - 5, r is 3: {5, 2} and {3, 3}. For 8 - 2: {5, 0} and {3, 2}.
        if (r < q2) {
            h.lhand = {5, q2 - r};
            h.rhand = {r, r};
        } else {
            h.lhand = {5, 0};
            h.rhand = {r, q2};
        }
    } else {
        h.lhand = {q1, q2};
    }
    return h;
}
