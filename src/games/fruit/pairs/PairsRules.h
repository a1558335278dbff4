#pragma once
// The rules of the pairs games without any view: which card is waiting for
// its partner, how many pairs the deal still hides, and when a cleared deal
// moves up a grade or ends the game. The window asks it what a tap means
// and does what it answers.
#include <cstdint>

#include "games/fruit/pairs/PicData.h"

class PairsRules {
public:
    static constexpr std::int64_t kPraiseSound = 40100111;  // "你真棒"
    static constexpr std::int64_t kNameVoiceBase = 40200000;  // + picId: the Mandarin name

    enum class TapAction {
        First,     // the first card of a pair: remembered
        Deselect,  // the waiting card tapped again
        Check,     // the second card: compare with the waiting one
    };
    struct Progress {
        std::int64_t sound = 0;  // what to play on the effect channel
        bool finished = false;   // the last grade is cleared: show the result
    };

    int gameType = static_cast<int>(PicData::GameType::Same);
    int picType = static_cast<int>(PicData::PicType::Pic);
    int prevIndex = -1;
    int upLevelNum = 1;  // clears of a grade before moving up
    int curLvlNum = 0;
    int maxLvl = 2;
    int twain = 0;  // pairs cleared in this deal
    int curGrad = 0;

    bool IsMemory() const { return gameType == static_cast<int>(PicData::GameType::Memory); }
    // Back to grade 0.
    void Restart() {
        curGrad = 0;
        curLvlNum = 0;
    }
    // A deal of `pairs` pairs is on the board.
    void NewDeal(int pairs) {
        twain = 0;
        dealPairs = pairs;
    }
    // What a tap on card `index` means; remembers a first card.
    TapAction Tap(int index);
    // One more pair cleared; returns its name voice. `dealCleared` tells
    // whether it was the deal's last pair (then GradeCleared follows).
    std::int64_t ClearPair(int picId, bool& dealCleared);
    // A deal is cleared: count it, maybe move up a grade; `se` is the last
    // pair's voice, replaced by the praise when no grade follows.
    Progress GradeCleared(std::int64_t se);

private:
    int dealPairs = 0;
};
