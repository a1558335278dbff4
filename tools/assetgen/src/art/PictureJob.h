#pragma once
// One picture the generator makes: where it goes, how the catalogue lists
// it, and the recipe that draws it.
#include <functional>
#include <optional>
#include <string>

#include "picture/Image.h"

namespace assetgen {

struct PictureJob {
  std::string path;            // resources path without extension ("finger/3")
  std::optional<long> id;      // catalogue id, when the picture has one
  std::string desc;            // catalogue description
  bool mainCatalogue = false;  // listed in the main file (looked up by id) or the extends file
  std::function<Image()> draw;
  bool jpeg = false;  // an opaque picture written as JPEG (faster to decode) instead of PNG
};

}  // namespace assetgen
