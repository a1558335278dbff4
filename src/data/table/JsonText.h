#pragma once
// Parsing and writing JSON text without exceptions escaping. Every reader of
// outside text goes through Parse: members keep their order, a name that
// occurs twice in one object gives one member at the first one's place with
// the last one's value (the library's own rule), and
// nesting deeper than kMaxDepth is refused (deep trees would overflow the
// stack when written or copied).
#include <optional>
#include <string>
#include <string_view>

#include "data/JsonData.h"

namespace JsonText {

inline constexpr int kMaxDepth = 256;

// The value, or nothing with the reason in `error`.
std::optional<JsonData> Parse(std::string_view text, std::string* error = nullptr);

// Compact text; invalid UTF-8 in strings is written as U+FFFD.
std::string Dump(const JsonData& value);

// A number as the table cells show it: integral values without a fraction
// ("150", not "150.0"), other values in their shortest form.
std::string NumberText(const JsonData& number);

}  // namespace JsonText
