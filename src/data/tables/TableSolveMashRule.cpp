/*
 * Reads rule rows made of whole numbers into records filed by row key, and copies those records or
 * carries them through JSON. Nothing here interprets a rule: mode, numberType and operation pass
 * through as the numbers in the sheet.
 */
#include "data/tables/TableSolveMashRule.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

TableSolveMashRule::TableSolveMashRule() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

void TableSolveMashRule::AddToDoOther(const std::string& key, const JsonData& jd) {
    if (jd.is_null()) return;
    auto obj = std::make_shared<SolveMashRuleData>();
    obj->id = UtilsJson::GetIntFromKey(jd, "int_id");
    obj->level = UtilsJson::GetIntFromKey(jd, "int_level");
    obj->mode = UtilsJson::GetIntFromKey(jd, "int_mode");
    obj->numberType = UtilsJson::GetIntFromKey(jd, "int_numberType");
    obj->operation = UtilsJson::GetIntFromKey(jd, "int_operation");
    // min and max are stored as the cells give them; their order is not checked here.
    obj->min = UtilsJson::GetIntFromKey(jd, "int_min");
    obj->max = UtilsJson::GetIntFromKey(jd, "int_max");
    // The row key decides where the record is filed; id is just one of its fields.
    AddRecord(key, std::move(obj));
}

std::shared_ptr<SolveMashRuleData> SolveMashRuleData::Clone() const {
    auto temp = std::make_shared<SolveMashRuleData>();
    temp->id = id;
    temp->level = level;
    temp->mode = mode;
    temp->numberType = numberType;
    temp->operation = operation;
    temp->min = min;
    temp->max = max;
    return temp;
}

std::string SolveMashRuleData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["id"] = id;
    jd["level"] = level;
    jd["mode"] = mode;
    jd["numberType"] = numberType;
    jd["operation"] = operation;
    jd["min"] = min;
    jd["max"] = max;
    return JsonText::Dump(jd);
}

// Assigns every field of an existing record, so nothing of its earlier state is meant to remain. A
// new field needs a line here and in ToJson.
void SolveMashRuleData::LoadFromJson(const JsonData& jd) {
    id = UtilsJson::GetIntFromKey(jd, "id");
    level = UtilsJson::GetIntFromKey(jd, "level");
    mode = UtilsJson::GetIntFromKey(jd, "mode");
    numberType = UtilsJson::GetIntFromKey(jd, "numberType");
    operation = UtilsJson::GetIntFromKey(jd, "operation");
    min = UtilsJson::GetIntFromKey(jd, "min");
    max = UtilsJson::GetIntFromKey(jd, "max");
}
