/*
 * Maps sheet rows to records that pair an id with an integer asset, and copies those records or
 * carries them through JSON.
 */
#include "data/tables/TablePlaneAsset.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

TablePlaneAsset::TablePlaneAsset() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

void TablePlaneAsset::AddToDoOther(const std::string& key, const JsonData& jd) {
    if (jd.is_null()) return;
    auto obj = std::make_shared<PlaneAssetData>();
    obj->id = UtilsJson::GetIntFromKey(jd, "int_id");
    obj->asset = UtilsJson::GetIntFromKey(jd, "int_asset");
    // Gives away the only pointer this method holds, so obj must not be used after this call. The
    // id column is not compared with key.
    AddRecord(key, std::move(obj));
}

std::shared_ptr<PlaneAssetData> PlaneAssetData::Clone() const {
    auto temp = std::make_shared<PlaneAssetData>();
    temp->id = id;
    temp->asset = asset;
    return temp;
}

std::string PlaneAssetData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["id"] = id;
    jd["asset"] = asset;
    return JsonText::Dump(jd);
}

void PlaneAssetData::LoadFromJson(const JsonData& jd) {
    id = UtilsJson::GetIntFromKey(jd, "id");
    asset = UtilsJson::GetIntFromKey(jd, "asset");
}
