#pragma once
// Deals the cards of the pairs games: `grad` x TwainPerLevel different
// pictures of a kind, each twice, shuffled.
#include <vector>

#include "core/SingerObject.h"
#include "games/fruit/pairs/PicData.h"

class PicDataManager : public SingerObject<PicDataManager> {
public:
    int TwainPerLevel = 3;  // pairs added per grade

    // Empty for a game type that is not Same or Memory, or a kind without pictures.
    std::vector<PicData> GetDatas(int gameType, int picType, int grad) const;
    std::vector<PicData> GetDatas(int gameType, int grad) const {
        return GetDatas(gameType, static_cast<int>(PicData::PicType::Pic), grad);
    }
};
