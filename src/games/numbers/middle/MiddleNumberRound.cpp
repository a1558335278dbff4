#include "games/numbers/middle/MiddleNumberRound.h"

#include "util/UtilsRandom.h"

MiddleNumberRound::MiddleNumberRound(Draw draw) : draw_(std::move(draw)) {
    if (!draw_) draw_ = [](int min, int maxExclusive) { return UtilsRandom::Range(min, maxExclusive); };
}

void MiddleNumberRound::Restart() {
    curQuestion = 0;
    isCanAns = false;
}

bool MiddleNumberRound::NextQuestion() {
    ++curQuestion;
    if (IsOver()) {
        isCanAns = false;
        return false;
    }
    isCanAns = true;
    rightAns = draw_(kMin, kMaxExclusive);
    rind = draw_(0, kButtons);
    if (rind < 0 || rind >= kButtons) rind = 0;
    answers[rind] = rightAns;
    int taken = 0;  // 0 is never a distractor, so it marks "none yet"
    for (int i = 0; i < kButtons; ++i) {
        if (i == rind) continue;
        answers[i] = DrawDistractor(taken);
        taken = answers[i];
    }
    return true;
}

MiddleNumberRound::Verdict MiddleNumberRound::Answer(int ind) {
    if (!isCanAns || ind < 0 || ind >= kButtons) return Verdict::Ignored;
    isCanAns = false;
    return isRight(ind) ? Verdict::Right : Verdict::Wrong;
}

bool MiddleNumberRound::Allowed(int n, int taken) const {
    return n >= kMin && n < kMaxExclusive && n != rightAns && n != rightAns - 1 && n != rightAns + 1 && n != taken;
}

int MiddleNumberRound::DrawDistractor(int taken) {
    // Drawn again until allowed, as a child would expect of a fair draw; a
    // source that keeps giving refused numbers (a test's, or a broken one)
    // cannot hang the game: after enough tries the first allowed number is
    // taken.
    for (int tries = 0; tries < 1000; ++tries) {
        const int n = draw_(kMin, kMaxExclusive);
        if (Allowed(n, taken)) return n;
    }
    for (int n = kMin; n < kMaxExclusive; ++n)
        if (Allowed(n, taken)) return n;
    return kMin;
}
