/*
 * Converts colours between hex text and floats, going through whole bytes on the way out.
 */
#include "toolkit/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace toolkit {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Checks the length before filling the eight-digit array, so it cannot overrun. "80" becomes 128 /
// 255, about 0.502; in the short form "8" becomes 8 / 15, the same as "88".
std::optional<Color> ParseColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    int digits[8];
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    auto byte = [&](int i) { return (digits[i] * 16 + digits[i + 1]) / 255.0f; };
    if (text.size() == 3) return Color{digits[0] / 15.0f, digits[1] / 15.0f, digits[2] / 15.0f, 1.0f};
    return Color{byte(0), byte(2), byte(4), text.size() == 8 ? byte(6) : 1.0f};
}

// Rounds to nearest: 0.5 gives 127.5, so 128.
unsigned char ColorByte(float channel) {
    if (!(channel > 0)) return 0;  // also NaN
    return static_cast<unsigned char>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

std::string ColorToHex(const Color& c) {
    // Exactly '#', eight digits and the closing zero.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", ColorByte(c.r), ColorByte(c.g), ColorByte(c.b),
                  ColorByte(c.a));
    return buf;
}

}  // namespace toolkit
