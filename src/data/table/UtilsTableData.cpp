/*
 * Turns texts from the preferences store back into typed lists and maps, and does the raw reading
 * and writing for the save templates in the header. A read goes from Stored to a FromString
 * method, which splits the text with Items and, for maps, ParseMap, then converts each piece
 * through UtilsString. Store and Stored both reach the preferences through the current engine, so
 * saving and loading need one to exist.
 */
#include "data/table/UtilsTableData.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "util/UtilsString.h"

namespace {

// The pieces before the last "|" (the text after it is not an item).
std::vector<std::string_view> Items(std::string_view text) {
    // The pieces are views into the caller's text and hold only while that text lives. Empty
    // pieces count: "3||5|" gives "3", "" and "5".
    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(UtilsTableData::token1, start)) != std::string_view::npos; start = at + 1)
        items.push_back(text.substr(start, at - start));
    return items;
}

// `parse` turns the value part into V, while the key is read as an int. "1,10|2|1,30|" ends as the
// single entry 1→30: "2" has no comma and the second 1 overwrites the first.
template <class V, class Parse>
OrderedMap<int, V> ParseMap(std::string_view text, Parse parse) {
    OrderedMap<int, V> out;
    for (std::string_view item : Items(text)) {
        const auto comma = item.find(UtilsTableData::token2);
        if (comma == std::string_view::npos) continue;
        // A value holding "," is cut at the next one, as the split does.
        std::string_view value = item.substr(comma + 1);
        // With no further "," find gives npos and substr keeps the whole value; "1,10,7" gives
        // "10".
        value = value.substr(0, value.find(UtilsTableData::token2));
        out.insert_or_assign(UtilsString::ToInt(std::string(item.substr(0, comma))), parse(std::string(value)));
    }
    return out;
}

}  // namespace

// An empty key is ignored silently, while a missing engine is logged; nothing is saved in either
// case.
void UtilsTableData::Store(std::string_view key, const std::string& text) {
    if (key.empty()) return;
    engine::Engine* e = engine::Engine::Current();
    if (!e) {
        engine::Log::Error("UtilsTableData: no preferences store to save " + std::string(key));
        return;
    }
    e->prefs().SetString(key, text);
}

// An empty key or a missing engine reads as "", which the parsers turn into an empty list or map.
std::string UtilsTableData::Stored(std::string_view key) {
    engine::Engine* e = engine::Engine::Current();
    if (key.empty() || !e) return {};
    return e->prefs().GetString(key, "");
}

std::vector<int> UtilsTableData::GetIntListFromString(std::string_view str) {
    std::vector<int> out;
    for (std::string_view item : Items(str)) out.push_back(UtilsString::ToInt(std::string(item)));
    return out;
}

std::vector<std::int64_t> UtilsTableData::GetLongListFromString(std::string_view str) {
    std::vector<std::int64_t> out;
    for (std::string_view item : Items(str)) out.push_back(UtilsString::ToLong(std::string(item)));
    return out;
}

// The temporary text from Stored lives until the full expression ends, so the views taken from it
// stay valid during parsing.
std::vector<int> UtilsTableData::GetIntListFromCache(std::string_view key) { return GetIntListFromString(Stored(key)); }

std::vector<std::int64_t> UtilsTableData::GetLongListFromCache(std::string_view key) {
    return GetLongListFromString(Stored(key));
}

OrderedMap<int, int> UtilsTableData::GetIntIntDatasFromString(std::string_view str) {
    return ParseMap<int>(str, [](const std::string& v) { return UtilsString::ToInt(v); });
}

OrderedMap<int, std::string> UtilsTableData::GetIntStringDatasFromString(std::string_view str) {
    return ParseMap<std::string>(str, [](const std::string& v) { return v; });
}

OrderedMap<int, std::int64_t> UtilsTableData::GetIntLongDatasFromString(std::string_view str) {
    return ParseMap<std::int64_t>(str, [](const std::string& v) { return UtilsString::ToLong(v); });
}

OrderedMap<int, int> UtilsTableData::GetIntIntDatasFromCache(std::string_view key) {
    return GetIntIntDatasFromString(Stored(key));
}

OrderedMap<int, std::string> UtilsTableData::GetIntStringDatasFromCache(std::string_view key) {
    return GetIntStringDatasFromString(Stored(key));
}

OrderedMap<int, std::int64_t> UtilsTableData::GetIntLongDatasFromCache(std::string_view key) {
    return GetIntLongDatasFromString(Stored(key));
}
