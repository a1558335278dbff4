/*
 * Reads an SVG file as text, fills its placeholders and rasterises the result through SDL_image
 * into an Image. Filling comes before parsing, so a value can stand anywhere in the markup.
 */
#include "picture/Svg.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <stdexcept>

#include "util/Files.h"

namespace assetgen {

std::string FillPlaceholders(const std::string& text, const SvgVars& vars) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (true) {
    size_t open = text.find("{{", at);
    if (open == std::string::npos) break;
    size_t close = text.find("}}", open);
    if (close == std::string::npos) throw std::runtime_error("unclosed placeholder");
    // Copies the text before the placeholder, then its value: "a{{k}}b" with k = "x" becomes
    // "axb". The search goes on after the closing braces, so braces inside a value aren't
    // expanded.
    out.append(text, at, open - at);
    std::string key = text.substr(open + 2, close - open - 2);
    auto it = vars.find(key);
    if (it == vars.end()) throw std::runtime_error("no value for placeholder {{" + key + "}}");
    out += it->second;
    at = close + 2;
  }
  out.append(text, at, std::string::npos);
  return out;
}

Image RenderSvg(const std::string& svg, int w, int h) {
  // The stream reads the string's own memory, so `svg` must stay alive until it is closed.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) throw std::runtime_error(std::string("SVG does not render: ") + IMG_GetError());
  Image drawn = Image::FromSurface(s);
  SDL_FreeSurface(s);
  if (drawn.Width() == w && drawn.Height() == h) return drawn;
  // The drawing kept its aspect and came out smaller on one side; it is centred on a transparent
  // canvas of the requested size.
  Image out(w, h);
  out.Over(drawn, (w - drawn.Width()) / 2, (h - drawn.Height()) / 2);
  return out;
}

std::string SvgLibrary::Load(const std::string& name, const SvgVars& vars) const {
  try {
    return FillPlaceholders(ReadTextFile(folder_ / (name + ".svg")), vars);
  } catch (const std::exception& e) {
    throw std::runtime_error("art " + name + ".svg: " + e.what());
  }
}

Image SvgLibrary::Render(const std::string& name, int w, int h, const SvgVars& vars) const {
  return RenderSvg(Load(name, vars), w, h);
}

}  // namespace assetgen
