/*
 * Loads a table of tips and hands out a random one in the player's language. SetPath in the
 * constructor runs the whole load: the tip map is cleared, filled row by row, and the raw rows are
 * released, while Count keeps the number read from the file.
 */
#include "data/records/GameTipData.h"

#include "core/GameConfig.h"
#include "data/settings/SettingManager.h"
#include "data/table/UtilsJson.h"
#include "engine/Log.h"
#include "util/UtilsRandom.h"

void GameTip::Parse(const JsonData& jd) {
    id = UtilsJson::GetIntFromKey(jd, "id");
    Tip = UtilsJson::GetStringFromKey(jd, "tip");
    Tip_EN = UtilsJson::GetStringFromKey(jd, "tip_en");
}

GameTipData::GameTipData() { SetPath("Resources/table/game_tip", true); }

GameTipData& GameTipData::Inst() {
    static GameTipData* inst = new GameTipData();
    return *inst;
}

OrderedMap<std::string, GameTip>& GameTipData::AllGameTipDatas() {
    static OrderedMap<std::string, GameTip> tips;
    return tips;
}

void GameTipData::AddToDoOther(const std::string& key, const JsonData& jd) {
    GameTip tip;
    tip.Parse(jd);
    AllGameTipDatas().try_emplace(key, std::move(tip));
}

std::string GameTipData::GetRandomTip() {
    if (Count() == 0) {
        engine::Log::Error("Count is null");
        return {};
    }
    const int n = UtilsRandom::Range(0, Count());
    auto& tips = AllGameTipDatas();
    // Count includes members that got no tip, such as one with an empty key, so the draw can pass
    // the end of the map. With Count 3 and 2 tips, n = 2 gives an empty string.
    if (n < 0 || static_cast<std::size_t>(n) >= tips.size()) return {};
    const GameTip& tip = (tips.begin() + n)->second;
    const auto language = SettingManager::inst().LanguageType();
    return language == GameConfig::LanguageType::CN || language == GameConfig::LanguageType::Hant ? tip.Tip
                                                                                                  : tip.Tip_EN;
}
