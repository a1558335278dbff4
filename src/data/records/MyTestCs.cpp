/*
 * Converts three fields to a JSON object and back; both directions must use the same key names or
 * a field is lost.
 */
#include "data/records/MyTestCs.h"

#include "data/table/UtilsJson.h"

JsonData MyTestCs::ToJson() const {
    JsonData jd = JsonData::object();
    jd["money1"] = money1;
    jd["author"] = author;
    jd["cbs"] = cbs;
    return jd;
}

void MyTestCs::LoadFromJson(const JsonData& jd) {
    money1 = UtilsJson::GetIntFromKey(jd, "money1");
    author = UtilsJson::GetStringFromKey(jd, "author");
    cbs = UtilsJson::GetStringFromKey(jd, "cbs");
}
