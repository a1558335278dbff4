#include "toolkit/ScaleCache.h"

#include <SDL.h>

#include "engine/Texture.h"

namespace toolkit {

std::shared_ptr<engine::Texture> ScaleCache::Get(const std::shared_ptr<engine::Texture>& source, const SDL_Rect& src,
                                                 int w, int h, bool smooth) {
    if (!source || w <= 0 || h <= 0 || w > 8192 || h > 8192) return nullptr;
    Key key{source.get(), src.x, src.y, src.w, src.h, w, h, smooth};
    auto it = entries_.find(key);
    // The same address may hold a new image once the old one is gone.
    if (it != entries_.end() && it->second.source.lock() == source) {
        it->second.lastFrame = frame_;
        return it->second.scaled;
    }
    const SDL_Surface* s = source->Surface();
    if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > s->w || src.y + src.h > s->h)
        return nullptr;
    // A view of the source part, stretched into a new image of the same format.
    auto* pixels = static_cast<unsigned char*>(s->pixels) + src.y * s->pitch + src.x * 4;
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, src.w, src.h, 32, s->pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    std::shared_ptr<engine::Texture> scaled;
    if (view && out) {
        int rc = smooth ? SDL_SoftStretchLinear(view, nullptr, out, nullptr) : SDL_SoftStretch(view, nullptr, out, nullptr);
        if (rc == 0) {
            scaled = engine::Texture::FromSurface(out);
            out = nullptr;  // owned by the texture now
            if (scaled) scaled->name = source->name + " (stretched)";
        }
    }
    if (view) SDL_FreeSurface(view);
    if (out) SDL_FreeSurface(out);
    if (scaled) entries_[key] = {source, scaled, frame_};
    return scaled;
}

void ScaleCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastFrame > 2 || it->second.source.expired())
            it = entries_.erase(it);
        else
            ++it;
    }
}

}  // namespace toolkit
