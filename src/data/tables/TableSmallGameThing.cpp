/*
 * Reads rows into records of an id, two texts, an asset id and a scale, and gives those records
 * copying and JSON conversion; only the row path divides the scale by 100.
 */
#include "data/tables/TableSmallGameThing.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

TableSmallGameThing::TableSmallGameThing() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

void TableSmallGameThing::AddToDoOther(const std::string& key, const JsonData& jd) {
    if (jd.is_null()) return;
    auto obj = std::make_shared<SmallGameThingData>();
    obj->id = UtilsJson::GetIntFromKey(jd, "int_id");
    obj->name = UtilsJson::GetStringFromKey(jd, "str_name");
    obj->desc = UtilsJson::GetStringFromKey(jd, "str_desc");
    obj->assetId = UtilsJson::GetIntFromKey(jd, "int_assetId");
    // A cell of 80 becomes 0.8; the divisor must stay a float, since 80 / 100 in ints is 0.
    obj->scale = UtilsJson::GetIntFromKey(jd, "float_scale") / 100.0f;  // float cells hold the value x100
    AddRecord(key, std::move(obj));
}

// The strings are copied by value, so the copy shares nothing with the record it came from.
std::shared_ptr<SmallGameThingData> SmallGameThingData::Clone() const {
    auto temp = std::make_shared<SmallGameThingData>();
    temp->id = id;
    temp->name = name;
    temp->desc = desc;
    temp->assetId = assetId;
    temp->scale = scale;
    return temp;
}

std::string SmallGameThingData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["id"] = id;
    jd["name"] = name;
    jd["desc"] = desc;
    jd["assetId"] = assetId;
    jd["scale"] = UtilsJson::FloatValue(scale);
    return JsonText::Dump(jd);
}

void SmallGameThingData::LoadFromJson(const JsonData& jd) {
    id = UtilsJson::GetIntFromKey(jd, "id");
    name = UtilsJson::GetStringFromKey(jd, "name");
    desc = UtilsJson::GetStringFromKey(jd, "desc");
    assetId = UtilsJson::GetIntFromKey(jd, "assetId");
    // No division here, because ToJson was given the scale after it had been divided.
    scale = UtilsJson::GetFloatFromKey(jd, "scale");
}
