#pragma once
// The rectangles of a blit that SDL would cut for us, cut by hand for the
// row copies and blends that go straight onto a surface.
#include <SDL.h>

#include <algorithm>

namespace engine {

// Cuts the equal-sized `s` (in a source of sw x sh) and `d` to the source
// and to `clip` alike; false when nothing is left.
inline bool CutBlit(int sw, int sh, const SDL_Rect& clip, SDL_Rect& s, SDL_Rect& d) {
    int w = std::min(s.w, d.w), h = std::min(s.h, d.h);
    auto cut = [](int& a, int& b, int& len, int at, int lo, int hi) {
        if (at < lo) {
            const int skip = lo - at;
            a += skip, b += skip, len -= skip, at = lo;
        }
        if (at + len > hi) len = hi - at;
    };
    cut(s.x, d.x, w, s.x, 0, sw);
    cut(s.y, d.y, h, s.y, 0, sh);
    cut(s.x, d.x, w, d.x, clip.x, clip.x + clip.w);
    cut(s.y, d.y, h, d.y, clip.y, clip.y + clip.h);
    s.w = d.w = w;
    s.h = d.h = h;
    return w > 0 && h > 0;
}

}  // namespace engine
