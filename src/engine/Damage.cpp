#include "engine/Damage.h"

#include <limits>

namespace engine {
namespace {

// A region drawn apart costs a walk over the frame's draws and a clip
// change per draw: about as much as this many pixels drawn in a merged one.
constexpr long kRegionCostPixels = 8192;

long Area(const SDL_Rect& r) { return r.w > 0 && r.h > 0 ? static_cast<long>(r.w) * r.h : 0; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

long Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect x;
    return SDL_IntersectRect(&a, &b, &x) ? Area(x) : 0;
}

// Pixels drawn for nothing when `a` and `b` are drawn as their union.
long Waste(const SDL_Rect& a, const SDL_Rect& b) {
    return Area(Union(a, b)) - (Area(a) + Area(b) - Overlap(a, b));
}

}  // namespace

void Damage::Add(const SDL_Rect& r) {
    if (!all_ && Area(r) > 0) rects_.push_back(r);
}

long Damage::area() const {
    long sum = 0;
    for (const SDL_Rect& r : rects_) sum += Area(r);
    return sum;
}

void Damage::Merge(int screenWidth, int screenHeight, int maxRects) {
    if (all_) {
        rects_.clear();
        return;
    }
    const SDL_Rect screen{0, 0, screenWidth, screenHeight};
    std::vector<SDL_Rect> merged;
    for (const SDL_Rect& r : rects_) {
        SDL_Rect c;
        if (!SDL_IntersectRect(&r, &screen, &c)) continue;
        // Folded into whatever it is cheap to join; the grown rectangle
        // may now join others, so look again until nothing joins.
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t i = 0; i < merged.size(); ++i) {
                if (Waste(merged[i], c) > kRegionCostPixels) continue;
                c = Union(merged[i], c);
                merged[i] = merged.back();
                merged.pop_back();
                joined = true;
                break;
            }
        }
        merged.push_back(c);
    }
    // Too many: join the pair that wastes least, until few enough.
    while (merged.size() > static_cast<std::size_t>(maxRects < 1 ? 1 : maxRects)) {
        std::size_t bi = 0, bj = 1;
        long best = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < merged.size(); ++i)
            for (std::size_t j = i + 1; j < merged.size(); ++j)
                if (long w = Waste(merged[i], merged[j]); w < best) best = w, bi = i, bj = j;
        merged[bi] = Union(merged[bi], merged[bj]);
        merged[bj] = merged.back();
        merged.pop_back();
    }
    // Regions never overlap: blended draws painted twice where two meet
    // would come out stronger there.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < merged.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < merged.size() && !joined; ++j) {
                if (Overlap(merged[i], merged[j]) == 0) continue;
                merged[i] = Union(merged[i], merged[j]);
                merged[j] = merged.back();
                merged.pop_back();
                joined = true;
            }
    }
    rects_ = std::move(merged);
    // Most of the screen: one full redraw costs less than many parts.
    if (area() * 4 >= Area(screen) * 3) {
        rects_.clear();
        all_ = true;
    }
}

}  // namespace engine
