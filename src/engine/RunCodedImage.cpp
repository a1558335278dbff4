/*
 * Turns an image with alpha into short per-row lists of runs and draws it from them. Code()
 * converts the image to the target's channel order with alpha in the spare top byte, then
 * CodeRow() appends each row's runs and their pixels to vectors shared by the whole image. Draw()
 * cuts the rectangles, finds the first run in view of each row and copies or blends from there. It
 * relies on the runs of a row being in order and not overlapping.
 */
#include "engine/RunCodedImage.h"

#include <algorithm>
#include <cstring>

#include "engine/BlitCut.h"
#include "engine/PixelBlend.h"

namespace engine {
namespace {

// Transparent gaps shorter than this are blended through (a zero alpha
// leaves the pixel as it was), and opaque stretches shorter than this are
// blended too: a call per run costs more than those pixels.
constexpr int kMinGap = 8;
constexpr int kMinCopy = 32;

constexpr std::uint32_t kTop = 0xff000000u;

std::uint32_t* Row(SDL_Surface* s, int y) {
    // The pitch counts bytes and may include padding, so the row offset is added before the cast
    // to pixels.
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// The format of the coded pixels: the target's channels, alpha in its free top byte.
std::uint32_t CodedFormat(std::uint32_t target) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (SDL_BYTESPERPIXEL(target) != 4 || !SDL_PixelFormatEnumToMasks(target, &bpp, &r, &g, &b, &a))
        return SDL_PIXELFORMAT_UNKNOWN;
    // Refuses a target with its own alpha, and one whose free byte is not the top one, such as
    // RGBX8888.
    if (a != 0 || (r | g | b) != 0x00ffffffu) return SDL_PIXELFORMAT_UNKNOWN;
    return SDL_MasksToPixelFormatEnum(32, r, g, b, kTop);
}

}  // namespace

std::unique_ptr<RunCodedImage> RunCodedImage::Code(const SDL_Surface* rgba, std::uint32_t targetFormat) {
    const std::uint32_t coded = CodedFormat(targetFormat);
    if (!rgba || coded == SDL_PIXELFORMAT_UNKNOWN) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(rgba), coded, 0);
    if (!converted) return nullptr;
    std::unique_ptr<RunCodedImage> image(new RunCodedImage);
    image->w_ = converted->w;
    image->h_ = converted->h;
    image->format_ = targetFormat;
    image->rowStart_.reserve(static_cast<std::size_t>(image->h_) + 1);
    SDL_LockSurface(converted);
    for (int y = 0; y < image->h_; ++y) {
        image->rowStart_.push_back(static_cast<std::uint32_t>(image->runs_.size()));
        image->CodeRow(Row(converted, y), image->w_);
    }
    // One entry past the last row, so RowEnd() can read index y + 1 there too. A fully transparent
    // row has two equal neighbours here and so no runs.
    image->rowStart_.push_back(static_cast<std::uint32_t>(image->runs_.size()));
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    image->runs_.shrink_to_fit();
    image->pixels_.shrink_to_fit();
    return image;
}

void RunCodedImage::CodeRow(const std::uint32_t* px, int w) {
    auto alpha = [px](int x) { return px[x] >> 24; };
    auto add = [&](int a, int b, bool copy) {
        if (b <= a) return;
        runs_.push_back({a, b - a, static_cast<std::uint32_t>(pixels_.size()), copy});
        pixels_.insert(pixels_.end(), px + a, px + b);
    };
    int x = 0;
    while (x < w) {
        while (x < w && alpha(x) == 0) ++x;
        if (x == w) break;
        // An island: what is not transparent, with gaps under kMinGap.
        int end = x + 1, last = x;
        // Pixels 0 to 4 visible, 5 to 9 clear and 10 visible make one island: the gap of 5 is
        // under 8, so `end` jumps to 10 and the scan goes on. A gap of 8, or one reaching the
        // row's end, closes the island.
        while (end < w) {
            if (alpha(end) != 0) {
                last = end++;
                continue;
            }
            int gap = end;
            while (gap < w && alpha(gap) == 0) ++gap;
            if (gap == w || gap - end >= kMinGap) break;
            end = gap;
        }
        end = last + 1;
        // Long opaque stretches are copied; the rest of the island blends.
        int from = x;
        for (int i = x; i < end;) {
            if (alpha(i) != 255) {
                ++i;
                continue;
            }
            int j = i;
            while (j < end && alpha(j) == 255) ++j;
            // In an island of 100 pixels, opaque from 10 to 59, this gives a blend of 0 to 9 and a
            // copy of 10 to 59, and the last add() blends 60 to 99. A shorter opaque stretch
            // leaves `from` alone and so joins the blended run around it.
            if (j - i >= kMinCopy) {
                add(from, i, false);
                add(i, j, true);
                from = j;
            }
            i = j;
        }
        add(from, end, false);
        x = end;
    }
}

void RunCodedImage::Draw(SDL_Surface* dst, const SDL_Rect& srcRect, const SDL_Rect& dstRect) const {
    if (!dst || !dst->pixels || dst->format->format != format_) return;
    SDL_Rect s = srcRect, d = dstRect;
    if (!CutBlit(w_, h_, dst->clip_rect, s, d)) return;
    const int w = s.w, h = s.h;
    const int right = s.x + w;
    for (int y = 0; y < h; ++y) {
        const Run* begin = RowBegin(s.y + y);
        const Run* end = RowEnd(s.y + y);
        // A binary search past the runs that end at or before the left edge. With runs 0 to 9 and
        // 20 to 59 and s.x = 30, it lands on the second.
        const Run* run = std::partition_point(begin, end, [&](const Run& r) { return r.x + r.length <= s.x; });
        std::uint32_t* row = Row(dst, d.y + y);
        for (; run != end && run->x < right; ++run) {
            // The part of the run in view. For that second run and a width of 20, a = 30 and b =
            // 50, and reading starts 10 pixels into the run.
            const int a = std::max(run->x, s.x), b = std::min(run->x + run->length, right);
            const std::uint32_t* in = pixels_.data() + run->first + (a - run->x);
            std::uint32_t* out = row + d.x + (a - s.x);
            if (run->copy)
                std::memcpy(out, in, static_cast<std::size_t>(b - a) * sizeof(std::uint32_t));
            else
                BlendPixels(out, in, b - a);
        }
    }
}

}  // namespace engine
