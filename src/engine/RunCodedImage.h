#pragma once
// An image with see-through parts, coded for blending onto a 32-bit surface
// with no alpha of its own (a window): each row is a few runs, copied where
// the run is opaque and blended where it is not, and transparent stretches
// cost nothing. SDL's own run-length blit blends one pixel at a time; this
// blends four at once, which the moving tiles of a menu need.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class RunCodedImage {
public:
    // nullptr when `targetFormat` is not a 4-byte format whose top byte is
    // free (XRGB8888, XBGR8888), or when there is no memory: blit with SDL.
    static std::unique_ptr<RunCodedImage> Code(const SDL_Surface* rgba, std::uint32_t targetFormat);

    // `srcRect` of the image over `dstRect` (same size) of `dst`, within the
    // image and `dst`'s clip rectangle: out = (s·a + d·(255 − a)) / 255,
    // rounded, per channel. `dst` must be of the format it was coded for.
    void Draw(SDL_Surface* dst, const SDL_Rect& srcRect, const SDL_Rect& dstRect) const;

    std::uint32_t targetFormat() const { return format_; }

    // One row's run: `length` pixels from `x`, copied when `copy` (all
    // opaque), otherwise blended (any alpha, transparent gaps included).
    struct Run {
        std::int32_t x, length;
        std::uint32_t first;  // index of its first pixel in the coded pixels
        bool copy;
    };
    // Runs of row `y`, left to right (for tests and dumps).
    const Run* RowBegin(int y) const { return runs_.data() + rowStart_[static_cast<std::size_t>(y)]; }
    const Run* RowEnd(int y) const { return runs_.data() + rowStart_[static_cast<std::size_t>(y) + 1]; }

private:
    RunCodedImage() = default;
    // Appends the runs of one row of `w` coded pixels.
    void CodeRow(const std::uint32_t* px, int w);

    int w_ = 0, h_ = 0;
    std::uint32_t format_ = 0;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> rowStart_;  // h_ + 1 indices into runs_
    std::vector<std::uint32_t> pixels_;    // target channels, alpha in the top byte
};

}  // namespace engine
