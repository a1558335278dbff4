#pragma once
// Pictures from fonts: colour emoji from Noto Color Emoji and text in a
// round, friendly face (Comfortaa) or a CJK face (WenQuanYi Micro Hei).
#include <string>

#include "picture/Image.h"

namespace assetgen {

enum class FontFace { Emoji, Rounded, Chinese };

// Fails with a message naming the Debian package when a font is missing.
void CheckFonts();

// Closes every font opened so far; call before TTF_Quit.
void CloseFonts();

// The emoji at the font's native size (about 136 × 128), cropped to its
// visible pixels.
Image RenderEmoji(const std::string& utf8);

// Text in white at `pixelSize`, cropped to its visible pixels; tint it
// afterwards. Empty text gives an empty picture.
Image RenderText(const std::string& utf8, FontFace face, int pixelSize);

}  // namespace assetgen
