#pragma once
// Colours as four floats 0..1 (r, g, b, a), so tweens can blend them.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

using Color = glm::vec4;

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

// "#rgb", "#rrggbb" or "#rrggbbaa" (the '#' is optional); nullopt otherwise.
std::optional<Color> ParseColor(std::string_view text);
// "#rrggbbaa".
std::string ColorToHex(const Color& c);
// 0..255 per channel, clamped.
unsigned char ColorByte(float channel);

}  // namespace toolkit
