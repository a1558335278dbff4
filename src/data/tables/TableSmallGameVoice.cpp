/*
 * Loads records that carry a text and a voice number for each of the suffixes cn, en and yue, plus
 * one picture number without a suffix. A row that is not null becomes one record under its row
 * key, and the record can then be copied or carried through JSON.
 */
#include "data/tables/TableSmallGameVoice.h"

#include "core/GameConfig.h"
#include "data/table/JsonText.h"
#include "data/table/UtilsJson.h"

TableSmallGameVoice::TableSmallGameVoice() { SetPath(std::string(GameConfig::TABLE_PATH) + XLXS_NAME, true); }

void TableSmallGameVoice::AddToDoOther(const std::string& key, const JsonData& jd) {
    if (jd.is_null()) return;
    auto obj = std::make_shared<SmallGameVoiceData>();
    obj->id = UtilsJson::GetIntFromKey(jd, "int_id");
    // Each text must stay with the voice of the same suffix; mixing up two pairs would still
    // compile, since their types are identical.
    obj->desc_cn = UtilsJson::GetStringFromKey(jd, "str_desc_cn");
    obj->voice_cn = UtilsJson::GetIntFromKey(jd, "int_voice_cn");
    obj->desc_en = UtilsJson::GetStringFromKey(jd, "str_desc_en");
    obj->voice_en = UtilsJson::GetIntFromKey(jd, "int_voice_en");
    obj->desc_yue = UtilsJson::GetStringFromKey(jd, "str_desc_yue");
    obj->voice_yue = UtilsJson::GetIntFromKey(jd, "int_voice_yue");
    obj->pic = UtilsJson::GetIntFromKey(jd, "int_pic");
    // The table takes the record over here; obj is moved from and must not be read again.
    AddRecord(key, std::move(obj));
}

std::shared_ptr<SmallGameVoiceData> SmallGameVoiceData::Clone() const {
    auto temp = std::make_shared<SmallGameVoiceData>();
    temp->id = id;
    temp->desc_cn = desc_cn;
    temp->voice_cn = voice_cn;
    temp->desc_en = desc_en;
    temp->voice_en = voice_en;
    temp->desc_yue = desc_yue;
    temp->voice_yue = voice_yue;
    temp->pic = pic;
    return temp;
}

// The names written here are a contract with LoadFromJson: renaming one on a single side would
// lose that field on the way back.
std::string SmallGameVoiceData::ToJson() const {
    JsonData jd = JsonData::object();
    jd["id"] = id;
    jd["desc_cn"] = desc_cn;
    jd["voice_cn"] = voice_cn;
    jd["desc_en"] = desc_en;
    jd["voice_en"] = voice_en;
    jd["desc_yue"] = desc_yue;
    jd["voice_yue"] = voice_yue;
    jd["pic"] = pic;
    return JsonText::Dump(jd);
}

void SmallGameVoiceData::LoadFromJson(const JsonData& jd) {
    id = UtilsJson::GetIntFromKey(jd, "id");
    desc_cn = UtilsJson::GetStringFromKey(jd, "desc_cn");
    voice_cn = UtilsJson::GetIntFromKey(jd, "voice_cn");
    desc_en = UtilsJson::GetStringFromKey(jd, "desc_en");
    voice_en = UtilsJson::GetIntFromKey(jd, "voice_en");
    desc_yue = UtilsJson::GetStringFromKey(jd, "desc_yue");
    voice_yue = UtilsJson::GetIntFromKey(jd, "voice_yue");
    pic = UtilsJson::GetIntFromKey(jd, "pic");
}
