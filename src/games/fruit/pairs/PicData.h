#pragma once
// One card of the pairs games: which picture, of which kind, dealt by which game.
#include <cstdint>

class PicData {
public:
    enum class PicType { Pic = 0, Number = 1, Animal = 4 };
    enum class GameType { Same = 1, Memory = 2 };

    int picId = 0;  // from 1
    PicType picType = PicType::Pic;
    GameType gameType = GameType::Same;

    // Catalogue id of the picture's texture.
    std::int64_t assetId() const { return static_cast<std::int64_t>(picId) + 30100000; }
    // How many pictures a kind has (1 to N); 0 for a kind without pictures.
    static int PoolSize(int picType);
};
