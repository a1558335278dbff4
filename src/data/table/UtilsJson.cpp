/*
 * Reads loosely typed JSON values as the type a caller wants, and converts a few types back. The
 * number and vector getters share one path: Member finds the value, ToJson turns it into text, and
 * UtilsString or UtilsVector parses that text, so a number stored as 5 or as "5" reads the same.
 * Pointers returned by the lookups point into the given `jd` (or are the caller's default) and
 * hold only while it lives unchanged. StringToJson and JsonToString carry whole documents and
 * leave the syntax to JsonText.
 */
#include "data/table/UtilsJson.h"

#include <algorithm>
#include <charconv>

#include "engine/Log.h"
#include "input/UtilsVector.h"
#include "util/UtilsString.h"
#include "util/UtilsUnicode.h"

namespace {

// Drops inner quotes too: say "hi" becomes say hi.
std::string WithoutQuotes(std::string text) {
    std::erase(text, '"');
    return text;
}

// Null both for a missing key and for a value that is not an object, so callers need no type check
// of their own. A member holding JSON null is still found.
const JsonData* Member(const JsonData& jd, std::string_view key) {
    if (!jd.is_object()) return nullptr;
    auto it = jd.find(key);
    return it == jd.end() ? nullptr : &*it;
}

std::string FloatText(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace

std::string UtilsJson::ToJson(const JsonData& jd) {
    switch (jd.type()) {
        case JsonData::value_t::null:
        case JsonData::value_t::discarded: return {};
        // A parsed string already has its escapes resolved.
        case JsonData::value_t::string: return WithoutQuotes(jd.get<std::string>());
        case JsonData::value_t::boolean: return jd.get<bool>() ? "true" : "false";
        case JsonData::value_t::number_integer:
        case JsonData::value_t::number_unsigned:
        case JsonData::value_t::number_float: return JsonText::NumberText(jd);
        // Containers lose their quotes as well, so the text of an object with members cannot be
        // parsed back; JsonToString does not strip them.
        default: return WithoutQuotes(UtilsUnicode::UnicodeToChinese(JsonText::Dump(jd)));
    }
}

// `_default` is for a `jd` that is not an object; a key missing from an object gives null.
const JsonData* UtilsJson::GetJsonDataFromKey(const JsonData& jd, std::string_view _key, const JsonData* _default) {
    if (!jd.is_object()) return _default;
    return Member(jd, _key);
}

// A missing or null member gives the default; another value goes through its text, so 150.0 is
// read as "150".
int UtilsJson::GetIntFromKey(const JsonData& jd, std::string_view _key, int _default) {
    const JsonData* v = Member(jd, _key);
    if (!v || v->is_null()) return _default;
    return UtilsString::ToInt(ToJson(*v));
}

std::int64_t UtilsJson::GetLongFromKey(const JsonData& jd, std::string_view _key, std::int64_t _default) {
    const JsonData* v = Member(jd, _key);
    if (!v || v->is_null()) return _default;
    return UtilsString::ToLong(ToJson(*v));
}

// Unlike in the integer getters, a member holding null gives empty text here and not the default.
std::string UtilsJson::GetStringFromKey(const JsonData& jd, std::string_view _key, std::string_view _default) {
    const JsonData* v = Member(jd, _key);
    if (!v) return std::string(_default);
    return ToJson(*v);
}

// The default travels as text too, so a missing key and a stored value end in the same conversion.
float UtilsJson::GetFloatFromKey(const JsonData& jd, std::string_view _key, float _default) {
    return UtilsString::ToFloat(GetStringFromKey(jd, _key, FloatText(_default)));
}

int UtilsJson::TOInt(const JsonData& jd) { return UtilsString::ToInt(ToJson(jd)); }
std::int64_t UtilsJson::TOLong(const JsonData& jd) { return UtilsString::ToLong(ToJson(jd)); }
float UtilsJson::ToFloat(const JsonData& jd) { return UtilsString::ToFloat(ToJson(jd)); }

bool UtilsJson::hasKey(const JsonData& jd, std::string_view _key) { return Member(jd, _key) != nullptr; }

std::vector<std::string> UtilsJson::GetAllKeys(const JsonData& jd) {
    std::vector<std::string> keys;
    if (!jd.is_object()) return keys;
    keys.reserve(jd.size());
    for (auto it = jd.begin(); it != jd.end(); ++it) keys.push_back(it.key());
    return keys;
}

std::vector<std::string> UtilsJson::GetAllKeyStrings(const JsonData& jd) {
    if (!jd.is_object()) {
        engine::Log::Error(std::string("GetAllKeyStrings: the value is not an object but ") + jd.type_name());
        return {};
    }
    return GetAllKeys(jd);
}

// A prefix match: "item" finds "item", "item2" and "items", and an empty `same_key` finds every
// key.
std::vector<std::string> UtilsJson::GetSameKeys(const JsonData& jd, std::string_view same_key) {
    std::vector<std::string> keys;
    if (!jd.is_object()) return keys;
    for (auto it = jd.begin(); it != jd.end(); ++it)
        if (std::string_view(it.key()).starts_with(same_key)) keys.push_back(it.key());
    return keys;
}

// Values come in member order; `_default` is returned also when `jd` is an object but no name
// starts with `_key`.
std::vector<const JsonData*> UtilsJson::GetSameKeyJsonDataFromKeys(const JsonData& jd, std::string_view _key,
                                                                   std::vector<const JsonData*> _default) {
    std::vector<const JsonData*> values;
    if (jd.is_object()) {
        for (auto it = jd.begin(); it != jd.end(); ++it)
            if (std::string_view(it.key()).starts_with(_key)) values.push_back(&it.value());
    }
    return values.empty() ? _default : values;
}

std::vector<std::string> UtilsJson::GetSameKeyStringFromKeys(const JsonData& jd, std::string_view _key) {
    std::vector<std::string> out;
    for (const JsonData* v : GetSameKeyJsonDataFromKeys(jd, _key)) out.push_back(ToJson(*v));
    return out;
}

std::vector<int> UtilsJson::GetSameKeyIntFromKeys(const JsonData& jd, std::string_view _key) {
    std::vector<int> out;
    for (const JsonData* v : GetSameKeyJsonDataFromKeys(jd, _key)) out.push_back(TOInt(*v));
    return out;
}

// Follows the names one level at a time: {"a":{"b":5}} with "a", "b" gives 5. An empty list gives
// `jd` itself; a missing name or a non-object on the way gives `_default`.
const JsonData* UtilsJson::GetJsonDataFromKeyErg(const JsonData& jd, const std::vector<std::string>& _keys,
                                                 const JsonData* _default) {
    const JsonData* at = &jd;
    for (const std::string& key : _keys) {
        at = Member(*at, key);
        if (!at) return _default;
    }
    return at;
}

std::vector<int> UtilsJson::GetListIntFromString(std::string_view s, char token) {
    std::vector<int> out;
    if (s.empty()) return out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = s.find(token, start);
        // For the last piece `end` is npos, and substr cuts the length to what is left. With ','
        // as token, "7,8," gives three entries, the last from empty text.
        out.push_back(UtilsString::ToInt(std::string(s.substr(start, end - start))));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

std::vector<int> UtilsJson::GetListIntFromKey(const JsonData& jd, std::string_view _key, char token) {
    return GetListIntFromString(GetStringFromKey(jd, _key), token);
}

std::string UtilsJson::GetVector3String(const glm::vec3& v) { return UtilsVector::GetVector3String(v); }

std::string UtilsJson::GetVector2String(const glm::vec2& v) { return UtilsVector::GetVector2String(v); }

glm::vec3 UtilsJson::GetVector3FromKey(const JsonData& jd, std::string_view _key, std::string_view _default) {
    return UtilsVector::ParseVector3(GetStringFromKey(jd, _key, _default));
}

glm::vec2 UtilsJson::GetVector2FromKey(const JsonData& jd, std::string_view _key, std::string_view _default) {
    return UtilsVector::ParseVector2(GetStringFromKey(jd, _key, _default));
}

// Empty text gives null silently; malformed text gives null and an error in the log.
JsonData UtilsJson::StringToJson(std::string_view s) {
    if (s.empty()) return JsonData();
    std::string error;
    // The parser resolves the JSON escapes; resolving them first would break \".
    if (auto parsed = JsonText::Parse(s, &error)) return *parsed;
    engine::Log::Error("StringToJson: " + error);
    return JsonData();
}

// Null becomes empty text, which StringToJson turns back into null.
std::string UtilsJson::JsonToString(const JsonData& jd) {
    if (jd.is_null()) return {};
    return UtilsUnicode::UnicodeToChinese(JsonText::Dump(jd));
}

std::string UtilsJson::GetListString(const std::vector<std::string>& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        out += list[i];
    }
    return out;
}

// Going through text keeps 0.1f as 0.1; a direct cast to double would give 0.10000000149011612.
JsonData UtilsJson::FloatValue(float value) {
    // The shortest text that reads back as this float, as a double.
    double d = 0;
    const std::string text = FloatText(value);
    std::from_chars(text.data(), text.data() + text.size(), d);
    return JsonData(d);
}

// Stores the record as a parsed value, not as a string holding JSON. Parsing comes before the
// write, so `out` is unchanged when it fails. `out` must be an object or null, which the
// assignment turns into an object; an existing `key` is replaced.
bool UtilsJson::AddRecordText(JsonData& out, const std::string& key, const CgJson* record) {
    if (!record) return false;
    auto parsed = JsonText::Parse(record->ToJson());
    if (!parsed) return false;
    out[key] = std::move(*parsed);
    return true;
}
