// Every reader of outside JSON text is fed the public JSON test suite and a
// few cases of our own, as a resources file and as a persistent-data
// override: it must answer (the table, or its fallback) without crashing,
// hanging or growing without bound.
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "DataTestSupport.h"
#include "data/records/Achievement.h"
#include "data/records/GameTipData.h"
#include "data/settings/SettingManager.h"
#include "data/table/JsonText.h"
#include "data/tables/TableFruit.h"
#include "data/tables/VelkPianoData.h"
#include "support/JsonTestSuite.h"
#include "data/table/FromJson.h"
#include "data/table/UtilsJson.h"
#include "support/ValidJsonCases.h"

namespace {

using datatest::DataTest;
namespace fs = std::filesystem;


std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The value the override rule reads from `text`, if any.
std::optional<JsonData> AsOverride(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return JsonText::Parse(text);
}

long MaxRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

class RobustnessTest : public DataTest {
protected:
    // Each reader loads once when its instance is first made: make them all
    // now, with no files, so that every check below counts one load.
    void SetUp() override {
        for (const Reader& reader : Readers()) reader.load();
        log.lines.clear();
    }

    struct Reader {
        const char* name;
        void (*load)();
    };
    static const std::vector<Reader>& Readers() {
        static const std::vector<Reader> readers = {
            {"fruit table", [] { TableFruit::Inst().Reset(); }},
            {"tip table", [] { GameTipData::Inst().Reset(); }},
            {"achievement table", [] { Achievement::Inst().Reset(); }},
            {"piano file",
             [] {
                 VelkPianoData::ReloadAllDatas();
                 VelkPianoData::AllDatas();
             }},
            {"setup file", [] { SettingManager::inst().Init(); }},
        };
        return readers;
    }
    // The rows a loaded fruit table should have from `parsed`.
    static int ExpectedRows(const std::optional<JsonData>& parsed) {
        return parsed && parsed->is_object() ? static_cast<int>(parsed->size()) : 0;
    }
    // Loads every reader once; each logs exactly `errors` error lines.
    void LoadEveryReader(int errors) {
        for (const Reader& reader : Readers()) {
            log.lines.clear();
            reader.load();
            EXPECT_EQ(log.Count(engine::LogLevel::Error), errors) << reader.name;
        }
    }
    void WriteAll(const fs::path& folder, const std::string& text) {
        for (const char* name : {"table/fruit.txt", "table/game_tip.txt", "table/achievement.txt", "table/piano.txt"})
            datatest::IsolatedEngine::Write(folder / name, text);
    }
};

// One error line for a file that does not parse or is not an object, none
// for an object; the readers never crash, hang or grow without bound.
TEST_F(RobustnessTest, JsonTestSuiteThroughEveryReader) {
    const auto files = testsupport::JsonTestSuiteFiles();
    if (files.empty()) GTEST_SKIP() << "the JSON test suite is not beside the clone";
    EXPECT_EQ(files.size(), 340u);
    const std::string sentinel = R"({"1":{"int_id":1,"str_desc_cn":"哨兵"}})";
    const std::string setupSentinel = R"({"logo_count":7})";
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string text = Read(file);

        // As the resources text: the table, or an empty table and defaults.
        WriteAll(e.resourcesDir(), text);
        datatest::IsolatedEngine::Write(e.resourcesDir() / "setup.txt", text);
        fs::remove_all(e.dataDir() / "table");
        const auto parsed = JsonText::Parse(text);
        const bool isObject = parsed && parsed->is_object();
        LoadEveryReader(isObject ? 0 : 1);
        EXPECT_EQ(TableFruit::Inst().Count(), ExpectedRows(parsed));
        if (!isObject) {
            EXPECT_EQ(SettingManager::inst().LogoCount, 5);
            EXPECT_EQ(TableFruit::Inst().AllDataCsBases().size(), 0u);
        }

        // As the override of a good resources text: the override when it
        // parses after its lines are joined, else the resources text.
        WriteAll(e.resourcesDir(), sentinel);
        datatest::IsolatedEngine::Write(e.resourcesDir() / "setup.txt", setupSentinel);
        WriteAll(e.dataDir(), text);
        datatest::IsolatedEngine::Write(e.appDataDir() / "setup.txt", text);
        const auto asOverride = AsOverride(text);
        LoadEveryReader(asOverride && asOverride->is_object() ? 0 : 1);
        if (asOverride) {
            EXPECT_EQ(TableFruit::Inst().Count(), ExpectedRows(asOverride));
        } else {
            ASSERT_NE(TableFruit::Inst().GetDataCs("1"), nullptr);
            EXPECT_EQ(TableFruit::Inst().GetDataCs("1")->desc_cn, "哨兵");
            EXPECT_EQ(SettingManager::inst().LogoCount, 7);
        }
        fs::remove(e.appDataDir() / "setup.txt");
    }
    EXPECT_LT(MaxRssMegabytes(), 1024);
}

TEST_F(RobustnessTest, RowsThatAreNotObjectsReadAsDefaults) {
    Resource("table/fruit.txt", R"({"1":5,"2":"x","3":[1,2],"4":null,"5":{"int_id":5,"str_desc_cn":"五"}})");
    TableFruit::Inst().Reset();
    EXPECT_EQ(TableFruit::Inst().Count(), 5);
    for (const char* key : {"1", "2", "3"}) {
        ASSERT_NE(TableFruit::Inst().GetDataCs(key), nullptr) << key;
        EXPECT_EQ(TableFruit::Inst().GetDataCs(key)->id, 0);
        EXPECT_EQ(TableFruit::Inst().GetDataCs(key)->desc_cn, "");
    }
    EXPECT_EQ(TableFruit::Inst().GetDataCs("4"), nullptr);
    EXPECT_EQ(TableFruit::Inst().GetDataCs("5")->desc_cn, "五");
    // One line for the file, however many of its rows are bad.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(log.Has("3 row(s) are not objects"));
}

TEST_F(RobustnessTest, TenMegabyteStringsLoadBothWays) {
    const std::string big(10 << 20, 'a');
    Resource("table/fruit.txt", R"({"1":{"str_desc_cn":")" + big + R"("}})");
    TableFruit::Inst().Reset();
    EXPECT_EQ(TableFruit::Inst().GetDataCs("1")->desc_cn.size(), big.size());
    Override("table/fruit.txt", R"({"1":{"str_desc_en":")" + big + R"("}})");
    TableFruit::Inst().Reset();
    EXPECT_EQ(TableFruit::Inst().GetDataCs("1")->desc_en.size(), big.size());
    EXPECT_EQ(TableFruit::Inst().GetDataCs("1")->desc_cn, "");
}

// The cases the suite lacks, through the setup reader: a BOM, a 10 MB
// text, values that are not numbers, and escapes in the override.
TEST_F(RobustnessTest, SetupFileOwnCases) {
    SettingManager& s = SettingManager::inst();
    Resource("setup.txt", "\xEF\xBB\xBF{\"logo_count\":8}");
    s.Init();
    EXPECT_EQ(s.LogoCount, 8);
    const std::string big(10 << 20, 'u');
    Resource("setup.txt", R"({"res_url":")" + big + R"(","logo_count":{"a":1},"ip_list":[1,2],"ip_set":"x"})");
    s.Init();
    EXPECT_EQ(s.ResUpdateURL.size(), big.size());
    EXPECT_EQ(s.LogoCount, 0);
    EXPECT_EQ(s.IpList, std::vector<std::string>{"[1,2]"});
    EXPECT_EQ(s.Ipset, 0);
    AppData("setup.txt", R"({"res_url":"\u82f9\u679c","ip_list_a":"\u0068ttp://a/"})");
    s.Init();
    EXPECT_EQ(s.ResUpdateURL, "苹果");
    EXPECT_EQ(s.IP, "http://a/");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Every valid JSON text reads, through every reader of JSON text, to the
// value the JSON library parses from it directly.
TEST_F(RobustnessTest, ValidJsonReadsAsTheLibraryParsesItThroughEveryReader) {
    const fs::path folder = e.appDataDir() / "valid";
    for (const testsupport::ValidJsonCase& c : testsupport::ValidJsonCasesAndSuite()) {
        SCOPED_TRACE(c.name);
        const JsonData expected = JsonData::parse(c.text);
        log.lines.clear();
        Resource("table/valid.txt", R"({"from":"the resources text"})");
        Override("table/valid.txt", c.text);
        EXPECT_EQ(FromJson::LoadAsJsonDataFromResources("Resources/table/valid"), expected) << "override";
        fs::remove(e.dataDir() / "table/valid.txt");
        Resource("table/valid.txt", c.text);
        EXPECT_EQ(FromJson::LoadAsJsonDataFromResources("Resources/table/valid"), expected) << "resources text";
        datatest::IsolatedEngine::Write(folder / "valid.txt", c.text);
        EXPECT_EQ(FromJson::LoadAsJsonData("valid", folder.string(), false), expected) << "file of a folder";
        const auto all = FromJson::LoadParentPathAsJsonData(folder.string());
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all.begin()->second, expected) << "every file of a folder";
        EXPECT_EQ(UtilsJson::StringToJson(c.text), expected) << "StringToJson";
        EXPECT_EQ(JsonText::Parse(c.text), std::optional<JsonData>(expected)) << "JsonText";
        // A file holding only null is the one valid text that is worth a line.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), expected.is_null() ? 2 : 0);
    }
}

struct EscapeCase {
    const char* override;
    std::optional<std::string> expected;  // nothing: the resources text is used
};

class EscapeTest : public RobustnessTest, public ::testing::WithParamInterface<EscapeCase> {};

// The override's escapes are JSON's, resolved by the parser; a cell then
// reads as its characters (a double quote in it does not survive reading).
TEST_P(EscapeTest, OverrideEscapesAreTheJsonOnes) {
    Resource("table/fruit.txt", R"({"1":{"str_desc_cn":"resources"}})");
    Override("table/fruit.txt", GetParam().override);
    TableFruit::Inst().Reset();
    auto fruit = TableFruit::Inst().GetDataCs("1");
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(fruit->desc_cn, GetParam().expected.value_or("resources"));
}

INSTANTIATE_TEST_SUITE_P(
    Escapes, EscapeTest,
    ::testing::Values(EscapeCase{R"({"1":{"str_desc_cn":"\u82f9\u679c"}})", "苹果"},
                      EscapeCase{R"({"1":{"str_desc_cn":"\ud83c\udf4e"}})", "🍎"},
                      EscapeCase{R"({"1":{"str_desc_cn":"\ud800"}})", std::nullopt},  // a lone surrogate is not JSON
                      EscapeCase{R"({"1":{"str_desc_cn":"a\u0022b"}})", "ab"},
                      EscapeCase{R"({"1":{"str_desc_cn":"say \"hi\""}})", "say hi"},
                      EscapeCase{R"({"1":{"str_desc_cn":"a\\b"}})", "a\\b"},
                      EscapeCase{R"({"1":{"str_desc_cn":"line\nbreak"}})", "line\nbreak"},
                      EscapeCase{R"({"1":{"str_desc_cn":"nul\u0000"}})", std::string("nul\0", 4)},
                      EscapeCase{R"({"1":{"str_desc_cn":"tab\tx"}})", "tab\tx"},
                      EscapeCase{R"({"1":{"str_desc_cn":"\\u0041"}})", "\\u0041"},
                      EscapeCase{"{\"1\":{\"str_desc_cn\":\"raw\ttab\"}}", std::nullopt},  // a raw tab is not JSON
                      EscapeCase{"\xEF\xBB\xBF{\"1\":{\"str_desc_cn\":\"bom\"}}", "bom"}));

TEST_F(RobustnessTest, ByteOrderMarkAndDeepNestingInTheResourcesText) {
    Resource("table/fruit.txt", "\xEF\xBB\xBF{\"1\":{\"str_desc_cn\":\"bom\"}}");
    TableFruit::Inst().Reset();
    EXPECT_EQ(TableFruit::Inst().GetDataCs("1")->desc_cn, "bom");
    Resource("table/fruit.txt", R"({"1":{"str_desc_cn":)" + std::string(100000, '[') + std::string(100000, ']') + "}}");
    TableFruit::Inst().Reset();
    EXPECT_EQ(TableFruit::Inst().Count(), 0);
    EXPECT_TRUE(log.Has("nested deeper"));
}

}  // namespace
