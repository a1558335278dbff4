#pragma once
// The loading screen's tips ("Resources/table/game_tip"): members with
// "id", "tip" (Chinese) and "tip_en" (English), no type prefixes.
#include <string>

#include "data/OrderedMap.h"
#include "data/table/CgDataBase.h"

struct GameTip {
    std::string Tip;
    std::string Tip_EN;
    int id = 0;

    void Parse(const JsonData& jd);
};

class GameTipData final : public CgDataBase {
public:
    static constexpr const char* XLXS_NAME = "game_tip";

    static GameTipData& Inst();
    // Every tip by row key, in file order.
    static OrderedMap<std::string, GameTip>& AllGameTipDatas();

    // A tip drawn at random: Chinese for the languages CN and Hant, English
    // otherwise; "" (and a log line) when there are none.
    std::string GetRandomTip();

protected:
    void InitStart() override { AllGameTipDatas().clear(); }
    void AddToDoOther(const std::string& key, const JsonData& jd) override;
    void InitEnd() override { ClearAllDatas(); }

private:
    GameTipData();
};
