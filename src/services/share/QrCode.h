#pragma once
// A QR code picture of a text (libqrencode): dark modules on white with a
// quiet zone of four modules, each module `scale` pixels.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

class QrCode {
public:
    // Rows of modules, true for dark; empty when the text cannot be encoded.
    static std::vector<std::vector<bool>> Modules(const std::string& text);
    // Nothing (logged) when the text cannot be encoded.
    static std::shared_ptr<engine::Texture> Picture(const std::string& text, int scale = 8);
};
