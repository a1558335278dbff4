// Pictures that carry information beyond their looks.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <qrencode.h>

#include "ResourceRoot.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// The About picture is a real QR code of the setup file's address: sample
// every module's centre and compare with a fresh encoding of the text.
TEST(Pictures, AboutQrCodeEncodesTheSetupAddress) {
  const auto& root = ResourceRoot::Get();
  std::string url = root.Json("setup.txt").at("about_url").get<std::string>();
  auto file = root.Resolve("Texture/aboutus/qrcode");
  ASSERT_TRUE(file);
  SDL_Surface* raw = IMG_Load(file->string().c_str());
  ASSERT_NE(raw, nullptr);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  QRcode* code = QRcode_encodeString(url.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
  ASSERT_NE(code, nullptr);

  // Find the code's extent: the first and last dark rows and columns.
  auto dark = [&](int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return p[0] < 128 && p[3] > 128;
  };
  int minX = s->w, maxX = -1, minY = s->h, maxY = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (dark(x, y)) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  ASSERT_GT(maxX, minX);
  double module = (maxX - minX + 1) / static_cast<double>(code->width);
  int wrong = 0;
  for (int y = 0; y < code->width; ++y)
    for (int x = 0; x < code->width; ++x) {
      bool want = code->data[y * code->width + x] & 1;
      int px = minX + static_cast<int>((x + 0.5) * module), py = minY + static_cast<int>((y + 0.5) * module);
      if (dark(px, py) != want) ++wrong;
    }
  QRcode_free(code);
  SDL_FreeSurface(s);
  EXPECT_EQ(wrong, 0) << "modules differ from the QR code of " << url;
}

TEST(Pictures, FruitPicturesAreSquareAndTheLargeOneIsLarger) {
  const auto& root = ResourceRoot::Get();
  for (int id = 1; id <= 20; ++id) {
    auto small = root.Resolve(std::to_string(30100000 + id));
    auto large = root.Resolve(std::to_string(30200000 + id));
    ASSERT_TRUE(small && large) << "fruit " << id;
    SDL_Surface* a = IMG_Load(small->string().c_str());
    SDL_Surface* b = IMG_Load(large->string().c_str());
    ASSERT_TRUE(a && b) << "fruit " << id;
    EXPECT_EQ(a->w, a->h);
    EXPECT_GT(b->w, a->w);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
  }
}

}  // namespace
}  // namespace content
