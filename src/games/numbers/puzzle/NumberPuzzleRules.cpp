/*
 * Works out a board's numbers and what follows a placement.
 */
#include "games/numbers/puzzle/NumberPuzzleRules.h"

std::vector<int> NumberPuzzleRules::Numbers(int first, int n) {
    std::vector<int> out;
    for (int k = 0; k < n; ++k) out.push_back(first + k);
    return out;
}

// On board 4 of 4 the fourth piece gives 5 > 4, so GameOver.
NumberPuzzleRules::AfterPlacement NumberPuzzleRules::Placed(int placed, int pieces, int curLvl, int maxLvl) {
    if (placed < pieces) return AfterPlacement::SayNumber;
    return curLvl + 1 > maxLvl ? AfterPlacement::GameOver : AfterPlacement::NextBoard;
}
