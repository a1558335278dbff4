/*
 * Turns the rows of a sheet into integer settings with a key and a description, and lets such a
 * record be copied, written as JSON text and filled again from parsed JSON.
 */
#include "data/tables/TableParamSetting.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

TableParamSetting::TableParamSetting() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

void TableParamSetting::AddToDoOther(const std::string& key, const JsonData& jd) {
    if (jd.is_null()) return;
    auto obj = std::make_shared<ParamSettingData>();
    // Sheet columns carry a type prefix, str_ or int_, which the names in ToJson and LoadFromJson
    // lack, so the two layouts are not interchangeable.
    obj->Key = UtilsJson::GetStringFromKey(jd, "str_Key");
    obj->Value = UtilsJson::GetIntFromKey(jd, "int_Value");
    obj->Des = UtilsJson::GetStringFromKey(jd, "str_Des");
    // Filed under the row key passed in, not under the Key column.
    AddRecord(key, std::move(obj));
}

std::shared_ptr<ParamSettingData> ParamSettingData::Clone() const {
    auto temp = std::make_shared<ParamSettingData>();
    temp->Key = Key;
    temp->Value = Value;
    temp->Des = Des;
    return temp;
}

std::string ParamSettingData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["Key"] = Key;
    jd["Value"] = Value;
    jd["Des"] = Des;
    return JsonText::Dump(jd);
}

void ParamSettingData::LoadFromJson(const JsonData& jd) {
    Key = UtilsJson::GetStringFromKey(jd, "Key");
    Value = UtilsJson::GetIntFromKey(jd, "Value");
    Des = UtilsJson::GetStringFromKey(jd, "Des");
}
