#pragma once
// Typed, lenient reads of JSON cells: a missing member gives the caller's
// default, a member that does not parse as a number gives 0. `jd` that is
// not an object (null included) counts as nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "data/JsonData.h"
#include "data/OrderedMap.h"
#include "data/table/CgJson.h"
#include "data/table/JsonText.h"

class UtilsJson {
public:
    // The text of a cell: a string's characters, a number's digits, any other
    // value serialised; escapes resolved and every double quote removed.
    static std::string ToJson(const JsonData& jd);

    // The member value; `_default` when `jd` is nothing; null when missing.
    static const JsonData* GetJsonDataFromKey(const JsonData& jd, std::string_view _key,
                                              const JsonData* _default = nullptr);
    static int GetIntFromKey(const JsonData& jd, std::string_view _key, int _default = 0);
    static std::int64_t GetLongFromKey(const JsonData& jd, std::string_view _key, std::int64_t _default = 0);
    static std::string GetStringFromKey(const JsonData& jd, std::string_view _key, std::string_view _default = "");
    static float GetFloatFromKey(const JsonData& jd, std::string_view _key, float _default = 0.0f);
    static int TOInt(const JsonData& jd);
    static std::int64_t TOLong(const JsonData& jd);
    static float ToFloat(const JsonData& jd);

    static bool hasKey(const JsonData& jd, std::string_view _key);
    static std::vector<std::string> GetAllKeys(const JsonData& jd);
    // As GetAllKeys, but a value that is not an object is logged as an error.
    static std::vector<std::string> GetAllKeyStrings(const JsonData& jd);
    static std::vector<std::string> GetSameKeys(const JsonData& jd, std::string_view same_key);
    // Values of the members whose names start with `_key`, in order;
    // `_default` when there are none.
    static std::vector<const JsonData*> GetSameKeyJsonDataFromKeys(const JsonData& jd, std::string_view _key,
                                                                   std::vector<const JsonData*> _default = {});
    static std::vector<std::string> GetSameKeyStringFromKeys(const JsonData& jd, std::string_view _key);
    static std::vector<int> GetSameKeyIntFromKeys(const JsonData& jd, std::string_view _key);
    // Follows `_keys` through nested objects; `_default` once one is missing.
    static const JsonData* GetJsonDataFromKeyErg(const JsonData& jd, const std::vector<std::string>& _keys,
                                                 const JsonData* _default = nullptr);

    static std::vector<int> GetListIntFromString(std::string_view s, char token = ',');
    static std::vector<int> GetListIntFromKey(const JsonData& jd, std::string_view _key, char token = ',');

    static std::string GetVector3String(const glm::vec3& v);
    static std::string GetVector2String(const glm::vec2& v);
    static glm::vec3 GetVector3FromKey(const JsonData& jd, std::string_view _key, std::string_view _default = "0,0,0");
    static glm::vec2 GetVector2FromKey(const JsonData& jd, std::string_view _key, std::string_view _default = "");

    // Parsed as JSON (its escapes are the parser's); an empty text or a parse
    // error (logged) gives an empty value.
    static JsonData StringToJson(std::string_view s);
    // Serialised with escapes resolved; "" for null.
    static std::string JsonToString(const JsonData& jd);
    static std::string GetListString(const std::vector<std::string>& list);
    template <class T>
    static std::string GetListString(const std::vector<T>& list);

    // One member per entry, each record written with its ToJson and read
    // back; missing records and records that do not parse are skipped.
    template <class K, class Record>
    static JsonData DictionaryToJson(const OrderedMap<K, std::shared_ptr<Record>>& dic);

    // A float as a JSON number in its shortest decimal form (0.1f is 0.1).
    static JsonData FloatValue(float value);

private:
    static std::string KeyText(const std::string& key) { return key; }
    template <class K>
    static std::string KeyText(const K& key) {
        return std::to_string(key);
    }
    static bool AddRecordText(JsonData& out, const std::string& key, const CgJson* record);
};

template <class T>
std::string UtilsJson::GetListString(const std::vector<T>& list) {
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const auto& item : list) {
        if constexpr (std::is_floating_point_v<T>) {
            texts.push_back(JsonText::NumberText(FloatValue(static_cast<float>(item))));
        } else {
            texts.push_back(std::to_string(item));
        }
    }
    return GetListString(texts);
}

template <class K, class Record>
JsonData UtilsJson::DictionaryToJson(const OrderedMap<K, std::shared_ptr<Record>>& dic) {
    JsonData out = JsonData::object();
    for (const auto& [key, record] : dic) AddRecordText(out, KeyText(key), record.get());
    return out;
}
