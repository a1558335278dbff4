#pragma once
// Achievements ("Resources/table/achievement"), keyed by their number, with
// bare member names. Nothing evaluates the conditions yet.
#include <memory>
#include <string>

#include "data/OrderedMap.h"
#include "data/table/CgDataBase.h"

class AchievementCondition {
public:
    enum class e_condition { None = 0, Firend = 1, Pet_Count = 2, Pet_Level = 3, Badge = 4, Group = 5 };

    int Type = 0;
    int SubType = 0;
    int Value = 0;

    static std::shared_ptr<AchievementCondition> Create(const JsonData& jd);
    void Parse(const JsonData& jd);
    static bool IsCompleted(const AchievementCondition& condition);
};

class AchievementData {
public:
    int TableId = 0;
    int id = 0;
    std::string title = "UnKown";
    int group = 0;
    int star = 0;
    int icon = 0;
    std::string des;
    std::shared_ptr<AchievementCondition> Condition;

    static std::shared_ptr<AchievementData> Create(const JsonData& jd);
    void Parse(const JsonData& jd);
};

// Keeps its raw rows after loading.
class Achievement final : public CgDataBase {
public:
    static constexpr const char* XLXS_NAME = "achievement";

    static Achievement& Inst();
    OrderedMap<int, std::shared_ptr<AchievementData>> AllAchievementDatas;

protected:
    // The first row of a number stays.
    void AddToDoOther(const std::string& key, const JsonData& jd) override;

private:
    Achievement();
};
