/*
 * Writes 32-bit pixels straight into surface memory, row by row, inside the destination's clip
 * rectangle. Each public function checks the format, clips, then loops over rows addressed through
 * Row. A false result means an unsuitable surface, not an empty area. Nothing here locks a
 * surface, so one that SDL requires to be locked must be locked by the caller.
 */
#include "toolkit/SurfaceRows.h"

#include <algorithm>
#include <cstring>

#include "engine/BlitCut.h"
#include "engine/PixelBlend.h"

namespace toolkit {
namespace {

// The pitch is in bytes, so it is applied before the cast, and x in pixels after it: with a pitch
// of 256, x 3 and y 2 land at byte 512 + 12 = 524.
Uint32* Row(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch) + x;
}
const Uint32* Row(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                           static_cast<std::ptrdiff_t>(y) * s->pitch) +
           x;
}

}  // namespace

void FillRows(SDL_Surface* dst, const SDL_Rect& rect, Uint32 pixel) {
    if (!dst || !dst->pixels || dst->format->BytesPerPixel != 4) {
        SDL_Rect r = rect;
        if (dst) SDL_FillRect(dst, &r, pixel);
        return;
    }
    SDL_Rect r;
    if (!SDL_IntersectRect(&rect, &dst->clip_rect, &r)) return;
    for (int y = r.y; y < r.y + r.h; ++y) std::fill_n(Row(dst, r.x, y), r.w, pixel);
}

bool BlendRows(SDL_Surface* dst, const SDL_Rect& rect, SDL_Color colour) {
    if (!dst || !dst->pixels) return false;
    const SDL_PixelFormat* f = dst->format;
    // The colour masks must fill exactly the low 24 bits, with no alpha mask: XRGB and XBGR
    // layouts pass, ARGB does not.
    if (f->BytesPerPixel != 4 || f->Amask != 0 || (f->Rmask | f->Gmask | f->Bmask) != 0x00ffffffu) return false;
    SDL_Rect r;
    // Nothing visible counts as done, so the caller does not fall back to SDL.
    if (!SDL_IntersectRect(&rect, &dst->clip_rect, &r)) return true;
    const Uint32 pixel = SDL_MapRGB(f, colour.r, colour.g, colour.b);
    for (int y = r.y; y < r.y + r.h; ++y) engine::BlendColour(Row(dst, r.x, y), pixel, colour.a, r.w);
    return true;
}


void FillFromRows(SDL_Surface* dst, const std::vector<Uint32>& rowColours, int width, const SDL_Rect& srcRect,
                  const SDL_Rect& dstRect) {
    if (!dst || !dst->pixels || dst->format->BytesPerPixel != 4 || rowColours.empty()) return;
    SDL_Rect s = srcRect, d = dstRect;
    if (!engine::CutBlit(width, static_cast<int>(rowColours.size()), dst->clip_rect, s, d)) return;
    for (int y = 0; y < d.h; ++y) {
        // Taken byte by byte, so red comes first on either byte order.
        const auto* c = reinterpret_cast<const Uint8*>(&rowColours[static_cast<std::size_t>(s.y + y)]);
        std::fill_n(Row(dst, d.x, d.y + y), d.w, SDL_MapRGBA(dst->format, c[0], c[1], c[2], c[3]));
    }
}

bool CopyRows(const SDL_Surface* src, const SDL_Rect& srcRect, SDL_Surface* dst, const SDL_Rect& dstRect) {
    if (!src || !dst || !src->pixels || !dst->pixels || src->format->format != dst->format->format ||
        src->format->BytesPerPixel != 4)
        return false;
    SDL_Rect s = srcRect, d = dstRect;
    if (!engine::CutBlit(src->w, src->h, dst->clip_rect, s, d)) return true;
    const std::size_t bytes = static_cast<std::size_t>(d.w) * 4;
    // memcpy needs source and destination rows that do not overlap.
    for (int y = 0; y < d.h; ++y) std::memcpy(Row(dst, d.x, d.y + y), Row(src, s.x, s.y + y), bytes);
    return true;
}

}  // namespace toolkit
