// The hand-written tables have the rows the games rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ResourceRoot.h"

namespace content {
namespace {

using nlohmann::ordered_json;

// Each table is parsed on first use and shared by the tests. The returned reference stays valid
// when later tables are added, because a std::map does not move its elements. A file that is
// missing or not JSON throws in the calling test.
const ordered_json& Table(const std::string& rel) {
  static std::map<std::string, ordered_json> cache;
  auto it = cache.find(rel);
  if (it == cache.end()) it = cache.emplace(rel, ResourceRoot::Get().Json(rel)).first;
  return it->second;
}

// Missing, not a string and empty all come back as "", so one emptiness check covers the three
// cases. The contains test must come first: indexing a const object with an absent key is not
// allowed.
std::string Text(const ordered_json& row, const char* key) {
  return row.contains(key) && row[key].is_string() ? row[key].get<std::string>() : "";
}

// Rows are visited in file order, which ordered_json keeps. Comparing each key with a running
// counter therefore catches gaps and swapped rows alike: keys 1, 2, 4 fail at the third row.
TEST(Tables, FruitsRunFromOneWithoutGapsAndHaveThreeNames) {
  const auto& fruit = Table("table/fruit.txt");
  ASSERT_GE(fruit.size(), 20u);
  int expected = 1;
  for (const auto& [key, row] : fruit.items()) {
    EXPECT_EQ(key, std::to_string(expected)) << "fruit rows must be ids 1 to N in order";
    // The default 0 cannot equal the counter, which starts at 1, so a missing int_id fails.
    EXPECT_EQ(row.value("int_id", 0), expected);
    for (const char* col : {"str_desc_cn", "str_desc_en", "str_desc_yue"})
      EXPECT_FALSE(Text(row, col).empty()) << "fruit " << key << " lacks " << col;
    ++expected;
  }
}

// A game's int_type must equal its position, 0 to 14. The default -1 makes a row without the
// column fail.
TEST(Tables, GameListHasTheFifteenGamesInTypeOrder) {
  const auto& games = Table("table/gameClassify.txt");
  ASSERT_EQ(games.size(), 15u);
  int type = 0;
  for (const auto& [key, row] : games.items()) {
    EXPECT_EQ(row.value("int_type", -1), type) << "row " << key;
    EXPECT_FALSE(Text(row, "str_gameName").empty()) << "row " << key;
    // A sprite-asset id is atlas id * 1000 + sprite number, so 999 or less would mean atlas 0.
    EXPECT_GT(row.value("long_icon", 0L), 999L) << "row " << key << " icon is no sprite-asset id";
    ++type;
  }
}

TEST(Tables, LanguageHasEveryKeyAskedForInAllThreeLanguages) {
  const auto& lang = Table("table/language.txt");
  std::vector<std::string> keys = {"good", "yes", "no", "copyComplete", "parent_ans_wrong", "parent_content1_6",
                                   "parent_sleep_toGame_now", "bgm1", "bgm2", "bgm3", "bgm4", "parent_tab1",
                                   "parent_tab3", "parent_tab2", "parent_tab01"};
  // The song titles are language keys too, so a new song brings its nameKey into this check. A
  // song without one adds an empty key, which is looked up like the rest.
  for (const auto& [id, tune] : Table("table/piano.txt").items()) keys.push_back(Text(tune, "nameKey"));
  std::vector<std::string> missing;
  for (const auto& k : keys) {
    if (!lang.contains(k)) {
      missing.push_back(k);
      continue;
    }
    const auto& row = lang[k];
    // The key is written twice in the file, as the row's name and as str_Key, and both must agree.
    if (Text(row, "str_Key") != k) missing.push_back(k + " (str_Key differs from the row key)");
    for (const char* col : {"str_CN", "str_Hant", "str_EN"})
      if (Text(row, col).empty()) missing.push_back(k + " " + col);
  }
  EXPECT_TRUE(missing.empty()) << "language texts missing:" << Listed(missing);
  EXPECT_NE(Text(lang["parent_content1_6"], "str_CN").find("{0}"), std::string::npos);
}

// Notes are key numbers from 1 to 8, and songs 1 to 5 must each have at least ten. Further songs
// in the table are not looked at here.
TEST(Tables, PianoHasFiveSongsOnTheEightKeys) {
  const auto& piano = Table("table/piano.txt");
  for (int id = 1; id <= 5; ++id) {
    std::string key = std::to_string(id);
    ASSERT_TRUE(piano.contains(key)) << "song " << key;
    const auto& notes = piano[key]["piano"];
    ASSERT_TRUE(notes.is_array());
    EXPECT_GE(notes.size(), 10u) << "song " << key;
    for (const auto& n : notes) {
      // Comes before the range checks because get<int> would cut 2.5 down to 2 and let it pass,
      // and would throw on a string.
      ASSERT_TRUE(n.is_number_integer()) << "song " << key;
      EXPECT_GE(n.get<int>(), 1) << "song " << key;
      EXPECT_LE(n.get<int>(), 8) << "song " << key;
    }
  }
}

TEST(Tables, DragPairsTipsParametersAndAchievements) {
  const auto& fruit = Table("table/fruit.txt");
  const auto& plane = Table("table/planeAsset.txt");
  EXPECT_GE(plane.size(), 8u);
  // Collects the distinct int_id values, to be compared with the number of rows after the loop.
  std::set<int> kinds;
  for (const auto& [key, row] : plane.items()) {
    // A row without int_id reads as 0, which is no key in a fruit table numbered from 1, so the
    // lookup below fails.
    int id = row.value("int_id", 0);
    kinds.insert(id);
    EXPECT_TRUE(fruit.contains(std::to_string(id))) << "plane asset " << key << " is no fruit";
  }
  // Equal sizes mean that no fruit appears twice: eight rows with one repeat give seven kinds and
  // fail.
  EXPECT_EQ(kinds.size(), plane.size()) << "a board deals three different fruits";

  const auto& tips = Table("table/game_tip.txt");
  EXPECT_GE(tips.size(), 10u);
  for (const auto& [key, tip] : tips.items()) {
    EXPECT_FALSE(Text(tip, "tip").empty()) << "tip " << key;
    EXPECT_FALSE(Text(tip, "tip_en").empty()) << "tip " << key;
  }

  const auto& params = Table("table/paramSetting.txt");
  for (const char* key : {"GameTimeCP", "GameTimeEndless", "PerHard", "MenualMax"}) {
    // Fatal, because the next line indexes the const table and needs the key to exist.
    ASSERT_TRUE(params.contains(key)) << key;
    EXPECT_TRUE(params[key]["int_Value"].is_number_integer()) << key;
  }

  // Only the presence of the members is checked here. That the icon id leads to a picture is
  // checked in ReferencesTest.cpp.
  const auto& ach = Table("table/achievement.txt");
  EXPECT_GE(ach.size(), 3u);
  for (const auto& [key, row] : ach.items())
    for (const char* m : {"table_id", "id", "title", "group_id", "star", "icon", "des", "condition", "condition_sub", "condition_value"})
      EXPECT_TRUE(row.contains(m)) << "achievement " << key << " lacks " << m;
}

TEST(Tables, SetupFileHasTheSettings) {
  const auto& setup = Table("setup.txt");
  for (const char* key : {"adsType", "local", "debug", "ip_set", "logo_count", "voice_type", "language_type"})
    EXPECT_TRUE(setup.contains(key)) << key;
  bool anyIp = false;
  // rfind with position 0 tests for a prefix, so a key such as "ip_list1" counts. One such key
  // holding a string is enough, whatever the others hold.
  for (const auto& [k, v] : setup.items()) anyIp |= k.rfind("ip_list", 0) == 0 && v.is_string();
  EXPECT_TRUE(anyIp);
  for (const char* key : {"public_account", "about_url", "share_title", "share_tagline", "store_url", "promo_server"})
    EXPECT_FALSE(Text(setup, key).empty()) << key;
  EXPECT_EQ(Text(setup, "about_url").rfind("https://", 0), 0u);
}

// Wrong sizes and too few points end the test at once, while faults in single points are
// collected, so one run shows all badly placed dots up to there.
TEST(Tables, LinkModelsAreOrderedAndTappable) {
  const auto& models = Table("LinkPoint/models.txt").at("models");
  ASSERT_GE(models.size(), 8u);
  for (size_t m = 0; m < models.size(); ++m) {
    const auto& model = models[m];
    // A model without a path is named by its index in messages, such as "model 3".
    std::string name = model.value("path", "model " + std::to_string(m));
    double w = model.value("width", 0), h = model.value("height", 0);
    ASSERT_GT(w, 0) << name;
    ASSERT_GT(h, 0) << name;
    const auto& points = model.at("points");
    ASSERT_GE(points.size(), 3u) << name;
    for (size_t i = 0; i < points.size(); ++i) {
      const auto& p = points[i];
      EXPECT_EQ(p.value("id", -1), static_cast<int>(i)) << name << ": a point's id must be its index";
      // Coordinates are measured from the picture's centre: with a width of 400, x may run from
      // -200 to 200, both ends included.
      EXPECT_LE(std::fabs(p.value("x", 0.0)), w / 2) << name << " point " << i;
      EXPECT_LE(std::fabs(p.value("y", 0.0)), h / 2) << name << " point " << i;
      // Dots closer than a fingertip could not be told apart.
      for (size_t j = 0; j < i; ++j) {
        // j stays below i, so each pair is measured once. Offsets of 42 and 56 give a distance of
        // exactly 70, which still passes.
        double d = std::hypot(p.value("x", 0.0) - points[j].value("x", 0.0), p.value("y", 0.0) - points[j].value("y", 0.0));
        // The message counts points from 1, whereas their ids count from 0.
        EXPECT_GE(d, 70.0) << name << ": points " << j + 1 << " and " << i + 1 << " are too close";
      }
    }
  }
}

}  // namespace
}  // namespace content
