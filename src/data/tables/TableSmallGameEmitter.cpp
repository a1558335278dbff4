/*
 * Builds emitter records from sheet rows, scaling the fractional columns down from whole
 * hundredths, and lets each record be copied or carried through JSON. Rows arrive in AddToDoOther,
 * which files the finished record under its row key. ToJson and LoadFromJson form a second path
 * with unprefixed names, where nothing is divided by 100.
 */
#include "data/tables/TableSmallGameEmitter.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

TableSmallGameEmitter::TableSmallGameEmitter() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

void TableSmallGameEmitter::AddToDoOther(const std::string& key, const JsonData& jd) {
    if (jd.is_null()) return;
    auto obj = std::make_shared<SmallGameEmitterData>();
    obj->id = UtilsJson::GetIntFromKey(jd, "int_id");
    obj->name = UtilsJson::GetStringFromKey(jd, "str_name");
    obj->assetId = UtilsJson::GetIntFromKey(jd, "int_assetId");
    // speed and aspeed are int columns and stay unscaled: a cell of 150 is kept as 150.
    obj->speed = UtilsJson::GetIntFromKey(jd, "int_speed");
    obj->aspeed = UtilsJson::GetIntFromKey(jd, "int_aspeed");
    obj->explodeId = UtilsJson::GetIntFromKey(jd, "int_explodeId");
    // The divisor is a float so that the fraction survives: a cell of 150 gives 1.5, where an
    // integer 100 would give 1. A cell of 5 gives 0.05.
    obj->emitterScale = UtilsJson::GetIntFromKey(jd, "float_emitterScale") / 100.0f;  // float cells hold the value x100
    obj->explodeScale = UtilsJson::GetIntFromKey(jd, "float_explodeScale") / 100.0f;  // float cells hold the value x100
    obj->penetrate = UtilsJson::GetIntFromKey(jd, "int_penetrate");
    obj->targetType = UtilsJson::GetIntFromKey(jd, "int_targetType");
    obj->hurtRate = UtilsJson::GetIntFromKey(jd, "float_hurtRate") / 100.0f;  // float cells hold the value x100
    obj->life = UtilsJson::GetIntFromKey(jd, "float_life") / 100.0f;  // float cells hold the value x100
    obj->explodeLife = UtilsJson::GetIntFromKey(jd, "float_explodeLife") / 100.0f;  // float cells hold the value x100
    // Comes last, so the table receives a record that is already filled.
    AddRecord(key, std::move(obj));
}

// Copies the values as already scaled, so nothing is divided twice. A new field has to be listed
// here as well.
std::shared_ptr<SmallGameEmitterData> SmallGameEmitterData::Clone() const {
    auto temp = std::make_shared<SmallGameEmitterData>();
    temp->id = id;
    temp->name = name;
    temp->assetId = assetId;
    temp->speed = speed;
    temp->aspeed = aspeed;
    temp->explodeId = explodeId;
    temp->emitterScale = emitterScale;
    temp->explodeScale = explodeScale;
    temp->penetrate = penetrate;
    temp->targetType = targetType;
    temp->hurtRate = hurtRate;
    temp->life = life;
    temp->explodeLife = explodeLife;
    return temp;
}

std::string SmallGameEmitterData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["id"] = id;
    jd["name"] = name;
    jd["assetId"] = assetId;
    jd["speed"] = speed;
    jd["aspeed"] = aspeed;
    jd["explodeId"] = explodeId;
    // The scaled value is passed on, so a sheet cell of 150 reaches FloatValue as 1.5.
    jd["emitterScale"] = UtilsJson::FloatValue(emitterScale);
    jd["explodeScale"] = UtilsJson::FloatValue(explodeScale);
    jd["penetrate"] = penetrate;
    jd["targetType"] = targetType;
    jd["hurtRate"] = UtilsJson::FloatValue(hurtRate);
    jd["life"] = UtilsJson::FloatValue(life);
    jd["explodeLife"] = UtilsJson::FloatValue(explodeLife);
    return JsonText::Dump(jd);
}

void SmallGameEmitterData::LoadFromJson(const JsonData& jd) {
    id = UtilsJson::GetIntFromKey(jd, "id");
    name = UtilsJson::GetStringFromKey(jd, "name");
    assetId = UtilsJson::GetIntFromKey(jd, "assetId");
    speed = UtilsJson::GetIntFromKey(jd, "speed");
    aspeed = UtilsJson::GetIntFromKey(jd, "aspeed");
    explodeId = UtilsJson::GetIntFromKey(jd, "explodeId");
    // Read as a float and not divided: a saved 1.5 has to come back as 1.5, and the / 100.0f of
    // the sheet path would turn it into 0.015.
    emitterScale = UtilsJson::GetFloatFromKey(jd, "emitterScale");
    explodeScale = UtilsJson::GetFloatFromKey(jd, "explodeScale");
    penetrate = UtilsJson::GetIntFromKey(jd, "penetrate");
    targetType = UtilsJson::GetIntFromKey(jd, "targetType");
    hurtRate = UtilsJson::GetFloatFromKey(jd, "hurtRate");
    life = UtilsJson::GetFloatFromKey(jd, "life");
    explodeLife = UtilsJson::GetFloatFromKey(jd, "explodeLife");
}
