#pragma once
// Lists and maps kept as one text per key in the preferences store: every
// item followed by "|", key and value joined by ",". A list 3, 5 is "3|5|";
// a map 1→10, 2→20 is "1,10|2,20|".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/OrderedMap.h"

class UtilsTableData {
public:
    static constexpr char token1 = '|';
    static constexpr const char* token1Str = "|";
    static constexpr char token2 = ',';

    template <class T>
    static void SaveDatas(std::string_view key, const std::vector<T>& list) {
        Store(key, ListToString(list));
    }
    template <class Map>
    static void SaveDatas(std::string_view key, const Map& datas) {
        std::string text;
        for (const auto& [k, v] : datas) text += Text(k) + token2 + Text(v) + token1;
        Store(key, text);
    }

    template <class T>
    static std::string ListToString(const std::vector<T>& list) {
        std::string text;
        for (const auto& item : list) text += Text(item) + token1;
        return text;
    }

    static std::vector<int> GetIntListFromCache(std::string_view key);
    static std::vector<std::int64_t> GetLongListFromCache(std::string_view key);
    // Items of a list text; the piece after the last "|" is dropped, so "3|5" is 3.
    static std::vector<int> GetIntListFromString(std::string_view str);
    static std::vector<std::int64_t> GetLongListFromString(std::string_view str);

    // Pieces without "," are skipped; a repeated key keeps the later value.
    static OrderedMap<int, int> GetIntIntDatasFromCache(std::string_view key);
    static OrderedMap<int, std::string> GetIntStringDatasFromCache(std::string_view key);
    static OrderedMap<int, std::int64_t> GetIntLongDatasFromCache(std::string_view key);
    static OrderedMap<int, int> GetIntIntDatasFromString(std::string_view str);
    static OrderedMap<int, std::string> GetIntStringDatasFromString(std::string_view str);
    static OrderedMap<int, std::int64_t> GetIntLongDatasFromString(std::string_view str);

private:
    static std::string Text(const std::string& s) { return s; }
    static std::string Text(const char* s) { return s; }
    template <class T>
    static std::string Text(const T& v) {
        return std::to_string(v);
    }
    static void Store(std::string_view key, const std::string& text);
    static std::string Stored(std::string_view key);
};
