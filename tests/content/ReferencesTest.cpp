// Every id and path that the games ask for, and every id a table row
// names, resolves to a file that decodes as the right kind.
#include <gtest/gtest.h>

#include <set>

#include "ResourceRoot.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Chooses the check Problem applies: which extensions are allowed and which decoder has to accept
// the file.
enum class Kind { Picture, Audio, Text, Atlas };

// One file that must exist. The tests fill vectors of these and hand them to ExpectAllResolve,
// which prints name and why on a failure.
struct Ref {
  std::string name;  // catalogue id or resources path without extension
  Kind kind;
  std::string why;   // who asks for it
};

// Returns nothing when the reference is good, otherwise the reason to print. The extension is
// compared before decoding, because Resolve accepts a file of any extension: a sound stored under
// a picture's name is then reported as the wrong kind. The comparison is exact, so ".PNG" is
// refused.
std::optional<std::string> Problem(const Ref& ref) {
  const auto& root = ResourceRoot::Get();
  auto file = root.Resolve(ref.name);
  if (!file) return std::string("not found");
  std::string ext = file->extension().string();
  switch (ref.kind) {
    case Kind::Picture:
      if (ext != ".png" && ext != ".jpg") return "is " + ext + ", not a picture";
      return PictureProblem(*file);
    case Kind::Audio: {
      if (ext != ".wav" && ext != ".ogg" && ext != ".flac") return "is " + ext + ", not audio";
      std::string why;
      if (!DecodeAudio(*file, &why)) return why;
      return std::nullopt;
    }
    // No extension is required here; TextProblem judges the contents alone.
    case Kind::Text:
      return TextProblem(*file);
    case Kind::Atlas:
      if (ext != ".atlas") return "is " + ext + ", not an atlas";
      return TextProblem(*file);
  }
  return std::nullopt;
}

// Gathers every failure before the single expectation, so one run lists all broken references. The
// expectation is not fatal, and a caller goes on with its later checks.
void ExpectAllResolve(const std::vector<Ref>& refs) {
  std::vector<std::string> missing;
  for (const auto& r : refs)
    if (auto p = Problem(r)) missing.push_back(r.name + " (" + r.why + "): " + *p);
  EXPECT_TRUE(missing.empty()) << missing.size() << " of " << refs.size() << " references fail:" << Listed(missing);
}

std::string Id(long id) { return std::to_string(id); }

// The sprite named by a sprite-asset id: atlas id * 1000 + sprite number.
std::optional<std::string> SpriteProblem(long spriteId) {
  // Example: 50012007 gives atlas "50012" and sprite "7". The remainder is turned into text
  // without leading zeros, so the sprite's key in the atlas must be "7" and not "007".
  const auto& root = ResourceRoot::Get();
  std::string atlasId = Id(spriteId / 1000), sprite = Id(spriteId % 1000);
  // Find rather than Resolve, because the atlas must be a catalogue entry and its root-relative
  // path, with extension, is what Json needs below.
  const Entry* atlas = root.Find(atlasId);
  if (!atlas || !atlas->path.ends_with(".atlas")) return "no atlas with id " + atlasId;
  ordered_json doc = root.Json(atlas->path);
  if (!doc.contains("sprites") || !doc["sprites"].contains(sprite)) return "atlas " + atlas->path + " has no sprite " + sprite;
  const auto& s = doc["sprites"][sprite];
  if (!s.contains("image")) return std::nullopt;  // a sheet rectangle: checked with the atlas
  // The image is named as in any other reference, by catalogue id or by path without extension.
  auto file = root.Resolve(s["image"].get<std::string>());
  if (!file) return "sprite image " + s["image"].get<std::string>() + " not found";
  return PictureProblem(*file);
}

// Builds the ids by arithmetic, base plus offset, so the numbering of the catalogue is fixed by
// these sums. Sound type 11, for instance, must be entry 40100011.
TEST(References, IdsTheGamesUse) {
  std::vector<Ref> refs;
  for (int type : {1, 2, 3, 4, 5, 11, 12, 21, 22, 41, 42, 51, 101, 111, 112, 113})
    refs.push_back({Id(40100000 + type), Kind::Audio, "sound type " + Id(type)});
  // Both ids are in the list of sound types above as well. A repeated reference is simply checked
  // again, and a broken one is listed once for each reason given.
  for (int praise : {112, 113}) refs.push_back({Id(40100000 + praise), Kind::Audio, "praise in Cantonese, English"});
  // Three praises and three try-agains, each in the three voice languages.
  for (int n = 0; n < 9; ++n) {
    // The ids run phrase by phrase with the languages inside: n = 4 is 40100115, praise 4 / 3 + 1
    // = 2 in language 4 % 3 = 1. The try-agains follow the same pattern from 40100131.
    refs.push_back({Id(40100111 + n), Kind::Audio, "praise " + Id(n / 3 + 1) + " in language " + Id(n % 3)});
    refs.push_back({Id(40100131 + n), Kind::Audio, "try again " + Id(n / 3 + 1) + " in language " + Id(n % 3)});
  }
  // Every game's prompt, in Mandarin, Cantonese and English.
  for (long base : {40710000L, 40720000L, 40730000L})
    for (int type = 0; type < 15; ++type) refs.push_back({Id(base + type), Kind::Audio, "prompt of game " + Id(type)});
  for (long music : {40100000L, 40100201L, 40100202L, 40100203L}) refs.push_back({Id(music), Kind::Audio, "music"});
  // Notes count from 1, so the ids run from 40100908 to 40100915.
  for (int note = 1; note <= 8; ++note) refs.push_back({Id(40100907 + note), Kind::Audio, "piano note " + Id(note)});
  // Picture and voice share the offset: picture 7 is 30100007 and its Mandarin name is 40200007.
  for (int pic = 1; pic <= 20; ++pic) {
    refs.push_back({Id(30100000 + pic), Kind::Picture, "card and chess piece " + Id(pic)});
    refs.push_back({Id(40200000 + pic), Kind::Audio, "Mandarin name of picture " + Id(pic)});
  }
  ExpectAllResolve(refs);
}

// These names are paths without extension, which Resolve looks up in the folder when the catalogue
// has no such id.
TEST(References, PathsTheGamesUse) {
  const auto& root = ResourceRoot::Get();
  std::vector<Ref> refs;
  for (int n = 1; n <= 10; ++n) refs.push_back({"number/" + Id(n), Kind::Picture, "number picture"});
  for (int n = 1; n <= 5; ++n) refs.push_back({"finger/" + Id(n), Kind::Picture, "hand picture"});
  // At least five logos are checked: a logo_count of 3, or none at all, still checks 1 to 5, while
  // 8 checks 1 to 8.
  int logos = root.Json("setup.txt").value("logo_count", 5);
  for (int n = 1; n <= std::max(logos, 5); ++n) refs.push_back({"Logo/logo_" + Id(n), Kind::Picture, "logo sequence"});
  refs.push_back({"Loading/loading_1", Kind::Picture, "loading screen background"});
  refs.push_back({"Texture/aboutus/qrcode", Kind::Picture, "About QR code"});
  for (const char* lang : {"cn", "yue", "en"}) {
    std::string dir = std::string("number/se/") + lang + "/";
    // Each language needs its own word for 0 to 30, then for the tens up to 100.
    for (int n = 0; n <= 30; ++n) refs.push_back({dir + Id(n), Kind::Audio, "number word"});
    for (int n = 40; n <= 100; n += 10) refs.push_back({dir + Id(n), Kind::Audio, "number word"});
    // The joining forms are separate files whose names end in "+", such as "30+" beside "30". They
    // stop at 90, while the plain tens go on to 100.
    for (int n = 30; n <= 90; n += 10) refs.push_back({dir + Id(n) + "+", Kind::Audio, "joining form"});
  }
  for (int k = 1; k <= 8; ++k) refs.push_back({"xyPiano/se/" + Id(k), Kind::Audio, "xylophone key"});
  for (const char* text : {"absSetting", "table/InterpolateNew", "LinkPoint/models", "setup"})
    refs.push_back({text, Kind::Text, "text asset"});
  // Json reads the file directly and needs the extension, unlike the names given to Resolve above.
  // A missing "models" or "path" throws and so fails the test.
  ordered_json models = root.Json("LinkPoint/models.txt");
  for (const auto& m : models.at("models")) refs.push_back({m.at("path").get<std::string>(), Kind::Picture, "link-the-dots picture"});
  ExpectAllResolve(refs);
}

// Follows the numbers stored in the table rows to their files, so a new row is covered without a
// change here. A row lacking one of the columns read with at() throws, which ends the test.
TEST(References, IdsTheTablesName) {
  const auto& root = ResourceRoot::Get();
  std::vector<Ref> refs;
  // The table is kept in a variable because items() only refers to it; looping over items() of a
  // temporary would read a destroyed object.
  const auto fruits = root.Json("table/fruit.txt");
  for (const auto& [key, row] : fruits.items()) {
    long id = row.at("int_id").get<long>(), pic = row.at("int_pic").get<long>();
    std::string who = "fruit " + key;
    refs.push_back({Id(pic), Kind::Picture, who + " pic"});
    // The large picture has no column of its own. It lies 100000 above the small one: 30100005
    // leads to 30200005.
    refs.push_back({Id(pic + 100000), Kind::Picture, who + " large picture"});
    // Fruit 3 needs 40200003, 40300003 and 40400003 besides the voices named in its own columns.
    for (long base : {40200000L, 40300000L, 40400000L}) refs.push_back({Id(base + id), Kind::Audio, who + " name voice"});
    for (const char* col : {"int_voice_cn", "int_voice_yue", "int_voice_en"})
      refs.push_back({Id(row.at(col).get<long>()), Kind::Audio, who + " " + col});
  }
  const auto planes = root.Json("table/planeAsset.txt");
  for (const auto& [key, row] : planes.items()) {
    refs.push_back({Id(row.at("int_asset").get<long>()), Kind::Picture, "plane asset " + key});
    // The voice goes by int_id, the fruit shown, and not by the row's key.
    refs.push_back({Id(40200000 + row.at("int_id").get<long>()), Kind::Audio, "plane asset " + key + " voice"});
  }
  const auto achievements = root.Json("table/achievement.txt");
  for (const auto& [key, row] : achievements.items())
    refs.push_back({Id(row.at("icon").get<long>()), Kind::Picture, "achievement " + key + " icon"});
  ExpectAllResolve(refs);

  // Menu icons are sprite-asset ids, not catalogue ids, so they go through SpriteProblem and are
  // collected apart from the references above.
  std::vector<std::string> badIcons;
  const auto games = root.Json("table/gameClassify.txt");
  for (const auto& [key, row] : games.items()) {
    long icon = row.at("long_icon").get<long>();
    if (auto p = SpriteProblem(icon)) badIcons.push_back("game " + key + " icon " + Id(icon) + ": " + *p);
  }
  EXPECT_TRUE(badIcons.empty()) << "menu icons that do not resolve:" << Listed(badIcons);
}

// Looks only for the sprite names; whether their images load is checked by
// EveryAtlasSpriteDecodes.
TEST(References, SpriteNamesTheTemplatesUse) {
  const auto& root = ResourceRoot::Get();
  struct Need {
    const char* atlas;
    std::vector<std::string> sprites;
  };
  // The pushes below address these entries by position: 0 is Candy, 1 Common and 2 Piano. Keep the
  // order, or change the indices with it.
  std::vector<Need> needs = {{"Candy", {}}, {"Common", {}}, {"Piano", {}}};
  for (int n = 1; n <= 15; ++n) needs[0].sprites.push_back(Id(n));
  for (int n = 1; n <= 5; ++n) needs[1].sprites.push_back(std::string("RatingStars").append(Id(n)));
  for (const char* s : {"dui", "cuo", "btn_close", "arrow_left", "arrow_right", "dot", "line", "star_full", "star_empty"})
    needs[1].sprites.push_back(s);
  for (int n = 1; n <= 8; ++n) needs[2].sprites.push_back(Id(n));
  for (int n = 1; n <= 8; ++n) needs[2].sprites.push_back(std::string("sdk").append(Id(n)));
  for (int n = 1; n <= 5; ++n) needs[2].sprites.push_back(std::string("s").append(Id(n)));
  for (int n = 1; n <= 5; ++n) needs[2].sprites.push_back(std::string("t").append(Id(n)));
  std::vector<std::string> missing;
  for (const auto& need : needs) {
    auto file = root.Resolve(need.atlas);
    if (!file) {
      missing.push_back(std::string("atlas ") + need.atlas);
      continue;
    }
    // Resolve returns a path that includes the root, while Json adds the root itself, so the path
    // is made relative again first.
    ordered_json doc = root.Json(fs::relative(*file, root.Dir()).string());
    for (const auto& s : need.sprites)
      if (!doc["sprites"].contains(s)) missing.push_back(std::string(need.atlas) + ":" + s);
  }
  EXPECT_TRUE(missing.empty()) << "sprites missing:" << Listed(missing);
}

// Checks the atlases lying directly in the root, without descending into folders, which is why the
// bare file name is enough for Json.
TEST(References, EveryAtlasSpriteDecodes) {
  const auto& root = ResourceRoot::Get();
  std::vector<std::string> bad;
  int atlases = 0;
  for (const auto& f : fs::directory_iterator(root.Dir())) {
    if (f.path().extension() != ".atlas") continue;
    ++atlases;
    std::string name = f.path().filename().string();
    ordered_json doc = root.Json(name);
    // contains comes first because indexing a missing key of this non-const document would add it
    // as null.
    if (!doc.contains("sprites") || !doc["sprites"].is_object() || doc["sprites"].empty()) {
      bad.push_back(name + ": no sprites");
      continue;
    }
    for (const auto& [sprite, s] : doc["sprites"].items()) {
      if (!s.contains("image")) {
        // A sprite without its own image is cut from the atlas's sheet, so it needs both its rect
        // and a sheet in the document.
        if (!s.contains("rect") || !doc.contains("sheet")) bad.push_back(name + ":" + sprite + ": neither image nor sheet rect");
        continue;
      }
      auto file = root.Resolve(s["image"].get<std::string>());
      if (!file) {
        bad.push_back(name + ":" + sprite + ": image " + s["image"].get<std::string>() + " not found");
        continue;
      }
      if (auto p = PictureProblem(*file)) bad.push_back(name + ":" + sprite + " " + *p);
      if (s.contains("border")) {
        // left, bottom, right, top: the stretched middle must keep a size.
        const auto& b = s["border"];
        // Empty when the picture does not decode, which has been reported just above; the size
        // comparison is then skipped. With a width of 64, left 20 and right 44 fail because
        // nothing is left between them, while 20 and 43 leave one pixel and pass.
        auto size = PictureSize(*file);
        if (!b.is_array() || b.size() != 4 || !b[0].is_number() || !b[3].is_number())
          bad.push_back(name + ":" + sprite + ": border is not four numbers");
        else if (size && (b[0].get<int>() + b[2].get<int>() >= size->first || b[1].get<int>() + b[3].get<int>() >= size->second))
          bad.push_back(name + ":" + sprite + ": border leaves no middle");
      }
    }
  }
  // Without a minimum, a root holding no atlases would pass with nothing checked.
  EXPECT_GE(atlases, 4);
  EXPECT_TRUE(bad.empty()) << "atlas sprites that do not load:" << Listed(bad);
}

}  // namespace
}  // namespace content
