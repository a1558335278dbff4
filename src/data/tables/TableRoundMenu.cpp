/*
 * Fills menu records from sheet rows and registers them by row key; a record can copy itself,
 * write its fields as JSON text and take them back from parsed JSON. The row layout names its
 * columns with type prefixes while the saved layout uses bare field names, which is why there are
 * two separate readers.
 */
#include "data/tables/TableRoundMenu.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

TableRoundMenu::TableRoundMenu() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

void TableRoundMenu::AddToDoOther(const std::string& key, const JsonData& jd) {
    if (jd.is_null()) return;
    auto obj = std::make_shared<RoundMenuData>();
    obj->id = UtilsJson::GetIntFromKey(jd, "int_id");
    obj->title = UtilsJson::GetStringFromKey(jd, "str_title");
    // Read as a long because the field is 64 bits wide; an int could not hold an icon above
    // 2147483647.
    obj->icon = UtilsJson::GetLongFromKey(jd, "long_icon");
    obj->jumpType = UtilsJson::GetIntFromKey(jd, "int_jumpType");
    obj->parme = UtilsJson::GetIntFromKey(jd, "int_parme");
    obj->space = UtilsJson::GetIntFromKey(jd, "int_space");
    obj->listGroup = UtilsJson::GetIntFromKey(jd, "int_listGroup");
    obj->parme2 = UtilsJson::GetIntFromKey(jd, "int_parme2");
    obj->redPointType = UtilsJson::GetIntFromKey(jd, "int_redPointType");
    AddRecord(key, std::move(obj));
}

// Copies field by field into a fresh record, so a field added to the class must be added here too,
// or the copy silently keeps its default.
std::shared_ptr<RoundMenuData> RoundMenuData::Clone() const {
    auto temp = std::make_shared<RoundMenuData>();
    temp->id = id;
    temp->title = title;
    temp->icon = icon;
    temp->jumpType = jumpType;
    temp->parme = parme;
    temp->space = space;
    temp->listGroup = listGroup;
    temp->parme2 = parme2;
    temp->redPointType = redPointType;
    return temp;
}

std::string RoundMenuData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["id"] = id;
    jd["title"] = title;
    jd["icon"] = icon;
    jd["jumpType"] = jumpType;
    jd["parme"] = parme;
    jd["space"] = space;
    jd["listGroup"] = listGroup;
    jd["parme2"] = parme2;
    jd["redPointType"] = redPointType;
    return JsonText::Dump(jd);
}

void RoundMenuData::LoadFromJson(const JsonData& jd) {
    id = UtilsJson::GetIntFromKey(jd, "id");
    title = UtilsJson::GetStringFromKey(jd, "title");
    // A long again, so that an icon beyond the int range survives a trip through ToJson.
    icon = UtilsJson::GetLongFromKey(jd, "icon");
    jumpType = UtilsJson::GetIntFromKey(jd, "jumpType");
    parme = UtilsJson::GetIntFromKey(jd, "parme");
    space = UtilsJson::GetIntFromKey(jd, "space");
    listGroup = UtilsJson::GetIntFromKey(jd, "listGroup");
    parme2 = UtilsJson::GetIntFromKey(jd, "parme2");
    redPointType = UtilsJson::GetIntFromKey(jd, "redPointType");
}
