#include "toolkit/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/Texture.h"
#include "toolkit/Atlas.h"
#include "toolkit/DrawQueue.h"
#include "toolkit/ImageCache.h"

namespace toolkit {
namespace {
bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Copies `from` (drawn pixel for pixel at `dst`) with its opaque `core`
// unblended and the rim around it blended: the software renderer blends
// at four times the cost of a copy. False when the core is too small to pay
// for the extra copies.
bool CopyWithOpaqueCore(DrawQueue& queue, const std::shared_ptr<engine::Texture>& image, const SDL_Rect& from,
                        const SDL_Rect& dst, const SDL_Rect& core, SDL_Color mod) {
    SDL_Rect c;
    // Blitted directly, opaque runs already cost no blending; the core is
    // worth a copy of its own only as an area that hides what lies under it.
    const int least = queue.blitsDirectly() ? 4096 : 1024;
    if (!SDL_IntersectRect(&core, &from, &c) || c.w * c.h < least) return false;
    auto copy = [&](SDL_Rect part, SDL_BlendMode blend) {
        if (part.w <= 0 || part.h <= 0) return;
        SDL_Rect to{dst.x + part.x - from.x, dst.y + part.y - from.y, part.w, part.h};
        queue.Copy(image, part, to, blend, mod);
    };
    copy(c, SDL_BLENDMODE_NONE);
    copy({from.x, from.y, from.w, c.y - from.y}, SDL_BLENDMODE_BLEND);                      // above
    copy({from.x, c.y + c.h, from.w, from.y + from.h - (c.y + c.h)}, SDL_BLENDMODE_BLEND);  // below
    copy({from.x, c.y, c.x - from.x, c.h}, SDL_BLENDMODE_BLEND);                            // left
    copy({c.x + c.w, c.y, from.x + from.w - (c.x + c.w), c.h}, SDL_BLENDMODE_BLEND);        // right
    return true;
}
}  // namespace

float DrawContext::pixelsPerUnit() const { return glm::length(glm::vec2(toScreen[1])); }

void DrawContext::Quad(const std::shared_ptr<engine::Texture>& texture, const SDL_Rect& src, glm::vec4 local,
                       const Color& color, bool flipX, bool flipY, const PixelInfo* info) {
    if (!texture || !queue) return;
    const float a = color.a * alpha;
    if (a <= 0.002f || src.w <= 0 || src.h <= 0) return;
    if (flipX) std::swap(local.x, local.z);
    if (flipY) std::swap(local.y, local.w);
    const glm::vec2 p0 = ToScreen({local.x, local.y});
    const glm::vec2 p1 = ToScreen({local.z, local.y});
    const glm::vec2 p3 = ToScreen({local.x, local.w});
    // Far off screen, or not a number at all: nothing to draw.
    for (glm::vec2 p : {p0, p1, p3})
        if (!(std::abs(p.x) < 1e7f && std::abs(p.y) < 1e7f)) return;
    const glm::vec2 u = p1 - p0, v = p3 - p0;
    const bool axisAligned = std::abs(u.y) < 0.01f && std::abs(v.x) < 0.01f;
    int flip = SDL_FLIP_NONE;
    SDL_Rect dst;
    SDL_FRect fdst;
    double angle = 0;
    if (axisAligned) {
        if (p1.x < p0.x) flip |= SDL_FLIP_HORIZONTAL;
        if (p3.y > p0.y) flip |= SDL_FLIP_VERTICAL;
        int left = static_cast<int>(std::lround(std::min(p0.x, p1.x)));
        int right = static_cast<int>(std::lround(std::max(p0.x, p1.x)));
        int top = static_cast<int>(std::lround(std::min(p0.y, p3.y)));
        int bottom = static_cast<int>(std::lround(std::max(p0.y, p3.y)));
        if (right <= left || bottom <= top) return;
        dst = {left, top, right - left, bottom - top};
        if (!Overlaps(dst, bounds)) return;
    } else {
        const float w = glm::length(u), h = glm::length(v);
        if (w < 0.5f || h < 0.5f) return;
        angle = std::atan2(u.y, u.x) * 180.0 / M_PI;
        const glm::vec2 c = p0 + (u + v) * 0.5f;
        fdst = {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
        // The texture's downward direction after turning, against where the
        // widget's bottom edge really is: opposite means mirrored.
        const double r = angle * M_PI / 180.0;
        const glm::vec2 down(static_cast<float>(-std::sin(r)), static_cast<float>(std::cos(r)));
        if (glm::dot(down, -v) < 0) flip |= SDL_FLIP_VERTICAL;
        const float reach = std::max(w, h);
        SDL_Rect box{static_cast<int>(c.x - reach), static_cast<int>(c.y - reach), static_cast<int>(2 * reach) + 1,
                     static_cast<int>(2 * reach) + 1};
        if (!Overlaps(box, bounds)) return;
    }

    if (stats) ++stats->quads;
    const Uint8 alphaByte = ColorByte(a);
    // One colour: a filled rectangle, no image at all.
    if (axisAligned && info && info->uniform) {
        const SDL_Color& u = info->color;
        const Uint8 fa = static_cast<Uint8>((u.a * alphaByte + 127) / 255);
        if (fa == 0) return;
        queue->Fill(dst,
                    {static_cast<Uint8>((u.r * ColorByte(color.r) + 127) / 255),
                     static_cast<Uint8>((u.g * ColorByte(color.g) + 127) / 255),
                     static_cast<Uint8>((u.b * ColorByte(color.b) + 127) / 255), fa},
                    fa == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        return;
    }
    const bool opaque = info && info->opaque && alphaByte == 255;
    const SDL_Color tint{ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), alphaByte};
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    // Stretching or tinting in the renderer is slow: draw a prepared copy.
    std::shared_ptr<engine::Texture> prepared;
    PixelInfo preparedInfo;
    SDL_Rect from = src;
    if (axisAligned && imageCache && (tinted || dst.w != src.w || dst.h != src.h)) {
        prepared = imageCache->Get(texture, src, dst.w, dst.h, /*smooth=*/true, tint, &preparedInfo);
        if (prepared) from = {0, 0, dst.w, dst.h};
    } else if (!axisAligned && imageCache) {
        // Turned: prepared at its size, so the renderer only turns it (smoothly, below).
        const int w = std::max(1, static_cast<int>(std::lround(fdst.w)));
        const int h = std::max(1, static_cast<int>(std::lround(fdst.h)));
        prepared = imageCache->Get(texture, src, w, h, /*smooth=*/true, tint);
        if (prepared) from = {0, 0, w, h};
    }
    const std::shared_ptr<engine::Texture>& image = prepared ? prepared : texture;
    const SDL_Color mod = prepared ? SDL_Color{255, 255, 255, 255} : tint;
    const PixelInfo* drawn = prepared ? &preparedInfo : (mod.a == 255 ? info : nullptr);
    if (!opaque && drawn && axisAligned && flip == SDL_FLIP_NONE && from.w == dst.w && from.h == dst.h &&
        CopyWithOpaqueCore(*queue, image, from, dst, drawn->core, mod))
        return;
    // Opaque pixels need no blending: copying is faster.
    const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (axisAligned) {
        queue->Copy(image, from, dst, blend, mod, static_cast<SDL_RendererFlip>(flip));
    } else {
        // Nearest-pixel turning frays the edges; prepared copies are ours to set.
        if (prepared)
            if (SDL_Texture* t = image->GetFor(renderer)) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        queue->CopyTurned(image, from, fdst, angle, static_cast<SDL_RendererFlip>(flip), blend, mod);
    }
}

void DrawContext::Triangles(engine::Texture& texture, const std::vector<glm::vec2>& local,
                            const std::vector<glm::vec2>& uv, const Color& color) {
    const float a = color.a * alpha;
    if (!queue || a <= 0.002f || local.size() < 3 || local.size() != uv.size()) return;
    SDL_Texture* t = texture.GetFor(renderer);
    if (!t) return;
    const float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
    SDL_Color c{ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(a)};
    std::vector<SDL_Vertex> verts(local.size());
    for (std::size_t i = 0; i < local.size(); ++i) {
        glm::vec2 p = ToScreen(local[i]);
        if (!(std::abs(p.x) < 1e7f && std::abs(p.y) < 1e7f)) return;
        verts[i] = {{p.x, p.y}, c, {uv[i].x / tw, uv[i].y / th}};
    }
    queue->Triangles(t, verts, texture.serial());
    if (stats) stats->quads += static_cast<int>(verts.size() / 3);
}

}  // namespace toolkit
