/*
 * Encodes text with libqrencode and paints its grid as whole-pixel squares on white.
 */
#include "picture/Qr.h"

#include <qrencode.h>

#include <stdexcept>

namespace assetgen {

Image RenderQrCode(const std::string& text, int size) {
  QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
  if (!code) throw std::runtime_error("QR encoding failed for " + text);
  // Four quiet modules on each side. A 21-module code at size 256 gives 256 / 29 = 8 pixels per
  // module and an origin of (256 - 168) / 2 = 44.
  const int modules = code->width + 8;
  const int px = size / modules;
  if (px < 2) {
    QRcode_free(code);
    throw std::runtime_error("QR picture too small for " + text);
  }
  Image img(size, size);
  img.Fill(Color{1, 1, 1, 1});
  const int origin = (size - px * code->width) / 2;
  const Color dark{0.12f, 0.12f, 0.16f, 1};
  for (int y = 0; y < code->width; ++y)
    for (int x = 0; x < code->width; ++x) {
      // The lowest bit of a module's byte marks it dark.
      if (!(code->data[y * code->width + x] & 1)) continue;
      for (int dy = 0; dy < px; ++dy)
        for (int dx = 0; dx < px; ++dx) {
          float* p = img.At(origin + x * px + dx, origin + y * px + dy);
          p[0] = dark.r;
          p[1] = dark.g;
          p[2] = dark.b;
          p[3] = 1;
        }
    }
  QRcode_free(code);
  return img;
}

}  // namespace assetgen
