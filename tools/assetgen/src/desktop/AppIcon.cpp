/*
 * Draws the icon layers described in app_icon.json into one master image, then saves a scaled PNG
 * for each listed size in its own theme folder. Any standard exception on the way ends the run
 * with a message and a failure code.
 */
#include "desktop/AppIcon.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "picture/Fonts.h"
#include "picture/LibrariesOpen.h"
#include "picture/Layers.h"
#include "picture/Svg.h"
#include "util/Files.h"

namespace assetgen {

int MakeAppIcons(const std::filesystem::path& artDir, const std::filesystem::path& outDir, const std::string& name) {
  try {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    const LibrariesOpen librariesOpen;
    const auto desc = nlohmann::ordered_json::parse(ReadTextFile(artDir / "app_icon.json"));
    const int drawn = desc.at("size").get<int>();
    SvgLibrary svg(artDir);
    // Drawn once large and scaled down: small sizes stay sharp and alike.
    const Image master = ComposeLayers(desc.at("layers"), drawn, drawn, LayerContext{&svg, nullptr});
    for (const auto& size : desc.at("sizes")) {
      const int px = size.get<int>();
      // Only scaling down is allowed: with a drawn size of 256, a listed 512 is refused. Sizes are
      // checked one at a time, so icons saved before a bad entry stay on disk.
      if (px <= 0 || px > drawn) throw std::runtime_error("app_icon.json: size " + std::to_string(px) + " is out of range");
      const std::string folder = std::to_string(px) + "x" + std::to_string(px);
      master.Resized(px, px).SavePng(outDir / "hicolor" / folder / "apps" / (name + ".png"));
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: app icon: %s\n", e.what());
    return 1;
  }
}

}  // namespace assetgen
