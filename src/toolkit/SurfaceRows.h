#pragma once
// Opaque fills and copies on 32-bit surfaces, row by row with memcpy and
// plain stores. SDL's own fill and same-format copy write rows with
// streaming stores, which cost about 0.7 µs per row on short rows: a
// 20 x 680 strip took 0.5 ms, as long as the whole screen.
#include <SDL.h>

#include <vector>

namespace toolkit {

// `rect` set to `pixel` (in `dst`'s format), within `dst`'s clip rectangle.
void FillRows(SDL_Surface* dst, const SDL_Rect& rect, Uint32 pixel);

// `srcRect` of `src` onto `dstRect` (same size) of `dst`, pixel for pixel,
// within `src` and `dst`'s clip rectangle. False, with nothing done, when
// the two are not of one 32-bit format (blit those with SDL).
bool CopyRows(const SDL_Surface* src, const SDL_Rect& srcRect, SDL_Surface* dst, const SDL_Rect& dstRect);

// `colour` at its alpha over `rect` of `dst`, within the clip rectangle
// (see engine/PixelBlend.h for the sums). False, with nothing done, when
// `dst` is not a 4-byte format with a free top byte (blend those with SDL).
bool BlendRows(SDL_Surface* dst, const SDL_Rect& rect, SDL_Color colour);

// Like CopyRows from an opaque image `width` wide whose row y is all
// `rowColours[y]` (RGBA32 bytes in memory order): fills, reading no pixels.
void FillFromRows(SDL_Surface* dst, const std::vector<Uint32>& rowColours, int width, const SDL_Rect& srcRect,
                  const SDL_Rect& dstRect);

}  // namespace toolkit
