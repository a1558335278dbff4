#pragma once
// One recommended app of the maker's list, and the list file as the server
// sends it: {"list": [records]}, where "filterApp" and "pos" are JSON strings
// that themselves hold {"listInt": [ints]}.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct InterpolateNewTemp {
    std::vector<int> listInt;

    bool Contains(int value) const;
};

struct InterpolateNew {
    int id = 0;
    std::string web;
    std::string cn;
    std::string web_and;
    std::string en;
    std::string hant;
    int weight = 0;
    std::string filterApp_str;
    InterpolateNewTemp filterApp;
    int state = 0;
    std::string andID;
    int adIcon = 0;
    std::string pos_str;
    InterpolateNewTemp pos;
};

struct InterpolateNewList {
    std::vector<InterpolateNew> list;

    // The longest list text read: a bigger answer is refused, not parsed.
    static constexpr std::size_t kMaxTextBytes = 1 << 20;
    static constexpr std::size_t kMaxEntries = 2000;

    // The list of a list text; nothing (and `error` says why) when the text
    // is not a JSON object with a "list" array. Records that are not objects
    // are skipped; missing or mistyped fields keep their defaults.
    static std::optional<InterpolateNewList> Parse(std::string_view text, std::string* error = nullptr);
    // The copy packed with the app ("table/InterpolateNew"), read on first
    // use; empty when it is missing or does not parse.
    static const InterpolateNewList& Packed();
};
