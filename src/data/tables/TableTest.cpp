/*
 * Loads rows with a name, whole numbers and a fractional combat value, and lets each record be
 * copied or carried through JSON.
 */
#include "data/tables/TableTest.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

TableTest::TableTest() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

void TableTest::AddToDoOther(const std::string& key, const JsonData& jd) {
    // A null row is dropped before anything is allocated, so its key gets no record.
    if (jd.is_null()) return;
    auto obj = std::make_shared<TestData>();
    obj->id = UtilsJson::GetIntFromKey(jd, "int_id");
    obj->name = UtilsJson::GetStringFromKey(jd, "str_name");
    obj->skill_id = UtilsJson::GetIntFromKey(jd, "int_skill_id");
    obj->atk = UtilsJson::GetIntFromKey(jd, "int_atk");
    // A cell of 1234 becomes 12.34, within float precision; dividing by an integer 100 would give
    // 12.
    obj->combat = UtilsJson::GetIntFromKey(jd, "float_combat") / 100.0f;  // float cells hold the value x100
    AddRecord(key, std::move(obj));
}

std::shared_ptr<TestData> TestData::Clone() const {
    auto temp = std::make_shared<TestData>();
    temp->id = id;
    temp->name = name;
    temp->skill_id = skill_id;
    temp->atk = atk;
    temp->combat = combat;
    return temp;
}

std::string TestData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["id"] = id;
    jd["name"] = name;
    jd["skill_id"] = skill_id;
    jd["atk"] = atk;
    jd["combat"] = UtilsJson::FloatValue(combat);
    return JsonText::Dump(jd);
}

void TestData::LoadFromJson(const JsonData& jd) {
    id = UtilsJson::GetIntFromKey(jd, "id");
    name = UtilsJson::GetStringFromKey(jd, "name");
    skill_id = UtilsJson::GetIntFromKey(jd, "skill_id");
    atk = UtilsJson::GetIntFromKey(jd, "atk");
    // The counterpart of ToJson, so the value is taken undivided; another / 100.0f would shrink
    // 12.34 to 0.1234.
    combat = UtilsJson::GetFloatFromKey(jd, "combat");
}
