/*
 * Draws a JSON array of layers in order onto one transparent canvas, so later layers cover earlier
 * ones. SVG art is rendered at the size of its box and its decorations spread outside it, while
 * emoji and text are scaled to leave room for theirs. These three go through Decorated, which
 * reports the padding it added so that the caller can shift the picture back by that amount. An
 * error inside a layer is thrown again with the layer's index in front.
 */
#include "picture/Layers.h"

#include <cmath>
#include <stdexcept>

#include "picture/Fonts.h"
#include "picture/Qr.h"

namespace assetgen {

namespace {

using nlohmann::ordered_json;

Rect BoxOf(const ordered_json& layer, int w, int h) {
  if (!layer.contains("box")) return {0, 0, static_cast<float>(w), static_cast<float>(h)};
  const auto& b = layer.at("box");
  if (!b.is_array() || b.size() != 4) throw std::runtime_error("box must be [x, y, w, h]");
  return {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
}

SvgVars VarsOf(const ordered_json& layer) {
  SvgVars vars;
  // Strings go in without quotes; other values use their JSON text, so 3 becomes "3" and true
  // becomes "true".
  if (layer.contains("vars"))
    for (const auto& [k, v] : layer.at("vars").items()) vars[k] = v.is_string() ? v.get<std::string>() : v.dump();
  return vars;
}

// Decorations that need room around the shape: the picture is drawn into a
// padded canvas first, so outlines and shadows are never cut at the box edge.
Image Decorated(const Image& src, const ordered_json& layer, int* pad) {
  // The padding is on each side: outline 4 and shadow 6 give 4 + 15 + 2 = 21, a canvas 42 pixels
  // wider and higher than the art.
  float outline = layer.value("outline", 0.f);
  float shadow = layer.value("shadow", 0.f);
  *pad = static_cast<int>(std::ceil(outline + shadow * 2.5f)) + 2;
  if (outline <= 0 && shadow <= 0) {
    *pad = 0;
    return src;
  }
  Image canvas(src.Width() + 2 * *pad, src.Height() + 2 * *pad);
  canvas.Over(src, *pad, *pad);
  // The outline comes first so that the shadow is cast by the outlined shape.
  if (outline > 0) canvas = canvas.WithOutline(outline, ParseColor(layer.value("outlineColor", std::string("#ffffff"))));
  if (shadow > 0) canvas = canvas.WithShadow(0, shadow, shadow * 1.6f, Color{0.1f, 0.1f, 0.2f, 0.35f});
  return canvas;
}

// Fits `src` (its size before decoration) into the box, then decorates at
// the final size, so outline widths are in output pixels.
void DrawFitted(Image& dst, const Image& src, Rect box, const ordered_json& layer) {
  if (src.Empty()) return;
  float outline = layer.value("outline", 0.f);
  float shadow = layer.value("shadow", 0.f);
  // Space kept free for both sides together: outline 4 and shadow 6 take 2 * (4 + 9) = 26, leaving
  // 200 pixels of a 226-pixel box.
  float room = 2 * (outline + shadow * 1.5f);
  float scale = std::min((box.w - room) / src.Width(), (box.h - room) / src.Height());
  // Decorations that use up the whole box leave nothing to draw, and the layer is skipped without
  // an error.
  if (scale <= 0) return;
  int w = std::max(1, static_cast<int>(std::lround(src.Width() * scale)));
  int h = std::max(1, static_cast<int>(std::lround(src.Height() * scale)));
  Image scaled = src.Resized(w, h);
  int pad = 0;
  Image deco = Decorated(scaled, layer, &pad);
  // Centred by the undecorated size and then moved back by the padding, so the art itself is in
  // the middle.
  int x = static_cast<int>(std::lround(box.x + (box.w - w) / 2)) - pad;
  int y = static_cast<int>(std::lround(box.y + (box.h - h) / 2)) - pad;
  dst.Over(deco, x, y, layer.value("opacity", 1.f));
}

}  // namespace

Image ComposeLayers(const ordered_json& layers, int w, int h, const LayerContext& ctx) {
  Image out(w, h);
  if (!layers.is_array()) throw std::runtime_error("layers must be an array");
  for (size_t i = 0; i < layers.size(); ++i) {
    const auto& layer = layers[i];
    try {
      Rect box = BoxOf(layer, w, h);
      // The first key found decides the kind, so a layer with both "svg" and "text" is drawn as
      // SVG.
      if (layer.contains("svg")) {
        // Art is drawn at the box's own size: it is made for it.
        Image art = ctx.svg->Render(layer.at("svg").get<std::string>(), static_cast<int>(box.w),
                                    static_cast<int>(box.h), VarsOf(layer));
        int pad = 0;
        Image deco = Decorated(art, layer, &pad);
        out.Over(deco, static_cast<int>(box.x) - pad, static_cast<int>(box.y) - pad, layer.value("opacity", 1.f));
      } else if (layer.contains("emoji")) {
        DrawFitted(out, RenderEmoji(layer.at("emoji").get<std::string>()), box, layer);
      } else if (layer.contains("text")) {
        std::string font = layer.value("font", std::string("rounded"));
        FontFace face = font == "chinese" ? FontFace::Chinese : FontFace::Rounded;
        // DrawFitted rescales the text to the box, so "pixelSize" sets how finely the glyphs are
        // drawn and not how large they end up. Font names other than "chinese" give the rounded
        // face.
        Image text = RenderText(layer.at("text").get<std::string>(), face, layer.value("pixelSize", 160));
        text.Tint(ParseColor(layer.value("color", std::string("#ffffff"))));
        DrawFitted(out, text, box, layer);
      } else if (layer.contains("qr")) {
        std::string key = layer.at("qr").get<std::string>();
        // The tests run from left to right: the pointer must be set before the key is looked up,
        // and the key must exist before its type is read.
        if (!ctx.settings || !ctx.settings->contains(key) || !ctx.settings->at(key).is_string())
          throw std::runtime_error("setup file has no text \"" + key + "\" for the QR code");
        Image qr = RenderQrCode(ctx.settings->at(key).get<std::string>(), static_cast<int>(std::min(box.w, box.h)));
        out.Over(qr, static_cast<int>(box.x + (box.w - qr.Width()) / 2), static_cast<int>(box.y + (box.h - qr.Height()) / 2));
      } else {
        throw std::runtime_error("layer has none of svg, emoji, text, qr");
      }
    } catch (const std::exception& e) {
      throw std::runtime_error("layer " + std::to_string(i) + ": " + e.what());
    }
  }
  return out;
}

}  // namespace assetgen
