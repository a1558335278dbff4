/*
 * Loads words with their content and level into records that can be copied or carried through
 * JSON. The constructor sets the unnumbered path, and ResetTable reloads the same table from a
 * numbered one.
 */
#include "data/tables/TableWord.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

TableWord::TableWord() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

void TableWord::AddToDoOther(const std::string& key, const JsonData& jd) {
    if (jd.is_null()) return;
    auto obj = std::make_shared<WordData>();
    // The word is an ordinary field; the record is filed under the row key.
    obj->word = UtilsJson::GetStringFromKey(jd, "str_word");
    obj->content = UtilsJson::GetStringFromKey(jd, "str_content");
    obj->level = UtilsJson::GetIntFromKey(jd, "int_level");
    AddRecord(key, std::move(obj));
}

// Appends the index without padding or separator, so 3 gives the name word3 under TABLE_PATH. The
// index is not range checked.
void TableWord::ResetTable(int index) {
    ReLoad(std::string(GameConfig::TABLE_PATH) + XLXS_NAME + std::to_string(index));
}

std::shared_ptr<WordData> WordData::Clone() const {
    auto temp = std::make_shared<WordData>();
    temp->word = word;
    temp->content = content;
    temp->level = level;
    return temp;
}

std::string WordData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["word"] = word;
    jd["content"] = content;
    jd["level"] = level;
    return JsonText::Dump(jd);
}

void WordData::LoadFromJson(const JsonData& jd) {
    word = UtilsJson::GetStringFromKey(jd, "word");
    content = UtilsJson::GetStringFromKey(jd, "content");
    level = UtilsJson::GetIntFromKey(jd, "level");
}
