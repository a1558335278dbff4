/*
 * Modules turns a text into a square grid of flags with libqrencode, and Picture paints that grid
 * onto an SDL surface and makes a texture from it. An empty grid is how Modules tells Picture that
 * encoding failed.
 */
#include "services/share/QrCode.h"

#include <SDL.h>
#include <qrencode.h>

#include "engine/Log.h"
#include "engine/Texture.h"

namespace {
constexpr int kQuietZone = 4;
}

std::vector<std::vector<bool>> QrCode::Modules(const std::string& text) {
    std::vector<std::vector<bool>> rows;
    if (text.empty()) return rows;
    // Version 0 lets the library choose the smallest symbol that fits. Passing c_str means the
    // text ends at its first zero byte.
    QRcode* code = QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M);
    if (!code) return rows;
    const int w = code->width;
    rows.assign(static_cast<std::size_t>(w), std::vector<bool>(static_cast<std::size_t>(w), false));
    // `data` holds one byte per module, row by row; the lowest bit means dark and the others are
    // the library's own flags.
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x) rows[y][x] = (code->data[y * w + x] & 1) != 0;
    QRcode_free(code);
    return rows;
}

std::shared_ptr<engine::Texture> QrCode::Picture(const std::string& text, int scale) {
    const auto rows = Modules(text);
    if (rows.empty()) {
        engine::Log::Warning("qr code: cannot encode a text of " + std::to_string(text.size()) + " bytes");
        return nullptr;
    }
    if (scale < 1) scale = 1;
    // The margin counts on both sides: 21 modules become 29, and at scale 8 the picture is 232
    // pixels wide.
    const int modules = static_cast<int>(rows.size()) + 2 * kQuietZone;
    const int side = modules * scale;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        engine::Log::Error(std::string("qr code: ") + SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    const Uint32 dark = SDL_MapRGBA(surface->format, 30, 30, 40, 255);
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows.size(); ++x) {
            if (!rows[y][x]) continue;
            SDL_Rect r{(static_cast<int>(x) + kQuietZone) * scale, (static_cast<int>(y) + kQuietZone) * scale, scale, scale};
            SDL_FillRect(surface, &r, dark);
        }
    return engine::Texture::FromSurface(surface);
}
