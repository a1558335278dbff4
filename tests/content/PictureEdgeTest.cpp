// Pictures drawn on a clear ground keep clear of their border: a shape cut
// by the edge looks broken and, scaled up (the menu's attention swell, a
// pressed card), shows a hard straight line. Backgrounds and stretchable
// frames fill their edges on purpose and are left out.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <set>

#include "ResourceRoot.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// Alpha from which a pixel counts as drawn: a faint shadow cut by the edge
// shows as much as a solid shape.
constexpr int kOpaque = 16;

// Pictures meant to fill their whole rectangle.
bool FullBleed(const std::string& rel, const std::set<std::string>& stretched) {
  for (const char* folder : {"Texture/bg/", "Loading/", "Logo/"})
    if (rel.rfind(folder, 0) == 0) return true;
  static const std::set<std::string> whole = {"Texture/white", "sprites/common/white", "Texture/aboutus/qrcode"};
  return whole.count(rel) || stretched.count(rel);
}

// Atlas sprites with nine-slice borders stretch, so their edges are their frame.
std::set<std::string> StretchedSprites(const ResourceRoot& root) {
  std::set<std::string> out;
  for (const auto& file : fs::directory_iterator(root.Dir())) {
    if (file.path().extension() != ".atlas") continue;
    auto atlas = root.Json(file.path().filename().string());
    for (const auto& [name, sprite] : atlas.at("sprites").items())
      if (sprite.contains("border") && sprite.contains("image")) out.insert(sprite.at("image").get<std::string>());
  }
  return out;
}

// Number of drawn pixels on the outermost rows and columns; -1 when the
// file does not decode.
int EdgePixels(const fs::path& file) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) return -1;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return -1;
  auto alpha = [s](int x, int y) { return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3]; };
  int n = 0;
  for (int x = 0; x < s->w; ++x) n += (alpha(x, 0) >= kOpaque) + (alpha(x, s->h - 1) >= kOpaque);
  for (int y = 1; y + 1 < s->h; ++y) n += (alpha(0, y) >= kOpaque) + (alpha(s->w - 1, y) >= kOpaque);
  SDL_FreeSurface(s);
  return n;
}

TEST(Pictures, NoShapeTouchesThePicturesBorder) {
  const auto& root = ResourceRoot::Get();
  const std::set<std::string> stretched = StretchedSprites(root);
  std::vector<std::string> touching;
  int checked = 0;
  for (const auto& file : fs::recursive_directory_iterator(root.Dir())) {
    if (file.path().extension() != ".png") continue;
    std::string rel = fs::relative(file.path(), root.Dir()).replace_extension().generic_string();
    if (FullBleed(rel, stretched)) continue;
    ++checked;
    const int n = EdgePixels(file.path());
    if (n != 0) touching.push_back(rel + (n < 0 ? " (does not decode)" : ": " + std::to_string(n) + " pixels"));
  }
  EXPECT_GT(checked, 100) << "the pictures were found";
  EXPECT_TRUE(touching.empty()) << "drawn up to the border:\n" << Listed(touching);
}

}  // namespace
}  // namespace content
