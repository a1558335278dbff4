#pragma once
// The background-music track the user chose in the settings.
#include <cstdint>
#include <string>
#include <vector>

#include "core/SingerObject.h"

class BgmManager : public SingerObject<BgmManager> {
public:
    static constexpr std::int64_t DEFAULT_BGM = 40100000;
    static constexpr std::int64_t BGM_TRACK_BASE = 40100200;

    // 40100200 + BGMIndex for the tracks 1 to 3, else the default 40100000.
    std::int64_t BgmAsset() const;
    // Localised titles of the default track and the tracks 1 to 3.
    std::vector<std::string> BgmTitles() const;
};
