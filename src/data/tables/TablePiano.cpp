/*
 * Loads rows of an id, a name key and a piano text into shared records, which can be copied,
 * written as JSON text and filled again from parsed JSON.
 */
#include "data/tables/TablePiano.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

TablePiano::TablePiano() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

void TablePiano::AddToDoOther(const std::string& key, const JsonData& jd) {
    // A null row leaves its key without a record, rather than with one full of defaults.
    if (jd.is_null()) return;
    auto obj = std::make_shared<PianoData>();
    obj->id = UtilsJson::GetIntFromKey(jd, "int_id");
    obj->nameKey = UtilsJson::GetStringFromKey(jd, "str_nameKey");
    // Kept as the string the cell holds; nothing here splits or checks it.
    obj->piano = UtilsJson::GetStringFromKey(jd, "str_piano");
    AddRecord(key, std::move(obj));
}

std::shared_ptr<PianoData> PianoData::Clone() const {
    auto temp = std::make_shared<PianoData>();
    temp->id = id;
    temp->nameKey = nameKey;
    temp->piano = piano;
    return temp;
}

std::string PianoData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["id"] = id;
    jd["nameKey"] = nameKey;
    jd["piano"] = piano;
    return JsonText::Dump(jd);
}

void PianoData::LoadFromJson(const JsonData& jd) {
    id = UtilsJson::GetIntFromKey(jd, "id");
    nameKey = UtilsJson::GetStringFromKey(jd, "nameKey");
    piano = UtilsJson::GetStringFromKey(jd, "piano");
}
