/*
 * Builds typed achievement records from the rows of one JSON table. The first call of Inst
 * constructs the table, and the constructor loads the file; the base then hands over row by row to
 * AddToDoOther, which parses a record and stores it under its integer key. The condition has no
 * object of its own in the file: its members are read from the same flat row.
 */
#include "data/records/Achievement.h"

#include "data/table/UtilsJson.h"
#include "util/UtilsString.h"

std::shared_ptr<AchievementCondition> AchievementCondition::Create(const JsonData& jd) {
    auto condition = std::make_shared<AchievementCondition>();
    condition->Parse(jd);
    return condition;
}

void AchievementCondition::Parse(const JsonData& jd) {
    if (jd.is_null()) return;
    Type = UtilsJson::GetIntFromKey(jd, "condition");
    SubType = UtilsJson::GetIntFromKey(jd, "condition_sub");
    Value = UtilsJson::GetIntFromKey(jd, "condition_value");
}

bool AchievementCondition::IsCompleted(const AchievementCondition&) { return false; }

std::shared_ptr<AchievementData> AchievementData::Create(const JsonData& jd) {
    auto data = std::make_shared<AchievementData>();
    data->Parse(jd);
    return data;
}

void AchievementData::Parse(const JsonData& jd) {
    // A null row keeps the field defaults and leaves Condition null, so check that pointer before
    // using it.
    if (jd.is_null()) return;
    TableId = UtilsJson::GetIntFromKey(jd, "table_id");
    id = UtilsJson::GetIntFromKey(jd, "id");
    title = UtilsJson::GetStringFromKey(jd, "title", "UnKown");
    group = UtilsJson::GetIntFromKey(jd, "group_id");
    star = UtilsJson::GetIntFromKey(jd, "star");
    icon = UtilsJson::GetIntFromKey(jd, "icon");
    des = UtilsJson::GetStringFromKey(jd, "des");
    Condition = AchievementCondition::Create(jd);
}

Achievement::Achievement() {
    // The load runs inside this constructor and still reaches the AddToDoOther below, since the
    // map member is already built by then.
    if (Load_Path.empty()) SetPath("Resources/table/achievement", true);
}

Achievement& Achievement::Inst() {
    static Achievement* inst = new Achievement();
    return *inst;
}

void Achievement::AddToDoOther(const std::string& key, const JsonData& jd) {
    AllAchievementDatas.try_emplace(UtilsString::ToInt(key), AchievementData::Create(jd));
}
