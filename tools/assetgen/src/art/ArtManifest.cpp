/*
 * Parses the art manifest once, in the constructor, and keeps the whole document. Atlas
 * descriptions are copied out at once for AtlasJson to turn into atlas files, while Jobs,
 * FruitEmoji and NumberColor go back to the kept document at each call. Missing required keys
 * surface as exceptions from the JSON library's at().
 */
#include "art/ArtManifest.h"

#include <stdexcept>

#include "util/Files.h"

namespace assetgen {

using nlohmann::ordered_json;

ArtManifest::ArtManifest(const std::filesystem::path& file, LayerContext ctx) : ctx_(ctx) {
  doc_ = ordered_json::parse(ReadTextFile(file));
  for (const auto& a : doc_.at("atlases")) {
    AtlasInfo info;
    info.name = a.at("name").get<std::string>();
    info.id = a.at("id").get<long>();
    info.desc = a.value("desc", info.name);
    std::string folder = a.at("folder").get<std::string>();
    for (const auto& [spriteName, sprite] : a.at("sprites").items()) {
      // Jobs builds the same folder/name path for the sprite's picture; the two must stay equal,
      // or the atlas would name an image that is not drawn there.
      AtlasSprite s{spriteName, folder + "/" + spriteName, std::nullopt};
      if (sprite.contains("border")) {
        const auto& b = sprite.at("border");
        s.border = std::array<int, 4>{b[0].get<int>(), b[1].get<int>(), b[2].get<int>(), b[3].get<int>()};
      }
      info.sprites.push_back(std::move(s));
    }
    atlases_.push_back(std::move(info));
  }
}

std::vector<PictureJob> ArtManifest::Jobs() const {
  std::vector<PictureJob> jobs;
  auto job = [this](const ordered_json& desc) {
    const auto& size = desc.at("size");
    int w = size[0].get<int>(), h = size[1].get<int>();
    // The closure owns a copy of the layers, so a job can run after the manifest is gone. The
    // context is copied too, but whatever it points to must outlive the job.
    const ordered_json layers = desc.at("layers");
    LayerContext ctx = ctx_;
    return [layers, w, h, ctx] { return ComposeLayers(layers, w, h, ctx); };
  };
  for (const auto& a : doc_.at("atlases")) {
    std::string folder = a.at("folder").get<std::string>();
    for (const auto& [spriteName, sprite] : a.at("sprites").items()) {
      // Sprite jobs leave the id unset and stay PNG.
      PictureJob j;
      j.path = folder + "/" + spriteName;
      j.desc = a.at("name").get<std::string>() + " sprite " + spriteName;
      j.draw = job(sprite);
      jobs.push_back(std::move(j));
    }
  }
  for (const auto& t : doc_.at("textures")) {
    PictureJob j;
    j.path = t.at("path").get<std::string>();
    j.id = t.at("id").get<long>();
    j.desc = t.value("desc", j.path);
    const std::string format = t.value("format", "png");
    if (format != "png" && format != "jpg") throw std::runtime_error(j.path + ": format must be png or jpg");
    j.jpeg = format == "jpg";
    j.draw = job(t);
    jobs.push_back(std::move(j));
  }
  return jobs;
}

std::string ArtManifest::FruitEmoji(int fruitId) const {
  const auto& map = doc_.at("fruitEmoji");
  // JSON object keys are strings, so fruit 7 is looked up as "7".
  std::string key = std::to_string(fruitId);
  if (!map.contains(key)) throw std::runtime_error("art manifest has no emoji for fruit " + key);
  return map.at(key).get<std::string>();
}

std::string ArtManifest::NumberColor(int n) const {
  const auto& colors = doc_.at("numberColors");
  // Colours repeat in a cycle: with ten of them, 1 and 11 both take index 0. Adding the size
  // before the remainder lets 0 wrap to index 9 instead of going negative.
  return colors.at(static_cast<size_t>((n - 1 + static_cast<int>(colors.size())) % static_cast<int>(colors.size()))).get<std::string>();
}

std::string AtlasJson(const AtlasInfo& atlas) {
  ordered_json sprites = ordered_json::object();
  for (const auto& s : atlas.sprites) {
    ordered_json entry = {{"image", s.image}};
    if (s.border) entry["border"] = {(*s.border)[0], (*s.border)[1], (*s.border)[2], (*s.border)[3]};
    sprites[s.name] = entry;
  }
  ordered_json doc = {{"sprites", sprites}};
  // The false keeps non-ASCII names as UTF-8 instead of escaping them.
  return doc.dump(1, ' ', false) + "\n";
}

}  // namespace assetgen
