// Drawing straight onto the software renderer's surface: the row copies and
// fills against SDL's own, and a whole queue drawn both ways.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/PixelBlend.h"
#include "engine/RunCodedImage.h"
#include "engine/Texture.h"
#include "toolkit/DrawContext.h"
#include "toolkit/DrawQueue.h"
#include "toolkit/SurfaceRows.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The deleter travels with the pointer, so a surface is freed however the test ends, even when an
// ASSERT returns early. The default format has 32 bits a pixel and no alpha.
SurfacePtr Make(int w, int h, Uint32 format = SDL_PIXELFORMAT_RGB888) {
    return {SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), &SDL_FreeSurface};
}

// Every pixel different, so a shifted copy shows.
void Pattern(SDL_Surface* s, int seed) {
    // Pixels are written as whole 32-bit values, so the format must have four bytes a pixel; the
    // pitch is in bytes and is divided to index them. The factors 7 and 5 are odd, so red doesn't
    // repeat within 256 columns, nor green within 256 rows. Different seeds tell a source from a
    // target.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, static_cast<Uint8>(x * 7 + seed), static_cast<Uint8>(y * 5 + seed),
                            static_cast<Uint8>((x ^ y) + seed), 255);
}

// Compares the visible part of each row. The pitch may include padding whose bytes mean nothing,
// so the buffers aren't compared in one piece. Both surfaces must have the same size and four
// bytes a pixel.
bool Same(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

struct RectCase {
    const char* what;
    SDL_Rect src, dst;
    SDL_Rect clip;  // w 0: none
};
// The rectangles are meant for a source of 30 by 20 and a target of 50 by 40. A cut on one side
// has to move the other along: a source starting at (-4, -3) with 10 by 8 leaves 6 by 5 pixels,
// which belong at (9, 8) in the target and not at (5, 5).
const RectCase kRectCases[] = {
    {"inside", {3, 4, 10, 6}, {20, 10, 10, 6}, {0, 0, 0, 0}},
    {"source cut on the left and top", {-4, -3, 10, 8}, {5, 5, 10, 8}, {0, 0, 0, 0}},
    {"source cut on the right and bottom", {25, 15, 10, 8}, {2, 2, 10, 8}, {0, 0, 0, 0}},
    {"target cut on every side", {0, 0, 30, 20}, {-5, -4, 30, 20}, {0, 0, 0, 0}},
    {"past the target's far edges", {0, 0, 12, 12}, {44, 34, 12, 12}, {0, 0, 0, 0}},
    {"clipped", {0, 0, 30, 20}, {4, 4, 30, 20}, {10, 8, 9, 7}},
    {"all outside the clip", {0, 0, 8, 8}, {0, 0, 8, 8}, {30, 30, 5, 5}},
    {"all outside the source", {40, 40, 8, 8}, {0, 0, 8, 8}, {0, 0, 0, 0}},
    {"narrow and tall", {5, 0, 1, 20}, {30, 3, 1, 20}, {0, 0, 0, 0}},
};

TEST(SurfaceRows, CopiesAndFillsMatchSdlForEveryCut) {
    auto src = Make(30, 20);
    Pattern(src.get(), 11);
    for (const RectCase& c : kRectCases) {
        SCOPED_TRACE(c.what);
        // Both targets begin with the same pattern, so a pixel written outside the permitted area
        // is caught as well as a wrong one inside it.
        auto ours = Make(50, 40), sdl = Make(50, 40);
        Pattern(ours.get(), 90);
        Pattern(sdl.get(), 90);
        // A null rectangle sets the clip back to the whole surface.
        for (SDL_Surface* t : {ours.get(), sdl.get()}) SDL_SetClipRect(t, c.clip.w ? &c.clip : nullptr);
        // With blending off SDL copies the pixels as they are, which is what CopyRows is compared
        // with.
        SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_NONE);
        ASSERT_TRUE(toolkit::CopyRows(src.get(), c.src, ours.get(), c.dst));
        // SDL_BlitSurface writes the clipped rectangle back into the one it is given for the
        // target. It therefore gets copies, and d is set again before the fill.
        SDL_Rect s = c.src, d = c.dst;
        SDL_BlitSurface(src.get(), &s, sdl.get(), &d);
        EXPECT_TRUE(Same(ours.get(), sdl.get())) << "copy";

        const Uint32 pixel = SDL_MapRGBA(ours->format, 1, 2, 3, 255);
        toolkit::FillRows(ours.get(), c.dst, pixel);
        d = c.dst;
        SDL_FillRect(sdl.get(), &d, pixel);
        EXPECT_TRUE(Same(ours.get(), sdl.get())) << "fill";
    }
}

TEST(SurfaceRows, RowColoursFillLikeCopyingTheImage) {
    // A top-to-bottom gradient: each row one colour.
    auto src = Make(30, 20, SDL_PIXELFORMAT_RGBA32);
    // One colour for each row, in the source's RGBA32 layout. The width isn't in the list, which
    // is why FillFromRows is given it separately to cut against.
    std::vector<Uint32> rows;
    for (int y = 0; y < src->h; ++y) {
        const Uint32 p = SDL_MapRGBA(src->format, static_cast<Uint8>(10 * y), 200, static_cast<Uint8>(255 - y), 255);
        for (int x = 0; x < src->w; ++x) static_cast<Uint32*>(src->pixels)[y * (src->pitch / 4) + x] = p;
        rows.push_back(p);
    }
    for (Uint32 format : {Uint32{SDL_PIXELFORMAT_RGB888}, Uint32{SDL_PIXELFORMAT_RGBA32}}) {
        // CopyRows wants source and target in the same format, so the image is converted for it.
        // FillFromRows gets the unconverted colours in both rounds and has to map them to the
        // target itself.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(src.get(), format, 0);
        for (const RectCase& c : kRectCases) {
            SCOPED_TRACE(c.what);
            auto filled = Make(50, 40, format), copied = Make(50, 40, format);
            Pattern(filled.get(), 3);
            Pattern(copied.get(), 3);
            for (SDL_Surface* t : {filled.get(), copied.get()}) SDL_SetClipRect(t, c.clip.w ? &c.clip : nullptr);
            toolkit::FillFromRows(filled.get(), rows, src->w, c.src, c.dst);
            toolkit::CopyRows(converted, c.src, copied.get(), c.dst);
            EXPECT_TRUE(Same(filled.get(), copied.get()));
        }
        // This surface is a raw pointer outside SurfacePtr, so it is freed by hand once for each
        // format.
        SDL_FreeSurface(converted);
    }
}

TEST(SurfaceRows, OtherFormatsAreLeftToSdl) {
    auto src = Make(8, 8, SDL_PIXELFORMAT_RGBA32), dst = Make(8, 8, SDL_PIXELFORMAT_RGB888);
    Pattern(dst.get(), 5);
    auto before = Make(8, 8, SDL_PIXELFORMAT_RGB888);
    Pattern(before.get(), 5);
    // The refusal has to come before any pixel is written, since the caller then draws the same
    // thing another way.
    EXPECT_FALSE(toolkit::CopyRows(src.get(), {0, 0, 8, 8}, dst.get(), {0, 0, 8, 8}));
    EXPECT_TRUE(Same(dst.get(), before.get()));
}

// round((s·a + d·(255 − a)) / 255), the blend every direct path promises.
Uint8 Blended(int s, int d, int a) { return static_cast<Uint8>((2 * (s * a + d * (255 - a)) + 255) / 510); }

// The top byte is set to 0xff whatever was there before. The targets below begin with i * 31 in
// it, so leaving it alone would fail the comparison.
Uint32 Rgb(Uint8 r, Uint8 g, Uint8 b) { return 0xff000000u | Uint32{r} << 16 | Uint32{g} << 8 | b; }

TEST(PixelBlend, EveryAlphaRoundsToTheNearestLevelWhateverTheLength) {
    // Lengths around the vector width, so both the four-at-once and the
    // one-at-a-time code are met, and each lane sees different values.
    for (int n : {1, 3, 4, 5, 8, 11}) {
        // The ends of the range are held to the same formula: alpha 0 gives back the target's
        // colour exactly and 255 the source's.
        for (int a = 0; a < 256; ++a) {
            std::vector<Uint32> src(static_cast<std::size_t>(n)), dst(src.size()), over(src.size());
            for (int i = 0; i < n; ++i) {
                // k changes with both the alpha and the position, so neighbouring pixels differ
                // and a result put in the wrong lane is noticed.
                const int k = a * 7 + i * 53;
                src[i] = Uint32(a) << 24 | Uint32(k % 256) << 16 | Uint32((k * 3) % 256) << 8 | Uint32(255 - i * 9);
                dst[i] = over[i] = Uint32(i * 31) << 24 | Uint32((k * 5) % 256) << 16 | Uint32(i * 20) << 8 |
                                   Uint32((a + i) % 256);
            }
            engine::BlendPixels(dst.data(), src.data(), n);
            // The colour version takes its alpha as an argument and blends one pixel's colour over
            // the whole length, so its expected values use src[0] throughout.
            engine::BlendColour(over.data(), src[0], static_cast<Uint8>(a), n);
            for (int i = 0; i < n; ++i) {
                // dst and over have been overwritten by now, so the old target colour is worked
                // out again with the formula that filled them. For a source level of 200 over 100
                // at alpha 128 the blend is (200 * 128 + 100 * 127) / 255 = 150.2, so 150 is
                // expected.
                const Uint32 d = Uint32((a * 7 + i * 53) * 5 % 256) << 16 | Uint32(i * 20) << 8 | Uint32((a + i) % 256);
                auto expect = [&](Uint32 s, int alpha) {
                    return Rgb(Blended((s >> 16) & 255, (d >> 16) & 255, alpha),
                               Blended((s >> 8) & 255, (d >> 8) & 255, alpha), Blended(s & 255, d & 255, alpha));
                };
                ASSERT_EQ(dst[i], expect(src[i], a)) << "pixels, n " << n << " alpha " << a << " at " << i;
                ASSERT_EQ(over[i], expect(src[0], a)) << "colour, n " << n << " alpha " << a << " at " << i;
            }
        }
    }
}

// One row of each kind the coding tells apart, 80 pixels wide: alpha and
// colour by position.
SurfacePtr RunFixture() {
    auto s = Make(80, 6, SDL_PIXELFORMAT_RGBA32);
    // The gap in row 2 is 3 pixels (12 to 14), that in row 3 is 28 (12 to 39). In the last row 37
    // is odd, so alpha is 0 at x 0 alone within the 80 pixels, and none of them reaches 255, which
    // would be opaque.
    auto alphaAt = [](int x, int y) -> int {
        switch (y) {
            case 0: return 0;                                                // all transparent
            case 1: return x >= 10 && x < 60 ? 255 : 0;                      // one long opaque stretch
            case 2: return (x >= 5 && x < 12) || (x >= 15 && x < 20) ? 140 : 0;  // a short gap: one run
            case 3: return (x >= 5 && x < 12) || (x >= 40 && x < 45) ? 140 : 0;  // a long gap: two runs
            case 4: return x < 2 || x > 77 ? 60 : x < 40 ? 255 : 200;        // soft ends, opaque, see-through
            default: return (x * 37) % 256;                                  // everything mixed
        }
    };
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, static_cast<Uint8>(x * 3), static_cast<Uint8>(200 - y * 20),
                            static_cast<Uint8>(x ^ 0x5a), static_cast<Uint8>(alphaAt(x, y)));
    return s;
}

TEST(RunCodedImage, RunsCopyLongOpaqueStretchesAndSkipOnlyLongGaps) {
    auto image = RunFixture();
    auto coded = engine::RunCodedImage::Code(image.get(), SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(coded, nullptr);
    // Writes a row's runs as text, kind and then start+length, so that a failure shows the whole
    // row at once.
    auto runs = [&](int y) {
        std::string out;
        for (const auto* r = coded->RowBegin(y); r != coded->RowEnd(y); ++r) {
            if (!out.empty()) out += ' ';
            out.append(r->copy ? "copy " : "blend ").append(std::to_string(r->x)).append("+").append(
                std::to_string(r->length));
        }
        return out;
    };
    EXPECT_EQ(runs(0), "");
    EXPECT_EQ(runs(1), "copy 10+50");
    // The run goes from 5 to 19 and takes the three transparent pixels in the middle with it.
    // Blending them with alpha 0 changes nothing, so the picture is the same as with two runs.
    EXPECT_EQ(runs(2), "blend 5+15");
    EXPECT_EQ(runs(3), "blend 5+7 blend 40+5");
    // Alpha may vary within a blend run: the last one holds 38 pixels of 200 and the two soft ones
    // of 60. A copy run must be opaque from end to end.
    EXPECT_EQ(runs(4), "blend 0+2 copy 2+38 blend 40+40");
    EXPECT_EQ(runs(5), "blend 1+79") << "x 0 has alpha 0";
    // A target with an alpha of its own, or not 32-bit, is left to SDL.
    EXPECT_EQ(engine::RunCodedImage::Code(image.get(), SDL_PIXELFORMAT_RGBA32), nullptr);
    EXPECT_EQ(engine::RunCodedImage::Code(image.get(), SDL_PIXELFORMAT_RGB565), nullptr);
    EXPECT_NE(engine::RunCodedImage::Code(image.get(), SDL_PIXELFORMAT_BGR888), nullptr);
}

TEST(RunCodedImage, DrawsTheExactBlendForEveryCut) {
    // The expected picture is worked out pixel by pixel from the uncoded fixture, so the test
    // doesn't depend on how the runs were split.
    auto image = RunFixture();
    for (Uint32 format : {Uint32{SDL_PIXELFORMAT_RGB888}, Uint32{SDL_PIXELFORMAT_BGR888}}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        auto coded = engine::RunCodedImage::Code(image.get(), format);
        ASSERT_NE(coded, nullptr);
        // The fixture's rows repeated down a taller source, for the cases' rectangles.
        const RectCase cases[] = {
            {"whole", {0, 0, 80, 6}, {3, 2, 80, 6}, {0, 0, 0, 0}},
            {"inside a copy run", {20, 1, 10, 1}, {4, 30, 10, 1}, {0, 0, 0, 0}},
            {"starting in a gap", {13, 0, 30, 6}, {0, 10, 30, 6}, {0, 0, 0, 0}},
            {"source cut on the left and top", {-4, -3, 30, 8}, {5, 5, 30, 8}, {0, 0, 0, 0}},
            {"source cut on the right", {60, 0, 30, 6}, {2, 2, 30, 6}, {0, 0, 0, 0}},
            {"target cut on every side", {0, 0, 80, 6}, {-5, 36, 80, 6}, {0, 0, 0, 0}},
            {"clipped", {0, 0, 80, 6}, {4, 4, 80, 6}, {10, 5, 9, 3}},
            {"all outside the clip", {0, 0, 8, 6}, {0, 0, 8, 6}, {30, 30, 5, 5}},
        };
        for (const RectCase& c : cases) {
            SCOPED_TRACE(c.what);
            auto drawn = Make(70, 40, format);
            Pattern(drawn.get(), 40);
            // A second copy of the starting pattern, because drawing overwrites the target colours
            // that the expected blend needs.
            auto before = Make(70, 40, format);
            Pattern(before.get(), 40);
            SDL_SetClipRect(drawn.get(), c.clip.w ? &c.clip : nullptr);
            coded->Draw(drawn.get(), c.src, c.dst);
            // Read back from the surface, since with no clip set it is the whole surface and the
            // test below needs no special case.
            SDL_Rect clip = drawn->clip_rect;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 70; ++x) {
                    // Goes back from a target pixel to the source pixel it should show. In the
                    // case inside a copy run, target (4, 30) comes from source (20, 1).
                    const int sx = c.src.x + x - c.dst.x, sy = c.src.y + y - c.dst.y;
                    // A pixel may change when it lies in the clip, in the target rectangle and in
                    // the 80 by 6 source at once. Outside any of these it must keep its old
                    // colour.
                    const bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h &&
                                        x >= c.dst.x && x < c.dst.x + c.dst.w && y >= c.dst.y &&
                                        y < c.dst.y + c.dst.h && sx >= 0 && sx < 80 && sy >= 0 && sy < 6;
                    // Channels are read through the surface's format, so the same comparison
                    // serves RGB888 and BGR888, whose bytes lie in opposite order.
                    Uint8 d[3], s[4];
                    SDL_GetRGB(static_cast<const Uint32*>(before->pixels)[y * (before->pitch / 4) + x], before->format,
                               &d[0], &d[1], &d[2]);
                    Uint8 want[3] = {d[0], d[1], d[2]};
                    if (inside) {
                        SDL_GetRGBA(static_cast<const Uint32*>(image->pixels)[sy * (image->pitch / 4) + sx],
                                    image->format, &s[0], &s[1], &s[2], &s[3]);
                        // Copied and skipped stretches need no case of their own: the formula
                        // gives the source itself at alpha 255 and the target itself at 0.
                        for (int k = 0; k < 3; ++k) want[k] = Blended(s[k], d[k], s[3]);
                    }
                    Uint8 got[3];
                    SDL_GetRGB(static_cast<const Uint32*>(drawn->pixels)[y * (drawn->pitch / 4) + x], drawn->format,
                               &got[0], &got[1], &got[2]);
                    for (int k = 0; k < 3; ++k)
                        ASSERT_EQ(int(got[k]), int(want[k])) << "at " << x << "," << y << " channel " << k;
                }
        }
    }
}

// An image with a transparent rim, soft edges and a see-through spot.
std::shared_ptr<engine::Texture> Rimmed(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance to the nearest border, 0 on the outermost ring. The rings then go 0, 90,
            // 200 and opaque from the fourth inwards.
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            Uint8 a = edge == 0 ? 0 : edge == 1 ? 90 : edge == 2 ? 200 : 255;
            // A single see-through pixel in the opaque middle, so rows through the centre can't be
            // treated as one opaque stretch.
            if (x == w / 2 && y == h / 2) a = 128;
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, static_cast<Uint8>(r + x), static_cast<Uint8>(g + y), b, a);
        }
    return engine::Texture::FromSurface(s);
}

// Opaque throughout. With gradient set the colour depends on y alone, so a row can be drawn as a
// fill; without it blue grows with x and the image has to be copied.
std::shared_ptr<engine::Texture> Solid(int w, int h, bool gradient) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(
                s->format, static_cast<Uint8>(40 + 3 * y), 90, static_cast<Uint8>(gradient ? 60 : 60 + x), 255);
    return engine::Texture::FromSurface(s);
}

// The same commands drawn through the renderer alone and with blits onto
// its surface: blending rounds differently by at most a step or two.
void QueueScene(toolkit::DrawQueue& q, const std::vector<std::shared_ptr<engine::Texture>>& images) {
    // As a tint, white with full alpha leaves the image's colours as they are.
    const SDL_Color white{255, 255, 255, 255};
    q.SetClip({0, 0, 160, 120});
    q.Copy(images[0], {0, 0, 160, 120}, {0, 0, 160, 120}, SDL_BLENDMODE_NONE, white);      // backdrop, plain copy
    q.Copy(images[1], {0, 0, 60, 40}, {10, 10, 60, 40}, SDL_BLENDMODE_BLEND, white);       // rimmed
    q.Fill({50, 30, 40, 30}, {250, 20, 20, 255}, SDL_BLENDMODE_NONE);                      // opaque fill
    q.Copy(images[1], {0, 0, 60, 40}, {60, 20, 60, 40}, SDL_BLENDMODE_BLEND, white,
           SDL_FLIP_HORIZONTAL);                                                           // mirrored: renderer
    q.Copy(images[2], {0, 0, 50, 50}, {80, 50, 50, 50}, SDL_BLENDMODE_NONE, white);        // gradient: fills
    q.Copy(images[1], {0, 0, 60, 40}, {20, 60, 60, 40}, SDL_BLENDMODE_BLEND,
           {255, 200, 100, 180});                                                          // tinted: renderer
    q.Fill({0, 90, 160, 20}, {0, 0, 255, 100}, SDL_BLENDMODE_BLEND);                       // see-through fill
    q.Fill({100, 60, 30, 20}, {20, 200, 20, 120}, SDL_BLENDMODE_BLEND);                    // smaller, another colour
    q.Fill({10, 40, 120, 30}, {200, 200, 20, 60}, SDL_BLENDMODE_BLEND);                    // larger, another colour
    q.Fill({90, 70, 60, 45}, {200, 200, 20, 200}, SDL_BLENDMODE_BLEND);                    // same colour, taller
    // The image covers x 25 to 85 and y 25 to 65, the clip x 30 to 80 and y 20 to 60. It loses 5
    // pixels on the left, the right and the bottom.
    q.SetClip({30, 20, 50, 40});
    q.Copy(images[1], {0, 0, 60, 40}, {25, 25, 60, 40}, SDL_BLENDMODE_BLEND, white);       // clipped
    // The wide clip has to come back first: the last copy starts at x 90, outside the narrow one,
    // and would vanish in both pictures.
    q.SetClip({0, 0, 160, 120});
    q.Copy(images[0], {5, 5, 70, 12}, {90, 2, 70, 12}, SDL_BLENDMODE_NONE, white);         // part of an image
}

TEST(DirectDraw, BlittingDrawsWhatTheRendererDraws) {
    // QueueScene picks these by index: the backdrop, the rimmed image and the gradient, in this
    // order and with sizes its rectangles fit.
    const std::vector<std::shared_ptr<engine::Texture>> images = {Solid(160, 120, false), Rimmed(60, 40, 30, 120, 200),
                                                                   Solid(50, 50, true)};
    for (Uint32 format : {Uint32{SDL_PIXELFORMAT_RGB888}, Uint32{SDL_PIXELFORMAT_RGBA32}}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        // Picture 0 is drawn by the renderer alone, picture 1 with the surface handed to the
        // queue.
        SurfacePtr pictures[2] = {Make(160, 120, format), Make(160, 120, format)};
        for (int direct = 0; direct < 2; ++direct) {
            SDL_Surface* s = pictures[direct].get();
            SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
            ASSERT_NE(r, nullptr);
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);  // queued: the blits must land after it
            toolkit::DrawQueue q;
            q.SetSoftwareTarget(direct ? s : nullptr);
            QueueScene(q, images);
            toolkit::DrawStats stats;
            q.Flush(r, &stats);
            // The renderer may still hold queued commands after Flush. Presenting makes it carry
            // them out, so that the surface is complete before its pixels are read.
            SDL_RenderPresent(r);
            // The scene narrows the clip to 50 pixels for one draw. Drawing straight to the
            // surface must not leave such a clip behind for the next user.
            EXPECT_EQ(s->clip_rect.w, 160) << "the clip is given back";
            // The images outlive this renderer and are drawn with another one in the next round,
            // so what they keep for it has to go before it is destroyed.
            engine::Texture::ForgetRenderer(r);
            SDL_DestroyRenderer(r);
        }
        // The largest difference is kept with its place, so a failure names one pixel instead of
        // thousands.
        int worst = 0, wx = 0, wy = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                Uint8 c[2][3];
                for (int i = 0; i < 2; ++i) {
                    const SDL_Surface* s = pictures[i].get();
                    SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &c[i][0],
                               &c[i][1], &c[i][2]);
                }
                for (int k = 0; k < 3; ++k)
                    if (std::abs(c[0][k] - c[1][k]) > worst) worst = std::abs(c[0][k] - c[1][k]), wx = x, wy = y;
            }
        EXPECT_LE(worst, 3) << "at " << wx << "," << wy;
    }
}

TEST(DirectDraw, AScreenSizedCoverStillHidesWhenManySmallOpaqueDrawsFollow) {
    auto s = Make(640, 480);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s.get());
    toolkit::DrawQueue q;
    q.SetSoftwareTarget(s.get());
    q.SetClip({0, 0, 640, 480});
    q.Fill({0, 0, 640, 480}, {10, 10, 10, 255}, SDL_BLENDMODE_NONE);  // under the cover: hidden
    q.Fill({0, 0, 640, 480}, {20, 20, 20, 255}, SDL_BLENDMODE_NONE);  // the cover
    // The tiles stand ten in a row over eight rows. The last row starts at y 448 and is cut to 32
    // pixels by the clip.
    for (int i = 0; i < 80; ++i)  // more opaque tiles than the queue keeps as occluders
        q.Fill({(i % 10) * 64, (i / 10) * 64, 64, 64}, {static_cast<Uint8>(i), 200, 0, 255}, SDL_BLENDMODE_NONE);
    toolkit::DrawStats stats;
    q.Flush(r, &stats);
    // The lower fill is hidden everywhere; the cover where the 64 tiles kept
    // as occluders lie (without the cover among them: only there as well).
    const long keptTiles = 64L * 64 * 64;
    // 307200 pixels for the lower fill and 64 * 4096 = 262144 for the tiles make 569344. The
    // second figure holds when the 64 tiles kept are whole ones, not those of the cut bottom row.
    EXPECT_EQ(stats.pixelsHidden, 640L * 480 + keptTiles);
    SDL_DestroyRenderer(r);
}

// What the queue says it paints over completely: only what opaque draws
// replace, within their clips, seams between them included.
TEST(DirectDraw, CoversOnlyWhatOpaqueDrawsReplace) {
    // Nothing is flushed and no renderer exists: the answer comes from the queued commands alone.
    toolkit::DrawQueue q;
    const SDL_Color white{255, 255, 255, 255};
    q.SetClip({0, 0, 320, 240});
    // This fill and the image after it meet at x 100 and are both 60 high. Neither alone contains
    // an area across x 100, so the queue has to put the two together.
    q.Fill({0, 0, 100, 60}, {10, 20, 30, 255}, SDL_BLENDMODE_NONE);
    q.Copy(Solid(100, 60, false), {0, 0, 100, 60}, {100, 0, 100, 60}, SDL_BLENDMODE_NONE, white);
    q.Fill({0, 60, 200, 30}, {200, 20, 20, 200}, SDL_BLENDMODE_BLEND);
    q.Copy(Rimmed(60, 40, 1, 2, 3), {0, 0, 60, 40}, {0, 90, 60, 40}, SDL_BLENDMODE_BLEND, white);
    q.SetClip({120, 100, 80, 60});
    // The fill reaches beyond its clip on all four sides, so what it covers is exactly the clip: x
    // 120 to 200, y 100 to 160.
    q.Fill({100, 90, 120, 80}, {0, 90, 0, 255}, SDL_BLENDMODE_NONE);
    const struct {
        const char* what;
        SDL_Rect area;
        bool covered;
    } cases[] = {
        {"two opaque draws side by side", {0, 0, 200, 60}, true},
        {"inside one", {10, 10, 20, 20}, true},
        {"across their seam", {90, 0, 20, 60}, true},
        {"reaching into a see-through fill", {0, 50, 50, 20}, false},
        {"a see-through image", {0, 90, 60, 40}, false},
        {"a fill within its clip", {120, 100, 80, 60}, true},
        {"past that clip", {110, 100, 90, 60}, false},
        {"where nothing is drawn", {250, 200, 20, 20}, false},
    };
    // The whole area has to be covered. The one from y 50 to 70 fails although its upper ten rows
    // lie under an opaque fill.
    for (const auto& c : cases) EXPECT_EQ(q.Covers(c.area), c.covered) << c.what;
}

TEST(DirectDraw, TexturesKnowWhenTheyAreOpaqueAndFlat) {
    EXPECT_TRUE(Solid(8, 8, true)->Opaque());
    // One colour for each of the 6 rows, not for the 8 columns.
    EXPECT_EQ(Solid(8, 6, true)->RowColours().size(), 6u);
    EXPECT_TRUE(Solid(8, 8, false)->Opaque());
    EXPECT_TRUE(Solid(8, 8, false)->RowColours().empty());  // colour changes along rows
    EXPECT_FALSE(Rimmed(8, 8, 1, 2, 3)->Opaque());
    EXPECT_TRUE(Rimmed(8, 8, 1, 2, 3)->RowColours().empty());
    // What to blit with: an opaque image itself the first time, from the
    // second draw a converted copy, unblended; any other is coded in runs
    // for a window's format, and blended through SDL's run-length coding
    // for a format with an alpha of its own.
    SDL_BlendMode mode;
    auto opaque = Solid(8, 8, false);
    // The calls on this image depend on their order: the first gives back the image's own surface,
    // the second makes the converted copy, and the third returns that copy again.
    SDL_Surface* first = opaque->BlitSource(SDL_PIXELFORMAT_RGB888);
    EXPECT_EQ(first, opaque->Surface());
    SDL_GetSurfaceBlendMode(first, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
    SDL_Surface* a = opaque->BlitSource(SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, opaque->Surface());
    SDL_GetSurfaceBlendMode(a, &mode);
    EXPECT_EQ(a->format->format, Uint32{SDL_PIXELFORMAT_RGB888});
    EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
    EXPECT_EQ(opaque->BlitSource(SDL_PIXELFORMAT_RGB888), a) << "kept";
    auto rimmed = Rimmed(8, 8, 1, 2, 3);
    SDL_GetSurfaceBlendMode(rimmed->BlitSource(SDL_PIXELFORMAT_RGB888), &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
    // The second request is checked as well, because that is where an opaque image changes to its
    // copy; a see-through one must go on blending.
    SDL_Surface* b = rimmed->BlitSource(SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(b, nullptr);
    SDL_GetSurfaceBlendMode(b, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
    // An opaque image has nothing to skip or blend, so it isn't coded and is copied through
    // BlitSource instead.
    EXPECT_EQ(opaque->Coded(SDL_PIXELFORMAT_RGB888), nullptr);
    const engine::RunCodedImage* coded = rimmed->Coded(SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(coded, nullptr);
    EXPECT_EQ(rimmed->Coded(SDL_PIXELFORMAT_RGB888), coded) << "kept";
    // Asking for another format gives up the coding that was kept. The pointer in coded must not
    // be used after this, so the next line checks only that there is a new one.
    EXPECT_EQ(rimmed->Coded(SDL_PIXELFORMAT_RGBA32), nullptr);
    EXPECT_NE(rimmed->Coded(SDL_PIXELFORMAT_RGB888), nullptr) << "and made again for the window's format";
}

}  // namespace
