#pragma once
// Pictures described as a stack of layers in the art manifest: SVG art,
// emoji and text, each fitted into a box of the picture. One description
// format serves the UI sprites, the game icons, the logos and backgrounds.
#include <nlohmann/json.hpp>
#include <string>

#include "picture/Image.h"
#include "picture/Svg.h"

namespace assetgen {

struct LayerContext {
  const SvgLibrary* svg = nullptr;
  const nlohmann::ordered_json* settings = nullptr;  // the setup file, for QR texts
};

// Draws every layer of `layers` (a JSON array) onto a new w × h picture.
// Layer forms, each with an optional "box": [x, y, w, h] in pixels (the
// whole picture when absent), "opacity", "outline" (pixels) with
// "outlineColor", and "shadow" (pixels of offset, soft and dark):
//   {"svg": "name", "vars": {...}}          art file, stretched to the box
//   {"emoji": "🍎"}                          colour emoji, fitted in the box
//   {"text": "1+2", "font": "rounded"|"chinese", "color": "#rrggbb"}
//   {"qr": "setting name"}                   QR code of a setup-file text
// Throws with the layer's index on a malformed layer.
Image ComposeLayers(const nlohmann::ordered_json& layers, int w, int h, const LayerContext& ctx);

}  // namespace assetgen
