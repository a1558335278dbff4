/*
 * Makes stretched or tinted copies of image parts and keeps them for later frames. Get looks a
 * copy up by source, part, size, smoothing and tint; on a miss it cuts the part out, stretches it,
 * tints it and stores the result. EndFrame must run once a frame, because it advances the frame
 * counter that Get stamps on entries and that decides which copies count as unused. Entries hold
 * their source weakly, so the cache does not keep a source image alive.
 */
#include "toolkit/ImageCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/Texture.h"

namespace toolkit {
namespace {

bool IsWhite(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

// Multiplies RGBA32 pixels as SDL's colour and alpha modulation would.
void Tint(SDL_Surface* s, SDL_Color tint) {
    // A factor of 255 leaves a channel exact, others round down: 200 with 128 gives 25600 / 255 =
    // 100.
    const unsigned m[4] = {tint.r, tint.g, tint.b, tint.a};
    for (int y = 0; y < s->h; ++y) {
        auto* p = static_cast<unsigned char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w * 4; x += 4)
            for (int c = 0; c < 4; ++c) p[x + c] = static_cast<unsigned char>(p[x + c] * m[c] / 255);
    }
}

// Linear stretching of straight-alpha pixels would pull the colour of
// transparent pixels (often black) into the edges: stretch premultiplied.
void Premultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* p = static_cast<unsigned char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w * 4; x += 4) {
            // Opaque pixels stay as they are: most of a background picture.
            const unsigned a = p[x + 3];
            if (a == 255) continue;
            // Adding 127 before the division rounds to the nearest value.
            for (int c = 0; c < 3; ++c) p[x + c] = static_cast<unsigned char>((p[x + c] * a + 127) / 255);
        }
    }
}

void Unpremultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* p = static_cast<unsigned char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < s->w * 4; x += 4) {
            const unsigned a = p[x + 3];
            // Alpha 0 has no colour to recover and would divide by zero; 255 needs no change.
            if (a == 0 || a == 255) continue;
            // Rounding can leave a channel above its alpha, so the result is capped: 101 at alpha
            // 100 would come out as 258.
            for (int c = 0; c < 3; ++c) p[x + c] = static_cast<unsigned char>(std::min(255u, (p[x + c] * 255u + a / 2) / a));
        }
    }
}

// The part `src` of `s` as a new image of its own; nullptr when SDL fails.
SDL_Surface* CopyPart(const SDL_Surface* s, const SDL_Rect& src) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, src.w, src.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    using Offset = std::ptrdiff_t;  // a large image's byte offsets pass what an int holds
    // The source is read as 4 bytes a pixel, with no conversion to the new image's format.
    const auto* from = static_cast<const unsigned char*>(s->pixels) + Offset{src.y} * s->pitch + Offset{src.x} * 4;
    auto* to = static_cast<unsigned char*>(out->pixels);
    // Row by row, since either image's pitch may be larger than its row of pixels.
    for (int y = 0; y < src.h; ++y) std::copy_n(from + Offset{y} * s->pitch, Offset{src.w} * 4, to + Offset{y} * out->pitch);
    return out;
}

}  // namespace

std::shared_ptr<engine::Texture> ImageCache::Get(const std::shared_ptr<engine::Texture>& source, const SDL_Rect& src,
                                                 int w, int h, bool smooth, SDL_Color tint, PixelInfo* info) {
    if (!source || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
    const std::uint32_t tintKey = (std::uint32_t{tint.r} << 24) | (std::uint32_t{tint.g} << 16) |
                                  (std::uint32_t{tint.b} << 8) | std::uint32_t{tint.a};
    const bool stretch = w != src.w || h != src.h;
    // Smoothing counts only when the size changes, so an unstretched part shares one copy for both
    // settings.
    Key key{source.get(), src.x, src.y, src.w, src.h, w, h, stretch && smooth, tintKey};
    auto it = entries_.find(key);
    // The same address may hold a new image once the old one is gone.
    if (it != entries_.end() && it->second.source.lock() == source) {
        it->second.lastFrame = frame_;
        if (info) *info = it->second.info;
        return it->second.image;
    }
    const SDL_Surface* s = source->Surface();
    if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > s->w || src.y + src.h > s->h)
        return nullptr;
    // The steps below write into this copy, which leaves the source's pixels untouched.
    SDL_Surface* out = CopyPart(s, src);
    if (out && stretch) {
        SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // Stays at failure when the target surface could not be made, so the code below ends with
        // no image.
        int rc = -1;
        if (stretched) {
            if (smooth) Premultiply(out);
            rc = smooth ? SDL_SoftStretchLinear(out, nullptr, stretched, nullptr)
                        : SDL_SoftStretch(out, nullptr, stretched, nullptr);
            if (smooth && rc == 0) Unpremultiply(stretched);
        }
        SDL_FreeSurface(out);
        out = rc == 0 ? stretched : nullptr;
        if (!out && stretched) SDL_FreeSurface(stretched);
    }
    std::shared_ptr<engine::Texture> image;
    if (out) {
        if (!IsWhite(tint)) Tint(out, tint);
        image = engine::Texture::FromSurface(out);  // owns `out` in every case
        if (image) image->name = source->name + (stretch ? " (stretched)" : " (tinted)");
    }
    if (image) {
        // Also replaces an entry left by a dead source at the same address. A failed attempt
        // stores nothing, so the next call tries again.
        Entry& e = entries_[key] = {source, image, AnalysePixels(*image, {0, 0, w, h}), frame_,
                                    static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4};
        if (info) *info = e.info;
        ++made_;
    }
    return image;
}

std::size_t ImageCache::KeepBytesFor(int w, int h) {
    const std::size_t screen = static_cast<std::size_t>(std::clamp(w, 0, kMaxSide)) *
                               static_cast<std::size_t>(std::clamp(h, 0, kMaxSide)) * 4;
    // 1920 x 1080 gives 4 * 8294400 = 33177600 bytes; 800 x 600 would give 7680000, so kKeepBytes
    // applies.
    return std::max(kKeepBytes, 4 * screen);
}

void ImageCache::EndFrame(std::size_t keepBytes) {
    ++frame_;
    std::size_t bytes = 0;
    std::vector<std::map<Key, Entry>::iterator> unused;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            it = entries_.erase(it);
            continue;
        }
        // Copies in use count towards the budget too, although only unused ones are dropped for
        // it.
        bytes += it->second.bytes;
        // A copy last used in frame 10 becomes a candidate when the counter reaches 13, after
        // frames 11 and 12 went by without it.
        if (frame_ - it->second.lastFrame > 2) unused.push_back(it);
        ++it;
    }
    // Most recently used first; within one source, those past the first few go.
    std::sort(unused.begin(), unused.end(),
              [](const auto& a, const auto& b) { return a->second.lastFrame > b->second.lastFrame; });
    std::map<const engine::Texture*, int> keptOf;
    // Holding iterators is sound here because erasing from a std::map leaves those to other
    // entries valid.
    std::vector<std::map<Key, Entry>::iterator> kept;
    for (auto it : unused) {
        if (++keptOf[std::get<0>(it->first)] <= kKeepPerSource) {
            kept.push_back(it);
            continue;
        }
        bytes -= it->second.bytes;
        entries_.erase(it);
    }
    // Then the least recently used, while over the budget.
    for (auto it = kept.rbegin(); it != kept.rend() && bytes > keepBytes; ++it) {
        bytes -= (*it)->second.bytes;
        entries_.erase(*it);
    }
}

std::size_t ImageCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_) total += entry.bytes;
    return total;
}

}  // namespace toolkit
