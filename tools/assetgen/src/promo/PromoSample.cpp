/*
 * Builds a sample folder from a fixed table: one JSON list describing the apps and one JPEG icon
 * for each. ListText turns the table into the list, while Icon draws an emoji on a coloured
 * rounded square and SaveJpeg flattens and writes it. The app id links the two, as it is both the
 * entry's "id" and the icon's file name. MakePromoSample starts the SDL libraries before any
 * drawing and turns exceptions into an exit code.
 */
#include "promo/PromoSample.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "picture/Fonts.h"
#include "picture/Image.h"

namespace assetgen {

namespace {

// One row of the table. The two listInt fields hold JSON arrays as text, which ListText pastes
// unchanged into a larger string, so they must be valid JSON.
struct SampleApp {
  int id;
  const char* emoji;
  const char* background;
  const char* cn;
  const char* en;
  const char* hant;
  int weight;
  int state;   // 0 none, 1 new, 2 hot
  int adIcon;
  const char* pos;        // listInt of the pages
  const char* filterApp;  // listInt of the apps that must not show it
};

// Weights are out of order on purpose, and app 2 (this app) is filtered from
// one entry, so the app's sorting and filtering show on the page.
const SampleApp kApps[] = {
    {101, "🐟", "#7cc6fe", "小鱼游游", "Little Fish", "小魚游游", 30, 1, 0, "[0,1,2]", "[]"},
    {102, "🎨", "#ffb3c6", "宝宝画画", "Baby Paint", "寶寶畫畫", 10, 2, 0, "[0,1]", "[]"},
    {103, "🚂", "#ffd670", "小火车", "Little Train", "小火車", 20, 0, 1, "[0,1,2]", "[]"},
    {104, "🦁", "#b8e986", "动物乐园", "Animal Park", "動物樂園", 50, 0, 0, "[1]", "[]"},
    {105, "🔤", "#c7b9ff", "字母歌", "ABC Song", "字母歌", 40, 1, 0, "[0,1,2]", "[]"},
    {106, "🧩", "#ffc09f", "拼拼图", "Puzzle Time", "拼拼圖", 60, 0, 0, "[0,1]", "[]"},
    {107, "🎵", "#9be7d8", "儿歌", "Nursery Songs", "兒歌", 70, 0, 0, "[0,1,2]", "[2]"},
};

// A rounded square of `c` with the emoji centred on it.
Image Icon(const SampleApp& app, int side) {
  Image icon(side, side);
  const Color c = ParseColor(app.background);
  const float r = side * 0.22f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Distance outside the rounded corner, for a soft one-pixel edge.
      const float dx = std::max({r - x - 0.5f, x + 0.5f - (side - r), 0.0f});
      const float dy = std::max({r - y - 0.5f, y + 0.5f - (side - r), 0.0f});
      const float a = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
      float* p = icon.At(x, y);
      // Multiplied by the coverage, because Image stores premultiplied colour.
      p[0] = c.r * a, p[1] = c.g * a, p[2] = c.b * a, p[3] = a;
    }
  // At side 256 the margin is about 41 pixels, leaving a box of about 174 for the emoji.
  const float inset = side * 0.16f;
  icon.OverFitted(RenderEmoji(app.emoji), {inset, inset, side - 2 * inset, side - 2 * inset});
  return icon;
}

void SaveJpeg(const Image& image, const std::filesystem::path& file) {
  // JPEG has no alpha: flatten on the cream of the app's cards.
  Image flat(image.Width(), image.Height());
  flat.Fill(ParseColor("#fff8ec"));
  flat.Over(image, 0, 0);
  SDL_Surface* rgba = flat.ToSurface();
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(rgba);
  // A failed conversion counts as a failed write, so both end in the one throw below, after the
  // surface is released; SDL_FreeSurface accepts null.
  const int rc = rgb ? IMG_SaveJPG(rgb, file.string().c_str(), 88) : -1;
  SDL_FreeSurface(rgb);
  if (rc != 0) throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
}

std::string ListText() {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const SampleApp& app : kApps) {
    const std::string id = std::to_string(app.id);
    // "filterApp" and "pos" are strings that contain JSON, not nested objects: a reader has to
    // parse {"listInt":[2]} a second time. The ordered type keeps the keys in the order written
    // here.
    list.push_back({{"id", app.id},
                    {"web", "https://acorn-playroom.example.com/apps/" + id},
                    {"cn", app.cn},
                    {"web_and", "https://play.google.com/store/apps/details?id=org.acornplayroom.app" + id},
                    {"en", app.en},
                    {"hant", app.hant},
                    {"weight", app.weight},
                    {"filterApp", std::string("{\"listInt\":") + app.filterApp + "}"},
                    {"state", app.state},
                    {"andID", "org.acornplayroom.app" + id},
                    {"adIcon", app.adIcon},
                    {"pos", std::string("{\"listInt\":") + app.pos + "}"}});
  }
  return nlohmann::ordered_json{{"list", list}}.dump(1) + "\n";
}

}  // namespace

int MakePromoSample(const std::filesystem::path& outDir) {
  try {
    // Runs before anything is created, so a missing font leaves no half-made folder.
    CheckFonts();
    if (SDL_Init(0) != 0) throw std::runtime_error(SDL_GetError());
    // IMG_Init returns the set of formats it has ready, so the JPEG bit is tested instead of
    // comparing with zero.
    if ((IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) == 0) throw std::runtime_error(IMG_GetError());
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    std::filesystem::create_directories(outDir / "table/Android/Google");
    std::filesystem::create_directories(outDir / "InterpolateIcon");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    // Binary mode keeps plain "\n" line ends on every platform.
    std::ofstream(outDir / "table/Android/Google/InterpolateNew.txt", std::ios::binary) << ListText();
    for (const SampleApp& app : kApps)
      SaveJpeg(Icon(app, 256), outDir / "InterpolateIcon" / (std::to_string(app.id) + ".jpg"));
    // Fonts must be closed while SDL_ttf is still running, and SDL itself goes last, after the
    // libraries built on it.
    CloseFonts();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: promo sample: %s\n", e.what());
    return 1;
  }
}

}  // namespace assetgen
