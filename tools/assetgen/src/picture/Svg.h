#pragma once
// Hand-written SVG art, rasterised by SDL_image. Art files may hold
// placeholders written {{name}} that a recipe fills in (colours, shapes).
#include <filesystem>
#include <map>
#include <string>

#include "picture/Image.h"

namespace assetgen {

using SvgVars = std::map<std::string, std::string>;

// Replaces every {{name}} by its value; a placeholder without a value is an
// error, so a typo in a recipe cannot silently draw the wrong thing.
std::string FillPlaceholders(const std::string& text, const SvgVars& vars);

// Rasterises SVG text to exactly w × h pixels (the drawing is fitted inside,
// keeping its aspect).
Image RenderSvg(const std::string& svg, int w, int h);

class SvgLibrary {
 public:
  explicit SvgLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // The art file `name` (without ".svg") with its placeholders filled.
  std::string Load(const std::string& name, const SvgVars& vars = {}) const;
  Image Render(const std::string& name, int w, int h, const SvgVars& vars = {}) const;
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace assetgen
