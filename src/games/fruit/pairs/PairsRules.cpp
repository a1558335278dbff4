#include "games/fruit/pairs/PairsRules.h"

PairsRules::TapAction PairsRules::Tap(int index) {
    if (index == prevIndex) return TapAction::Deselect;
    if (prevIndex != -1) return TapAction::Check;
    prevIndex = index;
    return TapAction::First;
}

std::int64_t PairsRules::ClearPair(int picId, bool& dealCleared) {
    ++twain;
    // The deal on the board decides, not the grade: a kind with fewer
    // pictures than the grade asks for would otherwise never be cleared.
    dealCleared = twain >= dealPairs;
    return kNameVoiceBase + picId;
}

PairsRules::Progress PairsRules::GradeCleared(std::int64_t se) {
    ++curLvlNum;
    if (curLvlNum == upLevelNum && curGrad < maxLvl) {
        curLvlNum = 0;
        ++curGrad;
    } else {
        se = kPraiseSound;
    }
    return {se, curGrad == maxLvl && curLvlNum == upLevelNum};
}
