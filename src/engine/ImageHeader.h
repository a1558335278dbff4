#pragma once
// The size an image file declares, read from its first bytes without
// decoding it, so that an image too large for memory is refused before a
// decoder allocates its pixels. Reads PNG, JPEG, GIF, BMP, QOI, WebP and the
// root element of SVG.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct ImageSize {
    std::uint32_t width = 0, height = 0;
    std::uint64_t pixels() const { return std::uint64_t{width} * height; }
};

// Nothing when the format is none of those above or the bytes end before
// the size (a JPEG's size may lie past a long prefix).
std::optional<ImageSize> ReadImageSize(std::string_view bytes);

}  // namespace engine
