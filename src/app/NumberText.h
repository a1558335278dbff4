#pragma once
// Strict number reading for the command line and the automation scripts:
// the whole text must be the number (no sign for unsigned types, no spaces,
// no trailing letters), and a float must be finite. Table files read
// leniently elsewhere; here a typo must be an error, not a zero.
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace app {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    static_assert(std::is_arithmetic_v<T>);
    if (text.empty()) return std::nullopt;
    // from_chars takes no leading '+'; a number written "+3" is still three.
    if (text.front() == '+' && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    if constexpr (std::is_unsigned_v<T>) {
        if (text.front() == '-') return std::nullopt;
    }
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

}  // namespace app
