#pragma once
// A real, scannable QR code through libqrencode.
#include <string>

#include "picture/Image.h"

namespace assetgen {

// Dark modules on white with the standard quiet zone of four modules, each
// module a whole number of pixels, centred in a size × size picture.
Image RenderQrCode(const std::string& text, int size);

}  // namespace assetgen
