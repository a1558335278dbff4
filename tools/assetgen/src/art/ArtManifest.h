#pragma once
// The art manifest (art/art.json): the atlases with their sprites and the
// single textures, each described as layers (see picture/Layers.h).
#include <array>
#include <filesystem>
#include <optional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "art/PictureJob.h"
#include "picture/Layers.h"

namespace assetgen {

struct AtlasSprite {
  std::string name;
  std::string image;                   // resources path without extension
  std::optional<std::array<int, 4>> border;  // left, bottom, right, top
};

struct AtlasInfo {
  std::string name;  // also the atlas file's base name: <name>.atlas
  long id = 0;       // catalogue id; sprite ids are id * 1000 + sprite number
  std::string desc;
  std::vector<AtlasSprite> sprites;  // in manifest order
};

class ArtManifest {
 public:
  ArtManifest(const std::filesystem::path& file, LayerContext ctx);

  const std::vector<AtlasInfo>& Atlases() const { return atlases_; }
  // The jobs that draw every sprite and texture of the manifest.
  std::vector<PictureJob> Jobs() const;

  std::string FruitEmoji(int fruitId) const;  // throws when the manifest has none
  std::string NumberColor(int n) const;

 private:
  nlohmann::ordered_json doc_;
  LayerContext ctx_;
  std::vector<AtlasInfo> atlases_;
};

// The atlas file for `atlas` in the format the toolkit reads.
std::string AtlasJson(const AtlasInfo& atlas);

}  // namespace assetgen
