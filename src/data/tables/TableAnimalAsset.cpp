/*
 * Fills AnimalAssetData records from sheet rows and converts them to and from JSON. Sheet columns
 * carry a type prefix ("int_id"), while ToJson and LoadFromJson share plain names ("id"), so the
 * two forms are not interchangeable.
 */
#include "data/tables/TableAnimalAsset.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

TableAnimalAsset::TableAnimalAsset() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

// A null row adds no record. A column that is missing leaves 0 or an empty name, and the record is
// still added.
void TableAnimalAsset::AddToDoOther(const std::string& key, const JsonData& jd) {
    if (jd.is_null()) return;
    auto obj = std::make_shared<AnimalAssetData>();
    obj->id = UtilsJson::GetIntFromKey(jd, "int_id");
    obj->name = UtilsJson::GetStringFromKey(jd, "str_name");
    obj->picId = UtilsJson::GetIntFromKey(jd, "int_picId");
    obj->seId = UtilsJson::GetIntFromKey(jd, "int_seId");
    AddRecord(key, std::move(obj));
}

// The copy is a separate record, so changing it leaves the one held by the table as it was.
std::shared_ptr<AnimalAssetData> AnimalAssetData::Clone() const {
    auto temp = std::make_shared<AnimalAssetData>();
    temp->id = id;
    temp->name = name;
    temp->picId = picId;
    temp->seId = seId;
    return temp;
}

std::string AnimalAssetData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["id"] = id;
    jd["name"] = name;
    jd["picId"] = picId;
    jd["seId"] = seId;
    return JsonText::Dump(jd);
}

// Overwrites every field: a member missing from `jd` resets its field to the default instead of
// keeping the old value.
void AnimalAssetData::LoadFromJson(const JsonData& jd) {
    id = UtilsJson::GetIntFromKey(jd, "id");
    name = UtilsJson::GetStringFromKey(jd, "name");
    picId = UtilsJson::GetIntFromKey(jd, "picId");
    seId = UtilsJson::GetIntFromKey(jd, "seId");
}
