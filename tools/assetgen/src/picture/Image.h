#pragma once
// An RGBA picture in premultiplied float channels: compositing, resampling,
// outlines and shadows are exact and easy in this form, and the result is
// converted to 8-bit PNG once at the end.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include <vector>

struct SDL_Surface;

namespace assetgen {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;  // straight (not premultiplied), 0..1
};

// "#rrggbb" or "#rrggbbaa"; throws on anything else.
Color ParseColor(const std::string& hex);

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
};

class Image {
 public:
  Image() = default;
  Image(int w, int h);

  int Width() const { return w_; }
  int Height() const { return h_; }
  bool Empty() const { return w_ == 0 || h_ == 0; }

  // Premultiplied channels of one pixel.
  float* At(int x, int y) { return &px_[(static_cast<size_t>(y) * w_ + x) * 4]; }
  const float* At(int x, int y) const { return &px_[(static_cast<size_t>(y) * w_ + x) * 4]; }

  void Fill(Color c);

  // Draws `src` over this picture with its top-left corner at (x, y).
  void Over(const Image& src, int x, int y, float opacity = 1.f);

  // A copy scaled to w × h with a Lanczos-3 filter (sharp, no ringing halos
  // thanks to premultiplied channels and clamping).
  Image Resized(int w, int h) const;

  // Scales to fit inside `box` keeping the aspect, then draws it centred there.
  void OverFitted(const Image& src, Rect box, float opacity = 1.f);

  // The smallest rectangle holding every pixel with alpha above `threshold`.
  Rect OpaqueBounds(float threshold = 0.02f) const;
  Image Cropped(int x, int y, int w, int h) const;

  // A solid-colour silhouette grown by `radius` pixels around the shape,
  // drawn under the picture: the sticker outline.
  Image WithOutline(float radius, Color color) const;

  // The shape blurred, tinted and offset: a soft drop shadow under the picture.
  Image WithShadow(float dx, float dy, float blur, Color color) const;

  // Multiplies every pixel by a colour (tints white art).
  void Tint(Color c);

  static Image FromSurface(SDL_Surface* surface);
  SDL_Surface* ToSurface() const;  // caller frees

  // Writes an 8-bit RGBA PNG; throws on failure.
  void SavePng(const std::filesystem::path& file) const;
  // Writes an opaque JPEG (alpha dropped); throws on failure. Decodes about
  // five times faster than the PNG of a full-screen illustration.
  void SaveJpeg(const std::filesystem::path& file, int quality) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<float> px_;
};

// A box blur of the alpha channel repeated three times (close to Gaussian).
std::vector<float> BlurAlpha(const std::vector<float>& alpha, int w, int h, float radius);

}  // namespace assetgen
