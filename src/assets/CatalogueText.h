#pragma once
// Reading one catalogue file's text into entries. Depth 1 holds categories,
// depth 2 assets by id ("name" is the category's display name), depth 3 an
// asset's members; scalars become text (numbers as written, bools
// "true"/"false", null "", strings with '"' removed) and a repeated member
// takes its last value.
//
// The nlohmann reader is the one of record: its errors and lenient rules are
// the catalogue's. Read tries simdjson first because it is several times
// faster on a first start, and hands any text simdjson refuses (syntax,
// encoding, depth, numbers it cannot hold) to the nlohmann reader.
#include <optional>
#include <string>
#include <vector>

#include "assets/CatalogueCache.h"

namespace CatalogueText {

struct Result {
    std::vector<CatalogueCache::Entry> entries;  // in reading order
    int broken = 0;                              // members skipped
    std::string firstBroken;                     // the first one's key
    bool notObject = false;                      // the text is not a JSON object

    bool operator==(const Result&) const = default;
};

// The result, or nothing with the reason in `error`.
std::optional<Result> Read(const std::string& text, std::string& error);

// The reader of record alone.
std::optional<Result> ReadWithNlohmann(const std::string& text, std::string& error);

// The fast path alone: nothing for any text simdjson refuses.
std::optional<Result> ReadWithSimdjson(const std::string& text);

}  // namespace CatalogueText
