#pragma once
// Stretched and tinted copies of image parts, made once and then copied
// pixel for pixel every frame. SDL's software renderer stretches, tints
// (colour or alpha modulation) and blends per pixel in slow generic loops,
// 6 to 9 times the cost of a plain blended copy; a copy prepared here is
// drawn with neither. Copies the last two frames did not use are kept while
// all copies fit the budget (the least recently used go first), so a window
// opened again, or a screen drawn at a new scale and back, does not stretch
// every picture anew; a copy whose source is gone is dropped at once. Of one
// source's unused copies only the kKeepPerSource most recently used stay:
// the steps of a growing and shrinking picture (a swelling menu icon, a
// window's opening) would otherwise fill the budget a few bytes at a time
// over a whole session. Enough for a window that draws one nine-sliced
// picture at several sizes (the parent center's fields), so it reopens
// without stretching them all again.
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "toolkit/Atlas.h"

namespace engine {
class Texture;
}

namespace toolkit {

class ImageCache {
public:
    static constexpr int kMaxSide = 8192;
    static constexpr std::size_t kKeepBytes = 8u << 20;
    static constexpr int kKeepPerSource = 24;

    // The image part `src` stretched to w x h (smooth when `smooth`) with
    // every pixel multiplied by `tint` (255 each: unchanged), or nullptr
    // when the part lies outside the image or the size is out of range.
    // `info`, when given, receives what the copy's pixels allow (PixelInfo).
    std::shared_ptr<engine::Texture> Get(const std::shared_ptr<engine::Texture>& source, const SDL_Rect& src, int w,
                                         int h, bool smooth, SDL_Color tint, PixelInfo* info = nullptr);
    // After a frame: forgets copies of released sources, and unused copies
    // past `keepBytes`.
    void EndFrame(std::size_t keepBytes = kKeepBytes);
    // The budget for a screen of w x h pixels: four full-screen pictures
    // (the menu and a game, each at the scale with the banner band and
    // without), and never less than kKeepBytes.
    static std::size_t KeepBytesFor(int w, int h);
    std::size_t size() const { return entries_.size(); }
    // Bytes of pixels the copies hold.
    std::size_t bytes() const;
    // Copies made since the cache was created.
    std::uint64_t made() const { return made_; }

private:
    using Key = std::tuple<const engine::Texture*, int, int, int, int, int, int, bool, std::uint32_t>;
    struct Entry {
        std::weak_ptr<engine::Texture> source;
        std::shared_ptr<engine::Texture> image;
        PixelInfo info;
        std::uint64_t lastFrame;
        std::size_t bytes;
    };
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t made_ = 0;
};

}  // namespace toolkit
