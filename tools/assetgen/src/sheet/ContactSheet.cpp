/*
 * Draws the PNG pictures of a root folder as cells of one large labelled sheet. Collect gathers
 * them in three passes that share one set of seen paths: catalogue entries, then sprites of the
 * atlases directly in the root, then the PNG files still left over. A path therefore gets a single
 * cell, labelled by the first pass that names it. MakeContactSheet sizes the sheet from that list
 * and paints a checkerboard, the picture and two labels per item. Exceptions end the run with exit
 * code 1, while a picture that does not load only gets a red note in its cell.
 */
#include "sheet/ContactSheet.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "picture/Fonts.h"
#include "picture/Image.h"
#include "util/Files.h"

namespace assetgen {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// One cell of the sheet. Loading and duplicate checks go by png; id and name are only label text.
struct Item {
  std::string id;    // catalogue id, sprite-asset id or "-"
  std::string name;  // path or atlas/sprite
  std::string png;   // file relative to the root
};

// Guards std::stol in Collect: a sign, a space, a letter or an empty name all fail.
bool IsNumber(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

std::vector<Item> Collect(const fs::path& root) {
  std::vector<Item> items;
  std::set<std::string> seen;
  std::map<std::string, std::string> atlasIds;  // atlas file -> catalogue id
  for (const char* file : {kCatalogueMain, kCatalogueExtends}) {
    // A missing catalogue is skipped, but malformed JSON or an entry without "path" throws and
    // ends the whole sheet.
    if (!fs::exists(root / file)) continue;
    ordered_json doc = ordered_json::parse(ReadTextFile(root / file));
    for (const auto& [category, entries] : doc.items())
      for (const auto& [id, e] : entries.items()) {
        if (id == "name") continue;
        std::string path = e.at("path").get<std::string>();
        // The 10 is the length of "Resources/", so "Assets/Resources/ui/a.png" becomes "ui/a.png".
        std::string rel = path.substr(path.find("Resources/") + 10);
        // The atlas pass looks these up by bare file name, so only an atlas directly below
        // Resources/ can match.
        if (rel.ends_with(".atlas")) atlasIds[rel] = id;
        if (!rel.ends_with(".png") || seen.count(rel)) continue;
        seen.insert(rel);
        items.push_back({id, rel.substr(0, rel.size() - 4), rel});
      }
  }
  std::vector<fs::path> atlases;
  for (const auto& f : fs::directory_iterator(root))
    if (f.path().extension() == ".atlas") atlases.push_back(f.path());
  // Directory order is unspecified. Sorting keeps the sheet the same between runs and settles
  // which atlas claims an image that two of them name.
  std::sort(atlases.begin(), atlases.end());
  for (const auto& a : atlases) {
    std::string file = a.filename().string();
    std::string atlasName = a.stem().string();
    ordered_json doc = ordered_json::parse(ReadTextFile(a));
    for (const auto& [sprite, s] : doc.at("sprites").items()) {
      if (!s.contains("image")) continue;
      std::string rel = s.at("image").get<std::string>() + ".png";
      if (seen.count(rel)) continue;
      seen.insert(rel);
      std::string id = "-";
      // With atlas id 12, sprite "7" becomes 12007. A sprite with a textual name, or one in an
      // uncatalogued atlas, keeps "-".
      if (atlasIds.count(file) && IsNumber(sprite)) id = std::to_string(std::stol(atlasIds[file]) * 1000 + std::stol(sprite));
      items.push_back({id, atlasName + ":" + sprite, rel});
    }
  }
  std::vector<std::string> rest;
  for (const auto& f : fs::recursive_directory_iterator(root))
    if (f.is_regular_file() && f.path().extension() == ".png") {
      // Forward slashes on every platform, so that the path compares equal to those already in
      // seen.
      std::string rel = fs::relative(f.path(), root).generic_string();
      if (!seen.count(rel)) rest.push_back(rel);
    }
  std::sort(rest.begin(), rest.end());
  for (const auto& r : rest) items.push_back({"-", r.substr(0, r.size() - 4), r});
  return items;
}

Image Label(const std::string& text, Color c, int px) {
  Image t = RenderText(text, FontFace::Rounded, px);
  t.Tint(c);
  return t;
}

// Labels only ever shrink to fit, so a short one keeps its shape.
void FitLabel(Image& sheet, const Image& label, Rect box) {
  // Centres the label: one 100 wide in a box of 208 starts 54 pixels in.
  if (label.Width() <= box.w && label.Height() <= box.h) {
    sheet.Over(label, static_cast<int>(box.x + (box.w - label.Width()) / 2), static_cast<int>(box.y + (box.h - label.Height()) / 2));
    return;
  }
  sheet.OverFitted(label, box);
}

}  // namespace

int MakeContactSheet(const fs::path& root, const fs::path& outPng) {
  try {
    // SDL_Init(0) starts no subsystem, so no display is needed.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    auto items = Collect(root);
    const int cols = 12, cellW = 220, picH = 180, cellH = picH + 52, margin = 20;
    // Rounds up: 25 items give (25 + 11) / 12 = 3 rows. No items give 0 rows, which leaves just
    // the margins and the title strip of 60.
    int rows = static_cast<int>((items.size() + cols - 1) / cols);
    Image sheet(margin * 2 + cols * cellW, margin * 2 + rows * cellH + 60);
    sheet.Fill(Color{0.96f, 0.96f, 0.98f, 1});
    sheet.Over(Label(std::to_string(items.size()) + " pictures in " + root.generic_string(), Color{0.2f, 0.2f, 0.3f, 1}, 28),
               margin, margin);
    for (size_t i = 0; i < items.size(); ++i) {
      // Item 13 lands in column 1 of row 1: cx = 20 + 220 = 240 and cy = 20 + 60 + 232 = 312.
      int cx = margin + static_cast<int>(i % cols) * cellW;
      int cy = margin + 60 + static_cast<int>(i / cols) * cellH;
      // A checkerboard shows which parts of a picture are transparent.
      Image board(cellW - 12, picH);
      for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x) {
          // Squares of 12 pixels: at (13, 5) the sum is 1 + 0, which is odd, so the pixel takes
          // the darker grey.
          float v = ((x / 12 + y / 12) % 2) ? 0.86f : 0.94f;
          float* p = board.At(x, y);
          p[0] = p[1] = p[2] = v;
          p[3] = 1;
        }
      sheet.Over(board, cx + 6, cy);
      // The surface is owned here and must be freed. Null means a missing or undecodable file,
      // whose cell stays in the grid and in the count.
      SDL_Surface* s = IMG_Load((root / items[i].png).string().c_str());
      if (s) {
        Image pic = Image::FromSurface(s);
        SDL_FreeSurface(s);
        // This box leaves 4 pixels of checkerboard on each side.
        sheet.OverFitted(pic, Rect{static_cast<float>(cx + 10), static_cast<float>(cy + 4),
                                   static_cast<float>(cellW - 20), static_cast<float>(picH - 8)});
      } else {
        sheet.Over(Label("DOES NOT LOAD", Color{0.8f, 0.1f, 0.1f, 1}, 20), cx + 20, cy + 80);
      }
      // The id takes cy + 184 to 204 and the name cy + 206 to 224, inside the cell height of 232.
      FitLabel(sheet, Label(items[i].id, Color{0.1f, 0.2f, 0.5f, 1}, 20),
                       Rect{static_cast<float>(cx + 6), static_cast<float>(cy + picH + 4), static_cast<float>(cellW - 12), 20});
      FitLabel(sheet, Label(items[i].name, Color{0.3f, 0.3f, 0.3f, 1}, 16),
                       Rect{static_cast<float>(cx + 6), static_cast<float>(cy + picH + 26), static_cast<float>(cellW - 12), 18});
    }
    sheet.SavePng(outPng);
    std::printf("contact sheet: %zu pictures -> %s\n", items.size(), outPng.string().c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contact sheet: %s\n", e.what());
    return 1;
  }
}

}  // namespace assetgen
