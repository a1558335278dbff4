#pragma once
// Arrays and maps as one information line of the log. Each operation returns
// the text it wrote; nullptr gives "" and writes nothing.
#include <cstddef>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Log.h"

class UtilsDebug {
public:
    // Each value followed by ",".
    static std::string LogIntArray(const std::vector<int>& arr);
    // A two-dimensional array stored row by row: `iCoun` rows of
    // arr.size() / iCoun values, each value followed by "," and each row by "\n".
    static std::string LogIntArray(const std::vector<int>& arr, int iCoun);

    // Text to text: key, value, "," for each entry.
    template <class Map>
        requires std::is_same_v<typename Map::mapped_type, std::string> &&
                 std::is_same_v<typename Map::key_type, std::string>
    static std::string LogDictionary(const Map& dic) {
        std::string text;
        for (const auto& [k, v] : dic) text += k + v + ",";
        return Write(text);
    }
    // Any other map: key, ":", value, "," for each entry.
    template <class Map>
    static std::string LogDictionary(const Map& dic) {
        std::ostringstream text;
        for (const auto& [k, v] : dic) text << k << ":" << v << ",";
        return Write(text.str());
    }
    template <class Map>
    static std::string LogDictionaryObj(const Map& dic) {
        return LogDictionary(dic);
    }

    // Each element followed by "\n".
    template <class T>
    static std::string LogArray(const std::vector<T>& arr) {
        std::ostringstream text;
        for (const auto& item : arr) text << item << "\n";
        return Write(text.str());
    }
    template <class List>
    static std::string LogList(const List& arr) {
        std::ostringstream text;
        for (const auto& item : arr) text << item << "\n";
        return Write(text.str());
    }

    static std::string LogIntArray(std::nullptr_t) { return {}; }
    static std::string LogIntArray(std::nullptr_t, int) { return {}; }
    static std::string LogDictionary(std::nullptr_t) { return {}; }
    static std::string LogDictionaryObj(std::nullptr_t) { return {}; }
    static std::string LogArray(std::nullptr_t) { return {}; }
    static std::string LogList(std::nullptr_t) { return {}; }

private:
    static std::string Write(std::string text) {
        engine::Log::Info(text);
        return text;
    }
};
