/*
 * Exercises the path from a text file to table rows and back: finding and parsing the file,
 * building rows, reading single cells, and writing JSON, key:value and save files. A resources
 * text can be replaced by an override of the same name in the persistent-data folder, and many
 * tests write one or both before loading. Tables made locally load on SetPath, while the shared
 * fruit table needs Reset to pick up new text. Each failure case checks both the fallback value
 * and what was logged.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DataTestSupport.h"
#include "data/records/MyTestCs.h"
#include "data/table/CgDataBase.h"
#include "data/table/FromJson.h"
#include "data/table/FromTxt.h"
#include "data/table/UtilsJson.h"
#include "data/tables/TableFruit.h"
#include "engine/Engine.h"

namespace {

using datatest::DataTest;

// Reads the file in binary mode, so line ends are compared exactly as they were written.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A raw table that counts how often it builds a row.
class CountingTable : public CgDataBase {
public:
    int built = 0;
    std::vector<std::string> keys;
    // Called once for each row that is built; the recorded keys show the order and which rows were
    // passed over.
    void AddToDoOther(const std::string& key, const JsonData&) override {
        ++built;
        keys.push_back(key);
    }
};

// ---- the resources-folder rule ----

TEST_F(DataTest, OverrideInPersistentDataWinsOverResourcesText) {
    Resource("table/fruit.txt", R"({"1":{"int_id":1,"str_desc_cn":"苹果"}})");
    EXPECT_EQ(FromJson::LoadAsJsonDataFromResources("Resources/table/fruit")["1"]["str_desc_cn"], "苹果");
    // The same name is loaded again without any reset, so the loader has to look at the files on
    // each call. The escapes spell the text expected below.
    Override("table/fruit.txt", R"({"1":{"int_id":1,"str_desc_cn":"\u9999\u8549"}})");
    EXPECT_EQ(FromJson::LoadAsJsonDataFromResources("Resources/table/fruit")["1"]["str_desc_cn"], "香蕉");
}

TEST_F(DataTest, NameWithAndWithoutTxtResolveToTheSameFiles) {
    Resource("table/fruit.txt", R"({"a":{}})");
    // A name may come with or without ".txt"; both must give one path, or an override could be
    // missed depending on how the caller spelled it.
    EXPECT_EQ(FromJson::OverridePath("Resources/table/fruit"), FromJson::OverridePath("Resources/table/fruit.txt"));
    EXPECT_EQ(FromJson::ResourcesName("Resources/table/fruit"), FromJson::ResourcesName("Resources/table/fruit.txt"));
    EXPECT_TRUE(FromJson::LoadAsJsonDataFromResources("Resources/table/fruit.txt").contains("a"));
    // The leading "Resources/" is dropped for the override, which lies directly under the data
    // folder.
    EXPECT_EQ(FromJson::OverridePath("Resources/table/fruit"), (e.dataDir() / "table/fruit.txt").string());
}

TEST_F(DataTest, BrokenOverrideIsLoggedAndTheResourcesTextUsed) {
    Resource("table/fruit.txt", R"({"1":{"int_id":1}})");
    // Cut off in the middle of a value, so it cannot parse; the loader logs one error and goes on
    // to the resources text.
    Override("table/fruit.txt", R"({"1":{"int_id":)");
    const JsonData data = FromJson::LoadAsJsonDataFromResources("Resources/table/fruit");
    EXPECT_EQ(data["1"]["int_id"], 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(DataTest, OverrideLinesAreJoinedAndItsEscapesAreJsons) {
    // The break inside the text vanishes; \" is a quote inside the text,
    // not the end of it.
    Override("a.txt", "{\"k\":\"x\ny\"}");
    // A raw line break inside a string is not valid JSON; this text parses only because the lines
    // are joined first.
    EXPECT_EQ(FromJson::LoadAsJsonDataFromResources("a")["k"], "xy");
    Resource("b.txt", R"({"k":"fallback"})");
    Override("b.txt", R"({"k":"say \"hi\""})");
    EXPECT_EQ(FromJson::LoadAsJsonDataFromResources("b")["k"], "say \"hi\"");
}

TEST_F(DataTest, MissingEverywhereGivesAnEmptyValueQuietly) {
    // Drops lines logged during set-up, so that the check below sees only this load.
    log.lines.clear();
    // A missing file is a normal case: the result is null and no line is logged, unlike a file
    // that fails to parse.
    EXPECT_TRUE(FromJson::LoadAsJsonDataFromResources("Resources/table/nothing").is_null());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DataTest, DirectLoadAddsSlashAndTxtAndLogsParseErrors) {
    Override("dir/one.txt", R"({"x":1})");
    Override("dir/bad.txt", "{nope");
    // Passed without a closing slash, which the loader has to add before the file name.
    const std::string dir = (e.dataDir() / "dir").string();
    EXPECT_EQ(FromJson::LoadAsJsonData("one", dir, false)["x"], 1);
    EXPECT_TRUE(FromJson::LoadAsJsonData("missing", dir, false).is_null());
    EXPECT_TRUE(FromJson::LoadAsJsonData("bad", dir, false).is_null());
    // The error names the folder with the slash already added.
    EXPECT_TRUE(log.Has("url=" + dir + "/\n"));
}

TEST_F(DataTest, ParentPathLoadsEveryTxtFileOfTheFolder) {
    Override("set/a.txt", R"({"v":1})");
    // The ending is matched without regard to case, so B.TXT counts and c.json does not; the key
    // is the file name without its ending, in its own case.
    Override("set/B.TXT", R"({"v":2})");
    Override("set/c.json", R"({"v":3})");
    const auto all = FromJson::LoadParentPathAsJsonData((e.dataDir() / "set").string());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ((*all.find("a"))["v"], 1);
    EXPECT_EQ((*all.find("B"))["v"], 2);
}

// ---- writing ----

TEST_F(DataTest, WriterProducesTheFixedPrettyForm) {
    JsonData data = JsonData::parse(R"({"1":{"int_id":1,"str_desc":"a"},"2":{"int_id":2,"str_desc":"b"}})");
    const std::string url = (e.dataDir() / "out" / "t.txt").string();
    FromJson::SaveFromJsonData(data, url, FromJson::MODE_COVER, "\n");
    // The layout is fixed to the byte: a row followed by another closes on its own line, while the
    // last row and the whole object close together as "}}", with one line break at the end.
    EXPECT_EQ(ReadAll(url),
              "{\n\"1\":{\n\"int_id\":1,\n\"str_desc\":\"a\"\n},\n\"2\":{\n\"int_id\":2,\n\"str_desc\":\"b\"}}\n");
    // What the writer wrote reads back through the override rule unchanged.
    EXPECT_EQ(FromJson::LoadAsJsonDataFromResources(url), data);
}

TEST_F(DataTest, SaveModesAppendCoverAndUpdate) {
    const std::string dir = (e.dataDir() / "m").string() + "/";
    FromJson::SaveFromJsonData("f", JsonData::parse(R"({"a":{"x":1}})"), dir, FromJson::MODE_COVER);
    // Update reads the file first and adds to it, so "a" from the first save stays beside "b".
    FromJson::SaveFromJsonData("f", JsonData::parse(R"({"b":{"x":2}})"), dir, FromJson::MODE_UPDATE);
    JsonData merged = FromJson::LoadAsJsonData("f", dir, false);
    EXPECT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged["a"]["x"], 1);
    // Cover discards what was there, leaving only "c".
    FromJson::SaveFromJsonData("f", JsonData::parse(R"({"c":{"x":3}})"), dir, FromJson::MODE_COVER);
    EXPECT_EQ(FromJson::LoadAsJsonData("f", dir, false).size(), 1u);
    FromJson::SaveFromJsonData("f", JsonData::parse(R"({"d":1})"), dir, FromJson::MODE_APPEND, "#");
    // Append leaves the old text alone and puts "#" before the new object, so the file now holds
    // two objects and is no longer a single JSON text.
    EXPECT_NE(ReadAll(dir + "f.txt").find("}}\n#{\n\"d\":1}\n"), std::string::npos);
}

TEST_F(DataTest, UpdateKeepsAnUnreadableFileAside) {
    const std::string dir = (e.dataDir() / "u").string() + "/";
    // Update has to merge into the existing content, and this content cannot be parsed. The old
    // bytes are kept under ".bad" before the new data takes the file's place, so nothing is lost.
    Override("u/f.txt", "not json");
    FromJson::SaveFromJsonData("f", JsonData::parse(R"({"a":1})"), dir, FromJson::MODE_UPDATE);
    EXPECT_EQ(ReadAll(dir + "f.txt.bad"), "not json");
    EXPECT_EQ(FromJson::LoadAsJsonData("f", dir, false)["a"], 1);
}

// ---- loading a table ----

TEST_F(DataTest, TableCountsRowsSkipsEmptyKeysAndKeepsFileOrder) {
    Resource("table/t.txt", R"({"b":{},"":{},"a":{},"c":5})");
    CountingTable t;
    t.SetPath("Resources/table/t");
    // Count includes the row with the empty key, although no record is built for it: four rows,
    // three builds.
    EXPECT_EQ(t.Count(), 4);
    // The row "c" holds 5 instead of an object; it is still built and only logged.
    EXPECT_EQ(t.keys, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_TRUE(log.Has("not objects"));
}

TEST_F(DataTest, SetPathKeepsTheFirstPathAndReLoadReloads) {
    Resource("table/one.txt", R"({"1":{}})");
    Resource("table/two.txt", R"({"1":{},"2":{}})");
    CountingTable t;
    t.SetPath("Resources/table/one");
    // A second path is ignored once one is set; otherwise the count would be 2.
    t.SetPath("Resources/table/two");
    EXPECT_EQ(t.Load_Path, "Resources/table/one");
    EXPECT_EQ(t.Count(), 1);
    // The base keeps its raw rows, so Init reads nothing again...
    t.Init();
    EXPECT_EQ(t.built, 1);
    // ...until they are released.
    t.Reset();
    // Reset lets go of the raw rows and loads again, which builds the single row a second time.
    EXPECT_EQ(t.built, 2);
}

TEST_F(DataTest, TopLevelThatIsNotAnObjectLoadsEmptyWithOneError) {
    Resource("table/arr.txt", "[1,2,3]");
    CountingTable t;
    t.SetPath("Resources/table/arr");
    EXPECT_EQ(t.Count(), 0);
    // An array parses well but has no keyed rows, so it counts as an error and the table stays
    // empty.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(DataTest, ReadingAllDatasAgainKeepsTheFirstRecords) {
    Resource("table/fruit.txt", R"({"1":{"int_id":1,"str_desc_cn":"苹果"}})");
    TableFruit::Inst().Reset();
    // Held so that the check below can compare the record itself, not just its contents.
    auto first = TableFruit::Inst().GetDataCs("1");
    Override("table/fruit.txt", R"({"1":{"int_id":1,"str_desc_cn":"改"},"2":{"int_id":2}})");
    // AllDatas reads the files again and finds the override, yet only adds keys it does not know:
    // "2" is new, while "1" keeps its first record and text. Code that holds a record therefore
    // keeps a current one.
    EXPECT_EQ(TableFruit::Inst().AllDatas().size(), 2u);
    EXPECT_EQ(TableFruit::Inst().GetDataCs("1"), first);
    EXPECT_EQ(TableFruit::Inst().GetDataCs("1")->desc_cn, "苹果");
    ASSERT_NE(TableFruit::Inst().GetDataCs("2"), nullptr);
}

TEST_F(DataTest, SaveDataWritesTheRawRowsUnderTheApplicationDataFolder) {
    Resource("table/t.txt", R"({"1":{"int_id":1},"2":{}})");
    CountingTable t;
    t.SetPath("Resources/table/t");
    JsonData json = t.ParseToJson();
    EXPECT_EQ(json.size(), 1u);  // the empty row is left out
    t.SaveData();
    // Saving keeps the "Resources/" part and goes under the application-data folder, so it does
    // not land where the table override is looked up.
    EXPECT_TRUE(std::filesystem::exists(e.appDataDir() / "Resources/table/t.txt"));
}

// ---- cells ----

struct CellCase {
    // A JSON object whose cell "v" is read as a whole number and as text; an empty object stands
    // for a missing cell.
    const char* row;
    int asInt;
    // The expected whole number divided by 100, as for a value kept in hundredths: 150 gives 1.5.
    float asFloatX100;
    const char* asString;
};

class CellTest : public DataTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellTest, ReadsLeniently) {
    const CellCase& c = GetParam();
    const JsonData row = JsonData::parse(c.row);
    EXPECT_EQ(UtilsJson::GetIntFromKey(row, "v"), c.asInt);
    // Dividing by 100.0f matters: whole-number division would turn 150 into 1.
    EXPECT_FLOAT_EQ(UtilsJson::GetIntFromKey(row, "v") / 100.0f, c.asFloatX100);
    EXPECT_EQ(UtilsJson::GetStringFromKey(row, "v"), c.asString);
}

// A cell is a number as a whole or not at all: "12a" gives 0, not 12. 99999999999 is beyond a
// 32-bit int and gives 0 instead of a wrapped value, though its text is kept in full. Text loses
// its double quotes, even those inside an array, so [1,"a"] reads as [1,a].
INSTANTIATE_TEST_SUITE_P(Cells, CellTest,
                         ::testing::Values(CellCase{R"({"v":12})", 12, 0.12f, "12"},
                                           CellCase{R"({"v":"150"})", 150, 1.5f, "150"},
                                           CellCase{R"({"v":150.0})", 150, 1.5f, "150"},
                                           CellCase{R"({"v":"12a"})", 0, 0.0f, "12a"},
                                           CellCase{R"({})", 0, 0.0f, ""},
                                           CellCase{R"({"v":null})", 0, 0.0f, ""},
                                           CellCase{R"({"v":"say \"hi\""})", 0, 0.0f, "say hi"},
                                           CellCase{R"({"v":true})", 0, 0.0f, "true"},
                                           CellCase{R"({"v":[1,"a"]})", 0, 0.0f, "[1,a]"},
                                           CellCase{R"({"v":99999999999})", 0, 0.0f, "99999999999"}));

TEST(UtilsJson, KeysListsVectorsAndRecords) {
    const JsonData jd = JsonData::parse(R"({"ip_list":"a","x":1,"ip_list2":"b","n":{"m":{"k":7}},"v":"1.5,2"})");
    // Collects the bare key and its numbered forms in order; "ip_list2" is found although there is
    // no "ip_list1".
    EXPECT_EQ(UtilsJson::GetSameKeyStringFromKeys(jd, "ip_list"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(UtilsJson::GetAllKeys(jd).size(), 5u);
    // A value that is not an object has no keys and gives an empty list.
    EXPECT_TRUE(UtilsJson::GetAllKeyStrings(JsonData(3)).empty());
    EXPECT_EQ(*UtilsJson::GetJsonDataFromKeyErg(jd, {"n", "m", "k"}), 7);
    // The walk down the keys returns a pointer, null as soon as one step is missing, so callers
    // must check it before reading.
    EXPECT_EQ(UtilsJson::GetJsonDataFromKeyErg(jd, {"n", "zz"}), nullptr);
    // An entry that is not a number becomes 0 and keeps its place, so later entries do not shift.
    EXPECT_EQ(UtilsJson::GetListIntFromString("1,x,3"), (std::vector<int>{1, 0, 3}));
    EXPECT_TRUE(UtilsJson::GetListIntFromString("").empty());
    EXPECT_EQ(UtilsJson::GetVector2FromKey(jd, "v"), glm::vec2(1.5f, 2.0f));
    EXPECT_EQ(UtilsJson::GetVector3FromKey(jd, "missing"), glm::vec3(0));
    // The doubled backslash leaves the escape in the text itself, for the JSON parser to resolve.
    EXPECT_EQ(UtilsJson::StringToJson("{\"a\":\"\\u82f9\"}")["a"], "苹");
    EXPECT_TRUE(UtilsJson::StringToJson("").is_null());
    EXPECT_FLOAT_EQ(UtilsJson::GetFloatFromKey(JsonData::parse(R"({"f":"1.25"})"), "f"), 1.25f);
    EXPECT_FLOAT_EQ(UtilsJson::GetFloatFromKey(JsonData::object(), "f", 2.5f), 2.5f);
    // Widening 0.1f to double directly would print digits such as 0.10000000149; FloatValue keeps
    // the short form.
    EXPECT_EQ(UtilsJson::FloatValue(0.1f).dump(), "0.1");

    OrderedMap<std::string, std::shared_ptr<FruitData>> dic;
    auto apple = std::make_shared<FruitData>();
    apple->id = 1;
    apple->desc_cn = "苹果\"";
    dic.try_emplace("1", apple);
    // A null record is left out of the result, so only "1" is written.
    dic.try_emplace("2", nullptr);
    const JsonData all = UtilsJson::DictionaryToJson(dic);
    EXPECT_EQ(all.size(), 1u);
    // The quote is kept when writing from a record; it is reading a cell that drops quotes.
    EXPECT_EQ(all["1"]["desc_cn"], "苹果\"");
}

// ---- key:value text files ----

TEST_F(DataTest, TextDictionariesRoundTripAndCutValuesAtColons) {
    const std::string dir = (e.dataDir() / "txt").string() + "/";
    FromTxt::Dictionary d;
    d.insert_or_assign("a", "1");
    d.insert_or_assign("url", "http");
    FromTxt::SaveFromDictionary("d", d, dir);
    // Adds a second "url" line and a line without a colon. The temporary stream closes at the end
    // of this statement, so the load below sees both lines.
    std::ofstream(dir + "d.txt", std::ios::app) << "url:https://x\nnot a pair\n";
    const auto back = FromTxt::LoadAsDictionary("d", dir);
    EXPECT_EQ(*back.find("a"), "1");
    EXPECT_EQ(*back.find("url"), "https");
    EXPECT_EQ(back.size(), 2u);
    FromTxt::SaveFromHashTable("h", d, dir);
    // The hashtable form writes keys and values in quotes and does not strip them on loading, so
    // the lookup key needs them as well.
    EXPECT_EQ(*FromTxt::LoadAsHashtable("h", dir).find("\"a\""), "\"1\"");
    // Loading a file that does not exist gives an empty result and also creates the file.
    EXPECT_TRUE(FromTxt::LoadAsDictionary("created", dir).empty());
    EXPECT_TRUE(std::filesystem::exists(dir + "created.txt"));
}

// ---- save files ----

TEST_F(DataTest, SaveFileRoundTripsThroughThePersistentDataFolder) {
    MyTestCs save;
    save.money1 = 7;
    save.author = "阿";
    save.cbs = "x";
    save.Save();
    EXPECT_TRUE(std::filesystem::exists(e.dataDir() / "table/saveData/MyTestCs.txt"));
    // A second object, so the values checked below can only have come from the file.
    MyTestCs loaded;
    loaded.LoadData();
    EXPECT_EQ(loaded.money1, 7);
    EXPECT_EQ(loaded.author, "阿");
    MyTestCs empty;
    std::filesystem::remove(e.dataDir() / "table/saveData/MyTestCs.txt");
    // With the file gone, loading leaves the fields at their defaults.
    empty.LoadData();
    EXPECT_EQ(empty.money1, 0);
    EXPECT_FALSE(log.Has("refused"));
}

}  // namespace
