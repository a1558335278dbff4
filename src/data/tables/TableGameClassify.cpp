/*
 * Builds GameClassifyData records from sheet rows and converts them to and from JSON. Rows are
 * read by prefixed column names such as "long_icon"; the JSON pair ToJson and LoadFromJson uses
 * "icon" and must stay in step.
 */
#include "data/tables/TableGameClassify.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

TableGameClassify::TableGameClassify() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

// Null rows are skipped; other rows are stored under `key`, not under the record's own type value.
void TableGameClassify::AddToDoOther(const std::string& key, const JsonData& jd) {
    if (jd.is_null()) return;
    auto obj = std::make_shared<GameClassifyData>();
    obj->type = UtilsJson::GetIntFromKey(jd, "int_type");
    obj->gameName = UtilsJson::GetStringFromKey(jd, "str_gameName");
    // Read as a 64-bit value to match the field; an int read could not hold 3000000000.
    obj->icon = UtilsJson::GetLongFromKey(jd, "long_icon");
    AddRecord(key, std::move(obj));
}

std::shared_ptr<GameClassifyData> GameClassifyData::Clone() const {
    auto temp = std::make_shared<GameClassifyData>();
    temp->type = type;
    temp->gameName = gameName;
    temp->icon = icon;
    return temp;
}

std::string GameClassifyData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["type"] = type;
    jd["gameName"] = gameName;
    jd["icon"] = icon;
    return JsonText::Dump(jd);
}

// Members absent from `jd` become 0 or "", whatever the record held before.
void GameClassifyData::LoadFromJson(const JsonData& jd) {
    type = UtilsJson::GetIntFromKey(jd, "type");
    gameName = UtilsJson::GetStringFromKey(jd, "gameName");
    icon = UtilsJson::GetLongFromKey(jd, "icon");
}
