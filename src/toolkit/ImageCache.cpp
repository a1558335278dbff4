#include "toolkit/ImageCache.h"

#include <SDL.h>

#include "engine/Texture.h"

namespace toolkit {
namespace {

bool IsWhite(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

// Multiplies RGBA32 pixels as SDL's colour and alpha modulation would.
void Tint(SDL_Surface* s, SDL_Color tint) {
    const unsigned m[4] = {tint.r, tint.g, tint.b, tint.a};
    for (int y = 0; y < s->h; ++y) {
        auto* p = static_cast<unsigned char*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w * 4; x += 4)
            for (int c = 0; c < 4; ++c) p[x + c] = static_cast<unsigned char>(p[x + c] * m[c] / 255);
    }
}

}  // namespace

std::shared_ptr<engine::Texture> ImageCache::Get(const std::shared_ptr<engine::Texture>& source, const SDL_Rect& src,
                                                 int w, int h, bool smooth, SDL_Color tint) {
    if (!source || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
    const std::uint32_t tintKey = (std::uint32_t{tint.r} << 24) | (std::uint32_t{tint.g} << 16) |
                                  (std::uint32_t{tint.b} << 8) | std::uint32_t{tint.a};
    const bool stretch = w != src.w || h != src.h;
    Key key{source.get(), src.x, src.y, src.w, src.h, w, h, stretch && smooth, tintKey};
    auto it = entries_.find(key);
    // The same address may hold a new image once the old one is gone.
    if (it != entries_.end() && it->second.source.lock() == source) {
        it->second.lastFrame = frame_;
        return it->second.image;
    }
    const SDL_Surface* s = source->Surface();
    if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > s->w || src.y + src.h > s->h)
        return nullptr;
    // A view of the source part, copied or stretched into a new image of the same format.
    auto* pixels = static_cast<unsigned char*>(s->pixels) + src.y * s->pitch + src.x * 4;
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, src.w, src.h, 32, s->pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    std::shared_ptr<engine::Texture> image;
    if (view && out) {
        int rc = 0;
        if (!stretch) {
            SDL_SetSurfaceBlendMode(view, SDL_BLENDMODE_NONE);
            rc = SDL_BlitSurface(view, nullptr, out, nullptr);
        } else {
            rc = smooth ? SDL_SoftStretchLinear(view, nullptr, out, nullptr) : SDL_SoftStretch(view, nullptr, out, nullptr);
        }
        if (rc == 0) {
            if (!IsWhite(tint)) Tint(out, tint);
            image = engine::Texture::FromSurface(out);
            out = nullptr;  // owned by the texture now
            if (image) image->name = source->name + (stretch ? " (stretched)" : " (tinted)");
        }
    }
    if (view) SDL_FreeSurface(view);
    if (out) SDL_FreeSurface(out);
    if (image) {
        entries_[key] = {source, image, frame_};
        ++made_;
    }
    return image;
}

void ImageCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastFrame > 2 || it->second.source.expired())
            it = entries_.erase(it);
        else
            ++it;
    }
}

}  // namespace toolkit
