/*
 * Creates GroupConfigData records from sheet rows, and copies them or converts them to and from
 * JSON. The row reader expects prefixed columns ("str_flow"), whereas ToJson writes and
 * LoadFromJson reads the bare field names.
 */
#include "data/tables/TableGroupConfig.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

TableGroupConfig::TableGroupConfig() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

// A null row is passed over. `flow` is kept as the raw text of its cell; nothing here splits or
// checks it.
void TableGroupConfig::AddToDoOther(const std::string& key, const JsonData& jd) {
    if (jd.is_null()) return;
    auto obj = std::make_shared<GroupConfigData>();
    obj->id = UtilsJson::GetIntFromKey(jd, "int_id");
    obj->name = UtilsJson::GetStringFromKey(jd, "str_name");
    obj->flow = UtilsJson::GetStringFromKey(jd, "str_flow");
    obj->loop = UtilsJson::GetIntFromKey(jd, "int_loop");
    AddRecord(key, std::move(obj));
}

// Strings are copied too, so the new record shares no data with this one.
std::shared_ptr<GroupConfigData> GroupConfigData::Clone() const {
    auto temp = std::make_shared<GroupConfigData>();
    temp->id = id;
    temp->name = name;
    temp->flow = flow;
    temp->loop = loop;
    return temp;
}

std::string GroupConfigData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["id"] = id;
    jd["name"] = name;
    jd["flow"] = flow;
    jd["loop"] = loop;
    return JsonText::Dump(jd);
}

// Reads back what ToJson writes. Given a sheet row instead, it would find none of its names and
// reset every field to its default.
void GroupConfigData::LoadFromJson(const JsonData& jd) {
    id = UtilsJson::GetIntFromKey(jd, "id");
    name = UtilsJson::GetStringFromKey(jd, "name");
    flow = UtilsJson::GetStringFromKey(jd, "flow");
    loop = UtilsJson::GetIntFromKey(jd, "loop");
}
