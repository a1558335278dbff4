/*
 * Builds drawing jobs for fruit stickers, number tiles, finger-counting hands and link-the-dots
 * pictures. Each function reads its table or counts through its range straight away, but rendering
 * waits inside the job's closure until draw is called. Closures hold copies of their small values
 * and a bare pointer to the SvgLibrary, so that library must outlive the jobs. Shapes that depend
 * on a count or on model points are written as SVG text and either rendered directly or passed as
 * variables to a library template.
 */
#include "art/Families.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "picture/Layers.h"

namespace assetgen {

using nlohmann::ordered_json;

namespace {

// The buffer fits exactly: a hash, six digits and the terminator. Channels are clamped before
// scaling so that none can need a third digit; 0.5 becomes 127.5, rounds to 128 and prints as 80.
// Alpha is dropped.
std::string Hex(Color c) {
  char buf[8];
  auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b));
  return buf;
}

// Linear blend per channel: t = 0 gives a, t = 1 gives b. The result is opaque whatever the
// inputs' alpha.
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Six significant digits without trailing zeros keep the SVG text short: 202.0 prints as 202.
std::string Num(double v) {
  std::ostringstream s;
  s.precision(6);
  s << v;
  return s.str();
}

Image StickerOf(const std::string& emoji, int size) {
  // The emoji is scaled to the box first and outlined at that size, so the
  // white edge is equally thick on the small and the large picture.
  ordered_json layers = ordered_json::array();
  // Margin, outline and shadow are all fractions of the size, so the two pictures look alike: at
  // 192 they are 11.52, 4.8 and 3, at 384 exactly double.
  float margin = size * 0.06f;
  layers.push_back({{"emoji", emoji},
                    {"box", {margin, margin, size - 2 * margin, size - 2 * margin}},
                    {"outline", size / 40.f},
                    {"outlineColor", "#ffffff"},
                    {"shadow", size / 64.f}});
  return ComposeLayers(layers, size, size, LayerContext{});
}

}  // namespace

std::vector<PictureJob> FruitPictureJobs(const ordered_json& fruitTable, const ArtManifest& art) {
  std::vector<PictureJob> jobs;
  for (const auto& [key, row] : fruitTable.items()) {
    int id = row.at("int_id").get<int>();
    long pic = row.at("int_pic").get<long>();
    std::string name = row.value("str_desc_cn", key);
    // Throws while the jobs are being built, before anything is drawn, if the manifest lacks this
    // fruit.
    std::string emoji = art.FruitEmoji(id);
    jobs.push_back({"Texture/fruit/small/" + std::to_string(id), pic, name + "（小图）", true,
                    [emoji] { return StickerOf(emoji, 192); }});
    // The offset equals the distance between kSmallPictureBase and kLargePictureBase, so a small
    // picture 30100007 pairs with a large one 30200007.
    jobs.push_back({"Texture/fruit/large/" + std::to_string(id), pic + 100000, name + "（大图）", true,
                    [emoji] { return StickerOf(emoji, 384); }});
  }
  return jobs;
}

std::vector<PictureJob> NumberPictureJobs(const ArtManifest& art, const SvgLibrary& svg) {
  std::vector<PictureJob> jobs;
  for (int n = 1; n <= 10; ++n) {
    Color base = ParseColor(art.NumberColor(n));
    // The manifest colour itself is the dark shade; the light one goes 45% of the way to white,
    // and the edge keeps 60% of each channel.
    SvgVars vars = {{"light", Hex(Mix(base, Color{1, 1, 1, 1}, 0.45f))},
                    {"dark", Hex(base)},
                    {"edge", Hex(Mix(base, Color{0, 0, 0, 1}, 0.4f))}};
    const SvgLibrary* lib = &svg;
    jobs.push_back({"number/" + std::to_string(n), 30300000 + n, "数字" + std::to_string(n), false, [n, vars, lib] {
      const int size = 256;
      Image img = lib->Render("svg/tile", size, size, vars);
      // Numeral in the upper part, a row (or two) of counting dots below it.
      ordered_json numeral = ordered_json::array();
      numeral.push_back({{"text", std::to_string(n)}, {"color", "#ffffff"}, {"box", {30, 14, 196, 148}},
                         {"outline", 8}, {"outlineColor", vars.at("edge")}, {"shadow", 3}});
      img.Over(ComposeLayers(numeral, size, size, LayerContext{lib, nullptr}), 0, 0);
      std::string dots = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">";
      int rows = n > 5 ? 2 : 1;
      for (int r = 0; r < rows; ++r) {
        // Up to five dots fit in one row; beyond that the first row is filled with five and the
        // rest go below. For 7 the rows hold 5 and 2, at y 190 and 218.
        int inRow = rows == 1 ? n : (r == 0 ? 5 : n - 5);
        double y = rows == 1 ? 202 : 190 + r * 28;
        // Centres the row on x = 128 with dots 34 apart, hence half a gap, 17, per extra dot. Five
        // dots start at 128 - 68 = 60 and end at 196.
        double x0 = 128 - (inRow - 1) * 17.0;
        for (int k = 0; k < inRow; ++k)
          dots += "<circle cx=\"" + Num(x0 + 34 * k) + "\" cy=\"" + Num(y) + "\" r=\"11\" fill=\"#ffffff\" stroke=\"" +
                  vars.at("edge") + "\" stroke-width=\"3\"/>";
      }
      dots += "</svg>";
      img.Over(RenderSvg(dots, size, size), 0, 0);
      return img;
    }});
  }
  return jobs;
}

namespace {

// Fingers are laid out upright and then rotated about (cx, kPalmLine), so length and angle can be
// changed independently. A negative angle leans to the left.
struct FingerShape {
  const char* name;
  double cx;     // centre of the finger's base
  double angle;  // degrees, clockwise
  double length; // raised length above the palm line
};

// Index, middle, ring, little finger; the thumb is drawn apart.
const FingerShape kFingers[] = {
    {"index", 84, -10, 96}, {"middle", 117, -3, 108}, {"ring", 150, 4, 98}, {"little", 182, 12, 78}};
constexpr double kPalmLine = 146;  // y of the fingers' rotation centre
// The spread thumb stays clear of the picture's left edge.
constexpr double kThumbX = 76, kThumbY = 186, kThumbAngle = -45, kThumbLength = 84;

// Sorts the hand's parts into three SVG fragments, which the svg/hand template receives as
// separate variables. Fingers are raised in table order, and the thumb only from a count of five,
// so 1 raises the index finger and 4 raises all but the thumb.
std::string HandSvg(const SvgLibrary& svg, int count) {
  std::string shapes, nails, folded;
  for (int f = 0; f < 4; ++f) {
    const auto& s = kFingers[f];
    std::string rot = " transform=\"rotate(" + Num(s.angle) + " " + Num(s.cx) + " " + Num(kPalmLine) + ")\"";
    if (f < count) {
      // SVG y grows downwards, so a longer finger has a smaller top: the index finger starts at
      // 146 - 96 = 50. Its rectangle is 40 longer than the finger, which carries the rounded lower
      // end to y = 186, inside the palm.
      double top = kPalmLine - s.length;
      shapes += "<rect x=\"" + Num(s.cx - 17) + "\" y=\"" + Num(top) + "\" width=\"34\" height=\"" +
                Num(s.length + 40) + "\" rx=\"17\"" + rot + "/>";
      nails += "<ellipse cx=\"" + Num(s.cx) + "\" cy=\"" + Num(top + 15) +
               "\" rx=\"9\" ry=\"7\" fill=\"#fff3e6\" fill-opacity=\"0.9\"" + rot + "/>";
    } else {
      // A folded finger is curled over the top of the palm: only its
      // knuckle shows.
      folded += "<rect x=\"" + Num(s.cx - 15) + "\" y=\"" + Num(kPalmLine - 40) +
                "\" width=\"30\" height=\"40\" rx=\"15\"/>";
    }
  }
  // The thumb turns about its own base point, not the palm line; its nail uses the same rotation
  // so that it stays on the tip.
  std::string thumbRot = " transform=\"rotate(" + Num(kThumbAngle) + " " + Num(kThumbX) + " " + Num(kThumbY) + ")\"";
  if (count >= 5) {
    shapes += "<rect x=\"" + Num(kThumbX - 18) + "\" y=\"" + Num(kThumbY - kThumbLength) +
              "\" width=\"36\" height=\"" + Num(kThumbLength + 20) + "\" rx=\"18\"" + thumbRot + "/>";
    nails += "<ellipse cx=\"" + Num(kThumbX) + "\" cy=\"" + Num(kThumbY - kThumbLength + 15) +
             "\" rx=\"9\" ry=\"7\" fill=\"#fff3e6\" fill-opacity=\"0.9\"" + thumbRot + "/>";
  } else {
    // The thumb lies across the palm: its root joins the palm's outline and
    // a crease marks its upper edge.
    shapes += "<rect x=\"50\" y=\"166\" width=\"92\" height=\"32\" rx=\"16\" transform=\"rotate(-16 96 182)\"/>";
    folded += "<path d=\"M72 178 Q100 164 136 160\" fill=\"none\"/>";
    folded += "<ellipse cx=\"132\" cy=\"167\" rx=\"8\" ry=\"6\" fill=\"#fff3e6\" stroke=\"none\" fill-opacity=\"0.9\"/>";
  }
  // The palm is added for every count. It spans x 58 to 198 and y 120 to 228, which covers the
  // lower ends of the raised fingers.
  shapes += "<rect x=\"58\" y=\"120\" width=\"140\" height=\"108\" rx=\"48\"/>";
  return svg.Load("svg/hand", {{"shapes", shapes}, {"nails", nails}, {"folded", folded}});
}

}  // namespace

std::vector<PictureJob> FingerPictureJobs(const SvgLibrary& svg) {
  std::vector<PictureJob> jobs;
  const SvgLibrary* lib = &svg;
  for (int n = 1; n <= 5; ++n)
    jobs.push_back({"finger/" + std::to_string(n), 30400000 + n, std::to_string(n) + "根手指", false,
                    [n, lib] { return RenderSvg(HandSvg(*lib, n), 256, 256); }});
  return jobs;
}

std::vector<PictureJob> LinkPictureJobs(const ordered_json& models, const SvgLibrary& svg) {
  std::vector<PictureJob> jobs;
  const SvgLibrary* lib = &svg;
  int index = 0;
  for (const auto& m : models.at("models")) {
    // Incremented before use, so the first model gets 30900001. Ids follow the order in the file:
    // inserting a model shifts the ids of those after it.
    ++index;
    std::string path = m.at("path").get<std::string>();
    // The last path component names the template. Without a slash, rfind gives npos, adding 1
    // wraps to 0, and the whole path is used.
    std::string art = path.substr(path.rfind('/') + 1);
    int w = m.at("width").get<int>(), h = m.at("height").get<int>();
    // Points are centred on the picture with y up; SVG has y down.
    std::string outline;
    for (const auto& p : m.at("points")) {
      if (!outline.empty()) outline += " L";
      // On a 200 by 100 picture the point (10, 20) lands at 110, 30. The text begins with bare
      // coordinates and no M, so the opening move command is left to the template.
      outline += Num(w / 2.0 + p.at("x").get<double>()) + " " + Num(h / 2.0 - p.at("y").get<double>());
    }
    outline += " Z";
    std::string name = m.value("name", art);
    jobs.push_back({path, 30900000 + index, "连线图：" + name, false, [lib, art, outline, w, h] {
      return RenderSvg(lib->Load("linkpoint/" + art, {{"outline", outline}}), w, h);
    }});
  }
  return jobs;
}

}  // namespace assetgen
