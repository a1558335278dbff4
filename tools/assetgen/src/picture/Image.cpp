/*
 * Loads, draws, filters and saves pictures whose pixels are premultiplied floats, going back to
 * straight 8-bit colour only in ToSurface. Fill, Over, OverFitted and Tint change the picture in
 * place, while Resized, Cropped, WithOutline and WithShadow return a new one. The outline and the
 * shadow are built at the picture's own size and the original is laid on top with Over, so the
 * empty margin they spread into has to exist beforehand. Both savers write a temporary file beside
 * the target, read it back and pass the bytes to WriteFileIfChanged.
 */
#include "picture/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "util/Files.h"

namespace assetgen {

Color ParseColor(const std::string& hex) {
  if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') throw std::runtime_error("bad colour " + hex);
  // Digits are read in pairs and divided by 255: "#ff8000" gives 1, 128 / 255 = 0.502 and 0, with
  // alpha 1 because the string has no fourth pair.
  auto byte = [&](size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.f; };
  Color c{byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 1.f};
  return c;
}

// Negative sizes become 0, which makes an empty picture; otherwise all pixels start transparent.
// px_ is sized from w_ and h_, so those two must stay declared before it in the class.
Image::Image(int w, int h) : w_(std::max(0, w)), h_(std::max(0, h)), px_(static_cast<size_t>(w_) * h_ * 4, 0.f) {}

void Image::Fill(Color c) {
  for (size_t i = 0; i < px_.size(); i += 4) {
    // Color is straight, so its channels are multiplied by alpha on the way into the premultiplied
    // store.
    px_[i] = c.r * c.a;
    px_[i + 1] = c.g * c.a;
    px_[i + 2] = c.b * c.a;
    px_[i + 3] = c.a;
  }
}

// Source-over blending; parts of `src` that fall outside this picture are skipped, so negative or
// too large offsets are fine.
void Image::Over(const Image& src, int ox, int oy, float opacity) {
  for (int y = 0; y < src.h_; ++y) {
    int ty = y + oy;
    if (ty < 0 || ty >= h_) continue;
    for (int x = 0; x < src.w_; ++x) {
      int tx = x + ox;
      if (tx < 0 || tx >= w_) continue;
      const float* s = src.At(x, y);
      float* d = At(tx, ty);
      float sa = s[3] * opacity;
      if (sa <= 0.f) continue;
      float k = 1.f - sa;
      // The source colour already contains its alpha and needs only the opacity. White at alpha
      // 0.5 is stored as 0.5; over opaque black it gives 0.5 + 0 * 0.5 = 0.5 with alpha 0.5 + 1 *
      // 0.5 = 1.
      for (int c = 0; c < 3; ++c) d[c] = s[c] * opacity + d[c] * k;
      d[3] = sa + d[3] * k;
    }
  }
}

namespace {

double Lanczos(double x) {
  constexpr double a = 3.0;
  x = std::fabs(x);
  // At zero the formula is 0 / 0, while its limit is 1.
  if (x < 1e-8) return 1.0;
  if (x >= a) return 0.0;
  double px = std::numbers::pi * x;
  return a * std::sin(px) * std::sin(px / a) / (px * px);
}

// The source pixels that feed one target pixel: weights[k] belongs to source index first + k.
// `first` can be negative and the last index can pass the end, so the reader has to clamp.
struct Tap {
  int first;
  std::vector<float> weights;
};

std::vector<Tap> Taps(int srcLen, int dstLen) {
  std::vector<Tap> taps(static_cast<size_t>(dstLen));
  double scale = static_cast<double>(srcLen) / dstLen;
  // Shrinking widens the filter so that no source pixel is skipped; enlarging keeps it at 3. From
  // 100 to 50 pixels the scale is 2 and the support 6, so target 0 has its centre at 0.5 and takes
  // indices -6 to 7.
  double support = 3.0 * std::max(1.0, scale);
  double filterScale = std::max(1.0, scale);
  for (int i = 0; i < dstLen; ++i) {
    double center = (i + 0.5) * scale - 0.5;
    int first = static_cast<int>(std::floor(center - support));
    int last = static_cast<int>(std::ceil(center + support));
    Tap t;
    t.first = first;
    double sum = 0;
    for (int j = first; j <= last; ++j) {
      double w = Lanczos((j - center) / filterScale);
      t.weights.push_back(static_cast<float>(w));
      sum += w;
    }
    // The sampled weights don't add up to exactly 1; dividing by their sum keeps a flat area at
    // its own value.
    for (float& w : t.weights) w = static_cast<float>(w / sum);
    taps[static_cast<size_t>(i)] = std::move(t);
  }
  return taps;
}

}  // namespace

Image Image::Resized(int w, int h) const {
  // Must come before Taps, which divides by the target length, and before the clamps, which need
  // at least one source pixel.
  if (w <= 0 || h <= 0 || Empty()) return Image(std::max(0, w), std::max(0, h));
  // Horizontal pass, then vertical; edges clamp to the border pixel.
  auto tx = Taps(w_, w);
  // Already at the new width but still at the old height, since rows are only combined in the
  // second pass.
  Image mid(w, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w; ++x) {
      const Tap& t = tx[static_cast<size_t>(x)];
      float acc[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < t.weights.size(); ++k) {
        int sx = std::clamp(t.first + static_cast<int>(k), 0, w_ - 1);
        const float* s = At(sx, y);
        for (int c = 0; c < 4; ++c) acc[c] += s[c] * t.weights[k];
      }
      // Stored unclamped: an overshoot here may still be evened out by the vertical pass, which
      // does the clamping.
      float* d = mid.At(x, y);
      for (int c = 0; c < 4; ++c) d[c] = acc[c];
    }
  auto ty = Taps(h_, h);
  Image out(w, h);
  for (int y = 0; y < h; ++y) {
    const Tap& t = ty[static_cast<size_t>(y)];
    for (int x = 0; x < w; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < t.weights.size(); ++k) {
        int sy = std::clamp(t.first + static_cast<int>(k), 0, h_ - 1);
        const float* s = mid.At(x, sy);
        for (int c = 0; c < 4; ++c) acc[c] += s[c] * t.weights[k];
      }
      float* d = out.At(x, y);
      // Lanczos lobes can overshoot: keep alpha in range and colour within it.
      d[3] = std::clamp(acc[3], 0.f, 1.f);
      for (int c = 0; c < 3; ++c) d[c] = std::clamp(acc[c], 0.f, d[3]);
    }
  }
  return out;
}

void Image::OverFitted(const Image& src, Rect box, float opacity) {
  if (src.Empty() || box.w <= 0 || box.h <= 0) return;
  // The tighter side decides. A 200 × 100 picture in a 100 × 100 box gets min(0.5, 1) = 0.5, so it
  // becomes 100 × 50 and sits 25 pixels down. Small pictures are enlarged the same way.
  float scale = std::min(box.w / src.w_, box.h / src.h_);
  int w = std::max(1, static_cast<int>(std::lround(src.w_ * scale)));
  int h = std::max(1, static_cast<int>(std::lround(src.h_ * scale)));
  Image scaled = (w == src.w_ && h == src.h_) ? src : src.Resized(w, h);
  int x = static_cast<int>(std::lround(box.x + (box.w - w) / 2));
  int y = static_cast<int>(std::lround(box.y + (box.h - h) / 2));
  Over(scaled, x, y, opacity);
}

Rect Image::OpaqueBounds(float threshold) const {
  // The limits start inside out, so the first pixel found sets all four; maxX still at -1
  // afterwards means that none passed the threshold.
  int minX = w_, minY = h_, maxX = -1, maxY = -1;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (At(x, y)[3] > threshold) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  if (maxX < 0) return {0, 0, 0, 0};
  // Both limits are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
  return {static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
          static_cast<float>(maxY - minY + 1)};
}

Image Image::Cropped(int x0, int y0, int w, int h) const {
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sx = x + x0, sy = y + y0;
      // Pixels outside the source stay transparent, so a rectangle reaching past the edge pads the
      // result instead of failing.
      if (sx < 0 || sy < 0 || sx >= w_ || sy >= h_) continue;
      std::copy_n(At(sx, sy), 4, out.At(x, y));
    }
  return out;
}

std::vector<float> BlurAlpha(const std::vector<float>& alpha, int w, int h, float radius) {
  // Three box passes spread further than one, so each uses a smaller half-width: radius 17 gives
  // 10, a window of 21 pixels. The minimum of 1 means that even radius 0 softens slightly.
  int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
  std::vector<float> a = alpha, tmp(alpha.size());
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      float sum = 0;
      // The first window is summed in full, with the border pixel repeated beyond the edge. After
      // that each step adds the entering pixel and subtracts the leaving one, so the cost doesn't
      // grow with r. Both indices must clamp as this loop does, or the sum drifts.
      for (int x = -r; x <= r; ++x) sum += a[static_cast<size_t>(y) * w + std::clamp(x, 0, w - 1)];
      for (int x = 0; x < w; ++x) {
        tmp[static_cast<size_t>(y) * w + x] = sum / (2 * r + 1);
        int add = std::clamp(x + r + 1, 0, w - 1), sub = std::clamp(x - r, 0, w - 1);
        sum += a[static_cast<size_t>(y) * w + add] - a[static_cast<size_t>(y) * w + sub];
      }
    }
    for (int x = 0; x < w; ++x) {
      float sum = 0;
      for (int y = -r; y <= r; ++y) sum += tmp[static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + x];
      for (int y = 0; y < h; ++y) {
        // Columns are read from tmp and written back to `a`, which makes the result the input of
        // the next pass.
        a[static_cast<size_t>(y) * w + x] = sum / (2 * r + 1);
        int add = std::clamp(y + r + 1, 0, h - 1), sub = std::clamp(y - r, 0, h - 1);
        sum += tmp[static_cast<size_t>(add) * w + x] - tmp[static_cast<size_t>(sub) * w + x];
      }
    }
  }
  return a;
}

Image Image::WithOutline(float radius, Color color) const {
  // Grow the shape with a distance test over a disc of offsets; the edge of
  // the disc is blended for a smooth, round outline.
  Image halo(w_, h_);
  const int r = static_cast<int>(std::ceil(radius));
  std::vector<std::pair<int, int>> offsets;
  std::vector<float> weights;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) {
      float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      // Full weight inside the disc and a one-pixel ramp at its rim: with radius 2, distance 1
      // gives 1, distance 2 gives 0.5 and distance 2.24 about 0.26.
      float wgt = std::clamp(radius + 0.5f - d, 0.f, 1.f);
      if (wgt > 0) {
        offsets.emplace_back(dx, dy);
        weights.push_back(wgt);
      }
    }
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float a = 0;
      // Takes the strongest weighted alpha within reach and stops at 1, which nothing can exceed.
      for (size_t k = 0; k < offsets.size() && a < 1.f; ++k) {
        int sx = x + offsets[k].first, sy = y + offsets[k].second;
        if (sx < 0 || sy < 0 || sx >= w_ || sy >= h_) continue;
        a = std::max(a, At(sx, sy)[3] * weights[k]);
      }
      float* d = halo.At(x, y);
      float aa = std::min(1.f, a * 1.4f) * color.a;  // firm up the soft rim
      d[0] = color.r * aa;
      d[1] = color.g * aa;
      d[2] = color.b * aa;
      d[3] = aa;
    }
  halo.Over(*this, 0, 0);
  return halo;
}

Image Image::WithShadow(float dx, float dy, float blur, Color color) const {
  std::vector<float> alpha(static_cast<size_t>(w_) * h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      // Looks backwards: the shadow at x comes from the shape at x - dx, so a positive offset
      // moves it right and down. Offsets are rounded to whole pixels.
      int sx = x - static_cast<int>(std::lround(dx)), sy = y - static_cast<int>(std::lround(dy));
      alpha[static_cast<size_t>(y) * w_ + x] =
          (sx >= 0 && sy >= 0 && sx < w_ && sy < h_) ? At(sx, sy)[3] : 0.f;
    }
  alpha = BlurAlpha(alpha, w_, h_, blur);
  Image out(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float a = alpha[static_cast<size_t>(y) * w_ + x] * color.a;
      float* d = out.At(x, y);
      d[0] = color.r * a;
      d[1] = color.g * a;
      d[2] = color.b * a;
      d[3] = a;
    }
  out.Over(*this, 0, 0);
  return out;
}

void Image::Tint(Color c) {
  for (size_t i = 0; i < px_.size(); i += 4) {
    // Colour is scaled by both the tint's channel and its alpha, to stay premultiplied: white at
    // alpha 0.5 tinted with red 0.2 and alpha 1 goes from 0.5 to 0.1.
    px_[i] *= c.r;
    px_[i + 1] *= c.g;
    px_[i + 2] *= c.b;
    for (int k = 0; k < 4; ++k) px_[i + k] *= c.a;
  }
}

Image Image::FromSurface(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error("no surface");
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the indexing below
  // relies on. The caller still owns `surface`; only this converted copy is freed here.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) throw std::runtime_error(SDL_GetError());
  Image img(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are found through the pitch, as SDL may pad them beyond 4 bytes per pixel.
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      float a = row[x * 4 + 3] / 255.f;
      float* d = img.At(x, y);
      for (int c = 0; c < 3; ++c) d[c] = row[x * 4 + c] / 255.f * a;
      d[3] = a;
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

SDL_Surface* Image::ToSurface() const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error(SDL_GetError());
  SDL_LockSurface(s);
  for (int y = 0; y < h_; ++y) {
    uint8_t* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < w_; ++x) {
      const float* p = At(x, y);
      float a = std::clamp(p[3], 0.f, 1.f);
      for (int c = 0; c < 3; ++c) {
        // Undoes the premultiplication: 0.1 at alpha 0.5 becomes 0.2. Where alpha is practically
        // zero the colour is set to 0 to avoid the division.
        float straight = a > 1e-6f ? p[c] / a : 0.f;
        row[x * 4 + c] = static_cast<uint8_t>(std::lround(std::clamp(straight, 0.f, 1.f) * 255.f));
      }
      row[x * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255.f));
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

void Image::SavePng(const std::filesystem::path& file) const {
  namespace fs = std::filesystem;
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  SDL_Surface* s = ToSurface();
  fs::path tmp = file;
  tmp += ".part.png";
  int rc = IMG_SavePNG(s, tmp.string().c_str());
  // Freed before the result is tested, so the throw doesn't leak it.
  SDL_FreeSurface(s);
  if (rc != 0) throw std::runtime_error("cannot write PNG " + file.string() + ": " + IMG_GetError());
  // Keep an unchanged file untouched, so its timestamp stays.
  auto bytes = ReadBinaryFile(tmp);
  fs::remove(tmp);
  WriteFileIfChanged(file, bytes);
}

void Image::SaveJpeg(const std::filesystem::path& file, int quality) const {
  namespace fs = std::filesystem;
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  SDL_Surface* rgba = ToSurface();
  // Dropping alpha keeps the straight colour: red at alpha 0.5 comes out as full red, and fully
  // transparent pixels as black. Flatten onto a background first where blending is wanted.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(rgba);
  if (!rgb) throw std::runtime_error("cannot convert " + file.string() + " for JPEG: " + SDL_GetError());
  fs::path tmp = file;
  tmp += ".part.jpg";
  int rc = IMG_SaveJPG(rgb, tmp.string().c_str(), quality);
  SDL_FreeSurface(rgb);
  if (rc != 0) throw std::runtime_error("cannot write JPEG " + file.string() + ": " + IMG_GetError());
  auto bytes = ReadBinaryFile(tmp);
  fs::remove(tmp);
  WriteFileIfChanged(file, bytes);
}

}  // namespace assetgen
