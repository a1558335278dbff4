/*
 * Draws the gallery's artwork at run time, so it needs no image files. Paint calls a shader
 * function once per pixel; the shaders describe shapes as signed distances, turn those into
 * soft-edged alpha with Coverage and stack the layers with Over. MakeGalleryAtlas collects the
 * small pieces under the names by which sprites look them up, while the picture and the backdrop
 * are returned as separate textures. Much of the art is white so that a widget's colour can tint
 * it. Coordinates are in pixels with y pointing down.
 */
#include "toolkit/gallery/GalleryArt.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/Texture.h"
#include "toolkit/Atlas.h"

namespace toolkit {
namespace {

// Straight alpha, not premultiplied, with channels meant to lie in 0..1.
struct Rgba {
    float r, g, b, a;
};

// Pixel shader: colour (straight alpha) at a pixel centre.
using Shader = std::function<Rgba(float x, float y)>;

std::shared_ptr<engine::Texture> Paint(int w, int h, const Shader& shade, const char* name) {
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which the byte writes
    // below depend on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        // Rows are found through the pitch, since SDL may pad a row beyond w * 4 bytes.
        auto* row = static_cast<unsigned char*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            Rgba c = shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Clamps before scaling, so a value outside 0..1 saturates instead of wrapping round;
            // 0.5 becomes 128.
            auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
            row[x * 4 + 0] = byte(c.r);
            row[x * 4 + 1] = byte(c.g);
            row[x * 4 + 2] = byte(c.b);
            row[x * 4 + 3] = byte(c.a);
        }
    }
    SDL_UnlockSurface(s);
    auto t = engine::Texture::FromSurface(s);
    if (t) t->name = std::string("gallery:") + name;
    return t;
}

// Turns a signed distance in pixels, negative inside, into alpha: -0.5 or less gives 1, the
// outline itself 0.5, and 0.5 or more gives 0. The edge is therefore one pixel wide.
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Signed distance to a rounded rectangle centred in (w, h) with inset.
float RoundRect(float x, float y, float w, float h, float r, float inset = 0) {
    // `inset` shrinks the shape on every side. For 96 x 96 with radius 22 and inset 6 the half
    // size is 42, so the centre returns -42 and the point (90, 48) returns 0. The radius must not
    // exceed the smaller half size.
    float hx = w * 0.5f - inset, hy = h * 0.5f - inset;
    float qx = std::abs(x - w * 0.5f) - (hx - r), qy = std::abs(y - h * 0.5f) - (hy - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

Rgba Over(Rgba top, Rgba under) {
    float a = top.a + under.a * (1 - top.a);
    // Both layers are fully transparent here, and the division below would be 0 / 0.
    if (a <= 0) return {0, 0, 0, 0};
    // Weights each colour by its share of the final alpha and divides by it, so the result is
    // straight alpha again. A half-transparent layer over an opaque one gives the average of the
    // two.
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

void Add(Atlas& atlas, const char* name, std::shared_ptr<engine::Texture> t, glm::ivec4 border = glm::ivec4(0)) {
    // A texture that could not be made leaves its sprite out of the atlas; the others are still
    // added.
    if (!t) return;
    AtlasSprite s;
    s.name = name;
    // The size has to be read before the texture is moved into the sprite below.
    s.rect = {0, 0, t->Width(), t->Height()};
    s.texture = std::move(t);
    s.border = border;
    atlas.AddSprite(std::move(s));
}

// A white card with a soft shadow below; sliced.
std::shared_ptr<engine::Texture> Card() {
    const float W = 96, H = 96, r = 22;
    return Paint(96, 96, [&](float x, float y) {
        // The same outline moved 3 pixels down. The shadow fades from full at 2 pixels inside it
        // to nothing at 6 pixels outside, and squaring it in the next line softens the tail.
        float shadow = std::clamp((6.0f - RoundRect(x, y - 3, W, H, r, 6)) / 8.0f, 0.0f, 1.0f);
        Rgba under{0.15f, 0.2f, 0.35f, 0.22f * shadow * shadow};
        Rgba body{1, 1, 1, Coverage(RoundRect(x, y, W, H, r, 6))};
        return Over(body, under);
    }, "card");
}

// A glossy button: white body, darker bottom lip, tinted by the widget colour.
std::shared_ptr<engine::Texture> ButtonArt() {
    const float W = 64, H = 64, r = 20;
    return Paint(64, 64, [&](float x, float y) {
        float lip = Coverage(RoundRect(x, y - 2, W, H, r, 3));
        // The face spans y 1 to 55 and the lip 5 to 63, so 8 pixels of the darker lip show below
        // the face.
        float face = Coverage(RoundRect(x, y + 2, W, H - 4, r - 1, 3));
        float gloss = y < H * 0.45f ? 0.06f * (1 - y / (H * 0.45f)) : 0.0f;
        Rgba l{0.72f, 0.72f, 0.76f, lip};
        Rgba f{1.0f, 1.0f, 1.0f, face};
        Rgba c = Over(f, l);
        c.r = std::min(1.0f, c.r + gloss);
        return c;
    }, "button");
}

std::shared_ptr<engine::Texture> Capsule(int w, int h, float inset, const char* name) {
    return Paint(w, h, [=](float x, float y) {
        // The radius equals the inset half height, which makes both ends semicircles.
        return Rgba{1, 1, 1, Coverage(RoundRect(x, y, static_cast<float>(w), static_cast<float>(h),
                                                static_cast<float>(h) * 0.5f - inset, inset))};
    }, name);
}

std::shared_ptr<engine::Texture> Knob() {
    return Paint(48, 48, [](float x, float y) {
        float d = std::hypot(x - 24, y - 23) - 19;
        float shadow = std::clamp((4.0f - (std::hypot(x - 24, y - 26) - 19)) / 6.0f, 0.0f, 1.0f);
        Rgba under{0.1f, 0.15f, 0.3f, 0.3f * shadow};
        // Subtracting the half width from the distance to a line at d = -1.5 gives a band from d =
        // -3 to 0: a rim 3 pixels wide just inside the disc's edge.
        float ring = Coverage(std::abs(d + 1.5f) - 1.5f);
        Rgba body = Over(Rgba{0.85f, 0.87f, 0.92f, ring}, Rgba{1, 1, 1, Coverage(d)});
        return Over(body, under);
    }, "knob");
}

std::shared_ptr<engine::Texture> Dot() {
    return Paint(32, 32, [](float x, float y) { return Rgba{1, 1, 1, Coverage(std::hypot(x - 16, y - 16) - 14)}; },
                 "dot");
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    // Projects the point on the line and clamps to the segment's ends. For (0, 0) to (10, 0), the
    // point (14, 3) gives t = 1 and a distance of 5. The two ends must differ, or this divides by
    // zero.
    float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

std::shared_ptr<engine::Texture> Check() {
    return Paint(40, 40, [](float x, float y) {
        // Taking the smaller distance joins the two strokes at (17, 29). Subtracting 3.2 makes
        // them 6.4 pixels wide with rounded ends.
        float d = std::min(SegmentDistance(x, y, 9, 21, 17, 29), SegmentDistance(x, y, 17, 29, 32, 11)) - 3.2f;
        return Rgba{1, 1, 1, Coverage(d)};
    }, "check");
}

std::shared_ptr<engine::Texture> Star(int size) {
    const float c = static_cast<float>(size) * 0.5f, R = c - 2, r = R * 0.45f;
    return Paint(size, size, [=](float x, float y) {
        // Inside test by angle: the outline radius between an outer and inner point.
        float dx = x - c, dy = y - c - static_cast<float>(size) * 0.03f;
        // The angle is 0 straight up and grows clockwise, which points one tip upwards.
        float a = std::atan2(dx, -dy);
        float sector = 6.28318f / 5;
        // Adding a full turn keeps fmod's argument positive, and the half sector puts the tip in
        // the middle: angle 0 gives t = 0.5, so k = 0 and the edge is at R.
        float t = std::fmod(a + 6.28318f + sector * 0.5f, sector) / sector;  // 0..1 across a point
        float k = std::abs(t - 0.5f) * 2;                                   // 0 at tip, 1 between
        float edge = R + (r - R) * k;
        float d = std::hypot(dx, dy) - edge;
        // `d` is measured along the radius and so is not the true distance to the slanted outline;
        // the factor widens the soft edge to 1.25 pixels along that radius.
        return Rgba{1, 1, 1, Coverage(d * 0.8f)};
    }, "star");
}

std::shared_ptr<engine::Texture> Solid() {
    return Paint(8, 8, [](float, float) { return Rgba{1, 1, 1, 1}; }, "white");
}

// A round face whose smile and eyes follow the frame, for the sprite animation.
std::shared_ptr<engine::Texture> Frame(int i, int n) {
    // Frames 0 to n - 1 cover one full turn. Frame n would equal frame 0, so the animation loops
    // without a repeated picture. With 8 frames the bounce peaks at 8 pixels in frames 2 and 6.
    const float phase = static_cast<float>(i) / static_cast<float>(n) * 6.28318f;
    const float bounce = std::abs(std::sin(phase)) * 8;
    return Paint(64, 64, [=](float x, float y) {
        float cy = 40 - bounce;
        // The height factor runs from 1 at phase 0 to 0.8 half a turn later, so the two landings
        // differ: a vertical radius of 20, then 16.
        float body = Coverage(std::hypot((x - 32) / 1.05f, (y - cy) / (0.9f + 0.1f * std::cos(phase))) - 20);
        Rgba c{1.0f, 0.78f, 0.25f, body};
        float eye = std::min(std::hypot(x - 25, y - (cy - 5)), std::hypot(x - 39, y - (cy - 5))) - 2.6f;
        c = Over(Rgba{0.25f, 0.2f, 0.3f, Coverage(eye) * body}, c);
        // A ring of radius 9; `lower` keeps only its bottom arc, which makes the smile.
        float mouth = std::abs(std::hypot(x - 32, y - (cy - 2)) - 9) - 1.6f;
        float lower = y > cy + 2 ? 1.0f : 0.0f;
        c = Over(Rgba{0.25f, 0.2f, 0.3f, Coverage(mouth) * lower * body}, c);
        // The shadow stays on the ground at y = 61 and fades from 0.35 to 0.19 as the face rises.
        float shadow = Coverage((std::hypot((x - 32) / 2.2f, (y - 61) / 0.5f) - 8)) * (0.35f - bounce * 0.02f);
        return Over(c, Rgba{0.2f, 0.2f, 0.35f, shadow});
    }, "frame");
}

}  // namespace

std::shared_ptr<Atlas> MakeGalleryAtlas() {
    auto atlas = std::make_shared<Atlas>("gallery");
    Add(*atlas, "card", Card(), {30, 30, 30, 30});
    Add(*atlas, "button", ButtonArt(), {24, 24, 24, 24});
    // The border equals the cap radius of 12, so slicing stretches only what lies between the
    // round ends.
    Add(*atlas, "bar", Capsule(48, 24, 0, "bar"), {12, 12, 12, 12});
    Add(*atlas, "meter", Capsule(236, 24, 0, "meter"));
    Add(*atlas, "meter_small", Capsule(118, 24, 0, "meter_small"));
    Add(*atlas, "knob", Knob());
    Add(*atlas, "dot", Dot());
    Add(*atlas, "check", Check());
    Add(*atlas, "box", Paint(40, 40, [](float x, float y) {
            float outer = Coverage(RoundRect(x, y, 40, 40, 9, 1));
            // Inset 4 against the outer shape's 1 leaves a grey rim 3 pixels wide.
            float inner = Coverage(RoundRect(x, y, 40, 40, 6, 4));
            return Over(Rgba{1, 1, 1, inner}, Rgba{0.62f, 0.66f, 0.78f, outer});
        }, "box"), {12, 12, 12, 12});
    Add(*atlas, "star", Star(64));
    Add(*atlas, "white", Solid(), {2, 2, 2, 2});
    // Gives the sprites face_0 to face_7, in animation order.
    for (int i = 0; i < 8; ++i) Add(*atlas, ("face_" + std::to_string(i)).c_str(), Frame(i, 8));
    return atlas;
}

std::shared_ptr<engine::Texture> MakeGalleryPicture(int size) {
    const float s = static_cast<float>(size);
    return Paint(size, size, [=](float x, float y) {
        // Shapes are laid out in 0..1 of the picture, so it looks the same at any size. Their
        // distances are multiplied by `s` before Coverage, which expects pixels.
        float u = x / s, v = y / s;
        Rgba bg{0.82f - 0.1f * v, 0.93f - 0.05f * v, 0.98f, 1};
        float grass = v > 0.78f + 0.03f * std::sin(u * 9) ? 1.0f : 0.0f;
        bg = Over(Rgba{0.55f, 0.8f, 0.45f, grass}, bg);
        float apple = std::hypot((u - 0.5f) / 1.08f, v - 0.55f) - 0.27f;
        float dent = std::hypot(u - 0.5f, v - 0.26f) - 0.07f;
        // The maximum with the negated dent cuts that circle out of the apple's top.
        float body = Coverage(std::max(apple, -dent) * s);
        // The highlight falls off linearly from 0.45 at its centre to nothing at a distance of
        // 0.12.
        float shine = std::clamp(1 - std::hypot(u - 0.4f, v - 0.45f) / 0.12f, 0.0f, 1.0f) * 0.45f;
        Rgba red{0.9f + shine * 0.2f, 0.18f + shine, 0.2f + shine, body};
        Rgba c = Over(red, bg);
        float stem = Coverage((SegmentDistance(u, v, 0.5f, 0.3f, 0.53f, 0.16f) - 0.018f) * s);
        c = Over(Rgba{0.45f, 0.28f, 0.15f, stem}, c);
        float leaf = Coverage((std::hypot((u - 0.62f) / 1.8f, (v - 0.2f) / 0.8f) - 0.045f) * s);
        return Over(Rgba{0.3f, 0.7f, 0.3f, leaf}, c);
    }, "picture");
}

std::shared_ptr<engine::Texture> MakeGalleryBackdrop() {
    // The colour depends on y alone, so a narrow strip is enough to be stretched across the
    // screen.
    return Paint(16, 256, [](float, float y) {
        float t = y / 256.0f;
        return Rgba{0.80f + 0.16f * t, 0.90f + 0.06f * t, 0.99f - 0.05f * t, 1};
    }, "backdrop");
}

}  // namespace toolkit
