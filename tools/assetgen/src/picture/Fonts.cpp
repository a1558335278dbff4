/*
 * Renders emoji and text in white through SDL_ttf and crops the result to its visible part. Opened
 * fonts are cached by face and size and shared by all threads. The render functions and CloseFonts
 * take the one lock, while the helpers that touch the cache expect it to be held already.
 * CheckFonts only looks for the files, so it needs no lock.
 */
#include "picture/Fonts.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>

namespace assetgen {

namespace {

struct FontFile {
  const char* path;
  const char* package;
};

FontFile FileOf(FontFace face) {
  switch (face) {
    case FontFace::Emoji: return {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"};
    case FontFace::Rounded: return {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa"};
    case FontFace::Chinese: return {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei"};
  }
  // Reached only by a value outside the enum; the empty path then makes opening the font fail.
  return {"", ""};
}

// FreeType faces must not be used from two threads at once; font work is
// quick next to the rest of a picture, so one lock guards all of it.
std::mutex& FontLock() {
  static std::mutex m;
  return m;
}

std::map<std::pair<int, int>, TTF_Font*>& OpenFonts() {
  static std::map<std::pair<int, int>, TTF_Font*> fonts;
  return fonts;
}

// Call with FontLock held. The cache owns the returned font, so it is valid only until CloseFonts.
// A font that fails to open is not stored, so the next call tries again.
TTF_Font* Font(FontFace face, int size) {
  auto& fonts = OpenFonts();
  auto key = std::make_pair(static_cast<int>(face), size);
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  FontFile file = FileOf(face);
  TTF_Font* f = TTF_OpenFont(file.path, size);
  if (!f) throw std::runtime_error(std::string("font ") + file.path + " missing (install " + file.package + ")");
  fonts[key] = f;
  return f;
}

Image Cropped(const Image& img) {
  Rect b = img.OpaqueBounds(0.004f);
  // An image with nothing visible becomes an empty one, which RenderEmoji treats as an error and
  // RenderText passes on.
  if (b.w <= 0) return Image();
  return img.Cropped(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.w), static_cast<int>(b.h));
}

}  // namespace

// Must run before SDL_ttf is shut down, because closing a font needs the library. Clearing the map
// keeps later calls from finding closed fonts; they open new ones.
void CloseFonts() {
  std::lock_guard lock(FontLock());
  for (auto& [key, font] : OpenFonts()) TTF_CloseFont(font);
  OpenFonts().clear();
}

// Lets a missing font show up before any rendering, with the package to install. It stops at the
// first one missing.
void CheckFonts() {
  for (FontFace f : {FontFace::Emoji, FontFace::Rounded, FontFace::Chinese}) {
    FontFile file = FileOf(f);
    if (!std::filesystem::exists(file.path))
      throw std::runtime_error(std::string("font ") + file.path + " missing (install " + file.package + ")");
  }
}

Image RenderEmoji(const std::string& utf8) {
  std::lock_guard lock(FontLock());
  // Noto Color Emoji is a bitmap font with one strike of 109 pixels.
  SDL_Surface* s = TTF_RenderUTF8_Blended(Font(FontFace::Emoji, 109), utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) throw std::runtime_error("emoji " + utf8 + " does not render: " + TTF_GetError());
  Image img = Image::FromSurface(s);
  // The surface is freed before cropping, so the image must hold its own pixels by now.
  SDL_FreeSurface(s);
  Image out = Cropped(img);
  if (out.Empty()) throw std::runtime_error("emoji " + utf8 + " is blank in the font");
  return out;
}

Image RenderText(const std::string& utf8, FontFace face, int pixelSize) {
  // SDL_ttf reports text of zero width as an error, so empty text returns early, before a font is
  // opened.
  if (utf8.empty()) return Image();
  std::lock_guard lock(FontLock());
  SDL_Surface* s = TTF_RenderUTF8_Blended(Font(face, pixelSize), utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) throw std::runtime_error("text " + utf8 + " does not render: " + TTF_GetError());
  Image img = Image::FromSurface(s);
  SDL_FreeSurface(s);
  return Cropped(img);
}

}  // namespace assetgen
