#pragma once
// The icon of a recommended app: the kept copy at once, or fetched from the
// server ("InterpolateIcon/<id>.jpg") and kept. Only JPEG pictures of at most
// kMaxSide pixels a side are accepted (checked from the frame header before
// anything is decoded). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace PromoIcons {

inline constexpr int kMaxSide = 1024;

// Runs `done` with the icon's texture, now (kept copy) or when the fetch
// ends; never for a missing or refused icon. `done` must check that whoever
// asked is still there.
void Get(int id, std::function<void(std::shared_ptr<engine::Texture>)> done);
// The kept icon's texture, or null.
std::shared_ptr<engine::Texture> Kept(int id);
bool IsAcceptableJpeg(const std::vector<std::uint8_t>& bytes);

}  // namespace PromoIcons
