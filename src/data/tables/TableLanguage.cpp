/*
 * Reads sheet rows into LanguageData records, four texts each, and converts those records to and
 * from JSON. Column names have the prefix "str_" in the sheet and none in the JSON.
 */
#include "data/tables/TableLanguage.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

TableLanguage::TableLanguage() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

// Null rows are left out. A missing column gives an empty text; no other language is put in its
// place.
void TableLanguage::AddToDoOther(const std::string& key, const JsonData& jd) {
    if (jd.is_null()) return;
    auto obj = std::make_shared<LanguageData>();
    // The names keep their capitals: the row reader looks for "str_Key", not "str_key".
    obj->Key = UtilsJson::GetStringFromKey(jd, "str_Key");
    obj->CN = UtilsJson::GetStringFromKey(jd, "str_CN");
    obj->Hant = UtilsJson::GetStringFromKey(jd, "str_Hant");
    obj->EN = UtilsJson::GetStringFromKey(jd, "str_EN");
    AddRecord(key, std::move(obj));
}

// Gives an independent copy, texts included.
std::shared_ptr<LanguageData> LanguageData::Clone() const {
    auto temp = std::make_shared<LanguageData>();
    temp->Key = Key;
    temp->CN = CN;
    temp->Hant = Hant;
    temp->EN = EN;
    return temp;
}

std::string LanguageData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["Key"] = Key;
    jd["CN"] = CN;
    jd["Hant"] = Hant;
    jd["EN"] = EN;
    return JsonText::Dump(jd);
}

// Takes the names ToJson writes; an absent one empties its field.
void LanguageData::LoadFromJson(const JsonData& jd) {
    Key = UtilsJson::GetStringFromKey(jd, "Key");
    CN = UtilsJson::GetStringFromKey(jd, "CN");
    Hant = UtilsJson::GetStringFromKey(jd, "Hant");
    EN = UtilsJson::GetStringFromKey(jd, "EN");
}
