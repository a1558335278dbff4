#pragma once
// Large stretched images (backgrounds, big pictures) drawn at their screen
// size: the software renderer stretches and blends in one slow pass, so the
// stretched copy is made once and then copied unscaled every frame.
// Entries not used by a frame are dropped at the end of the next one.
#include <SDL_rect.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

namespace engine {
class Texture;
}

namespace toolkit {

class ScaleCache {
public:
    static constexpr int kMinArea = 160 * 160;  // smaller stretches are cheap enough

    // The image part `src` stretched to w x h (smooth when `smooth`), or nullptr.
    std::shared_ptr<engine::Texture> Get(const std::shared_ptr<engine::Texture>& source, const SDL_Rect& src, int w,
                                         int h, bool smooth);
    // After a frame: forgets what the last two frames did not use.
    void EndFrame();
    std::size_t size() const { return entries_.size(); }

private:
    using Key = std::tuple<const engine::Texture*, int, int, int, int, int, int, bool>;
    struct Entry {
        std::weak_ptr<engine::Texture> source;
        std::shared_ptr<engine::Texture> scaled;
        std::uint64_t lastFrame;
    };
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace toolkit
