/*
 * Does the rectangle arithmetic for drawing part of an image, keeping a y-up quad and its y-down
 * pixel source in step.
 */
#include "toolkit/Quads.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

// Region {0.25, 0, 1, 1} of a rectangle 0..200 wide starts at x = 50.
glm::vec4 RegionOf(const glm::vec4& r, const glm::vec4& g) {
    float w = r.z - r.x, h = r.w - r.y;
    return {r.x + g.x * w, r.y + g.y * h, r.x + g.z * w, r.y + g.w * h};
}

bool CropQuad(glm::vec4& local, SDL_Rect& src, const glm::vec4& crop) {
    const float w = local.z - local.x, h = local.w - local.y;
    if (w <= 0 || h <= 0) return false;
    glm::vec4 c{std::max(local.x, crop.x), std::max(local.y, crop.y), std::min(local.z, crop.z),
                std::min(local.w, crop.w)};
    // Nothing overlaps; both in-out arguments are still untouched.
    if (c.z <= c.x || c.w <= c.y) return false;
    if (c == local) return true;
    // Fractions of the quad kept, then the same fractions of the source
    // (whose y runs down).
    const float fx0 = (c.x - local.x) / w, fx1 = (c.z - local.x) / w;
    // Measured from the top because the source runs down. Keeping the lower half of a quad gives
    // 0.5 and 1, so a source 100 tall yields rows 50 to 100.
    const float fyTop = (local.w - c.w) / h, fyBottom = (local.w - c.y) / h;
    const float sx0 = static_cast<float>(src.x) + fx0 * static_cast<float>(src.w);
    const float sx1 = static_cast<float>(src.x) + fx1 * static_cast<float>(src.w);
    const float sy0 = static_cast<float>(src.y) + fyTop * static_cast<float>(src.h);
    const float sy1 = static_cast<float>(src.y) + fyBottom * static_cast<float>(src.h);
    SDL_Rect s{static_cast<int>(std::lround(sx0)), static_cast<int>(std::lround(sy0)), 0, 0};
    // The edges are rounded and the size is their difference, so neighbouring crops meet at the
    // same pixel. A sliver still gets one pixel.
    s.w = std::max(1, static_cast<int>(std::lround(sx1)) - s.x);
    s.h = std::max(1, static_cast<int>(std::lround(sy1)) - s.y);
    src = s;
    local = c;
    return true;
}

}  // namespace toolkit
