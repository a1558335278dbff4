/*
 * Turns the stored music choice into a catalogue id and supplies the titles for the choices.
 */
#include "sound/BgmManager.h"

#include "data/settings/LanguageManager.h"
#include "data/settings/SettingManager.h"

std::int64_t BgmManager::BgmAsset() const {
    const int index = SettingManager::inst().BGMIndex();
    // Index 2 gives 40100202; 0, negatives and 4 upward take the default.
    if (index >= 1 && index <= 3) return BGM_TRACK_BASE + index;
    return DEFAULT_BGM;
}

std::vector<std::string> BgmManager::BgmTitles() const {
    std::vector<std::string> titles;
    for (const char* key : {"bgm1", "bgm2", "bgm3", "bgm4"}) titles.push_back(LanguageManager::inst().GetTxt(key));
    return titles;
}
