/*
 * Builds a deal with two shuffles: the first decides which pictures take part, the second mixes
 * the cards after each picture has been doubled. Unusable input shrinks to zero pairs.
 */
#include "games/fruit/pairs/PicDataManager.h"

#include <algorithm>

#include "util/UtilsArray.h"

namespace {

bool IsPairsGame(int gameType) {
    return gameType == static_cast<int>(PicData::GameType::Same) ||
           gameType == static_cast<int>(PicData::GameType::Memory);
}

}  // namespace

std::vector<PicData> PicDataManager::GetDatas(int gameType, int picType, int grad) const {
    const bool pairs = IsPairsGame(gameType);
    const int n = pairs ? PicData::PoolSize(picType) : 0;
    std::vector<int> pool;
    for (int i = 1; i <= n; ++i) pool.push_back(i);
    UtilsArray::getRandomFromArray(pool);
    // The clamp keeps the copies below inside the pool: grade 2 gives 6 pairs, grade 5 with 12
    // animals gives 12 instead of 15, a negative grade gives none.
    const int k = pairs ? std::clamp(grad * TwainPerLevel, 0, n) : 0;

    std::vector<int> cards(pool.begin(), pool.begin() + k);
    cards.insert(cards.end(), pool.begin(), pool.begin() + k);
    UtilsArray::getRandomFromArray(cards);

    std::vector<PicData> deal;
    deal.reserve(cards.size());
    for (int id : cards) {
        PicData d;
        d.picId = id;
        d.picType = static_cast<PicData::PicType>(picType);
        d.gameType = static_cast<PicData::GameType>(gameType);
        deal.push_back(d);
    }
    return deal;
}
