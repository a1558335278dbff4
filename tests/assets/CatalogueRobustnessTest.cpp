// The catalogue reader takes every file of the public JSON test suite as
// either catalogue file, as a resources file and as an override.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AssetTestSupport.h"
#include "assets/AssetInfo.h"
#include "assets/AssetManager.h"
#include "assets/CatalogueText.h"
#include "data/table/JsonText.h"
#include "support/JsonTestSuite.h"
#include "support/ValidJsonCases.h"

namespace {

namespace fs = std::filesystem;
using assettest::AssetTest;
using assettest::Entry;


TEST_F(AssetTest, JsonTestSuiteAsTheCatalogue) {
    const std::vector<fs::path> files = testsupport::JsonTestSuiteFiles();
    if (files.empty()) GTEST_SKIP() << "the JSON test suite is not beside the clone";
    const std::string good = "{\"t\":{" + Entry("1", "Assets/Resources/good.txt") + "}}";
    Resource("good.txt", "good");
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The main catalogue broken, the extends file good: the good entry survives.
        Resource("table/EditorProduce/model_setup.txt", text.str());
        Resource("table/EditorProduce/model_setup_extends.txt", good);
        log.lines.clear();
        AssetInfo::Reload();
        EXPECT_NE(AssetInfo::GetAsset(1), nullptr);
        AssetManager::LoadAsset(1);
        EXPECT_LE(log.Count(engine::LogLevel::Error), 1);  // one line for the broken file, if broken
        // As the override of a good main catalogue.
        Resource("table/EditorProduce/model_setup.txt", good);
        Override("table/EditorProduce/model_setup.txt", text.str());
        log.lines.clear();
        AssetInfo::Reload();
        AssetInfo::Infos();
        EXPECT_LE(log.Count(engine::LogLevel::Error), 1);
        fs::remove(e.dataDir() / "table/EditorProduce/model_setup.txt");
    }
}

// The cases the suite lacks: a BOM, a 10 MB description, escapes that the
// override resolves before parsing, a category whose entries are not objects.
TEST_F(AssetTest, CatalogueOwnCases) {
    Resource("table/EditorProduce/model_setup.txt", "\xEF\xBB\xBF{\"t\":{" + Entry("1", "Assets/Resources/a.txt") + "}}");
    AssetInfo::Reload();
    EXPECT_NE(AssetInfo::GetAsset(1), nullptr);
    const std::string big(10 << 20, 'd');
    Catalogue("\"t\":{" + Entry("2", "Assets/Resources/b.txt", big) + R"(,"3":[1],"4":"x"})");
    log.lines.clear();
    AssetInfo::Reload();
    ASSERT_NE(AssetInfo::GetAsset(2), nullptr);
    EXPECT_EQ(AssetInfo::GetAsset(2)->Desc.size(), big.size());
    EXPECT_EQ(AssetInfo::GetAsset(3), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    Override("table/EditorProduce/model_setup.txt",
             R"({"t":{"5":{"modelId":5,"decri":"\u82f9\u679c","path":"Assets/Resources/\u0063.txt"}}})");
    AssetInfo::Reload();
    ASSERT_NE(AssetInfo::GetAsset(5), nullptr);
    EXPECT_EQ(AssetInfo::GetAsset(5)->Desc, "苹果");
    EXPECT_EQ(AssetInfo::GetAsset(5)->Path(), "c.txt");
}

TEST_F(AssetTest, TwoThousandEntriesLoad) {
    std::string body = "\"pictures\":{\"name\":\"图片\"";
    for (int i = 0; i < 2000; ++i) {
        body += ',';
        body += Entry(std::to_string(30100000 + i), "Assets/Resources/p/" + std::to_string(i) + ".png");
    }
    Catalogue(body + "}");
    AssetInfo::Reload();
    EXPECT_EQ(AssetInfo::Infos().size(), 2000u);
    EXPECT_EQ(AssetInfo::GetAsset(30101999)->Path(), "p/1999.png");
}

// Every valid JSON value, as an asset's description, reads as the JSON
// library parses it: through the fast reader and the one of record alike,
// and through the override rule.
TEST_F(AssetTest, ValidJsonAsADescriptionReadsAsTheLibraryParsesIt) {
    Resource("table/EditorProduce/model_setup.txt", "{}");
    for (const testsupport::ValidJsonCase& c : testsupport::ValidJsonCasesAndSuite()) {
        SCOPED_TRACE(c.name);
        JsonData value = JsonData::parse(c.text);
        // Most cases hold one scalar in an array: that scalar, as written, is
        // the description.
        std::string member = c.text;
        if (value.is_array() && value.size() == 1 && !value[0].is_structured()) {
            member = c.text.substr(c.text.find('[') + 1, c.text.rfind(']') - c.text.find('[') - 1);
            value = JsonData(value[0]);
        }
        // A scalar becomes the description's text; a container breaks the entry.
        std::optional<std::string> expected;
        if (value.is_string()) {
            expected = value.get<std::string>();
            std::erase(*expected, '"');
        } else if (value.is_number()) {
            expected = JsonText::NumberText(value);
        } else if (value.is_boolean()) {
            expected = value.get<bool>() ? "true" : "false";
        } else if (value.is_null()) {
            expected = "";
        }
        const std::string text = R"({"t":{"1":{"modelId":1,"path":"Assets/Resources/a.txt","decri":)" + member + "}}}";
        std::string error;
        const auto fast = CatalogueText::Read(text, error);
        const auto ofRecord = CatalogueText::ReadWithNlohmann(text, error);
        ASSERT_TRUE(fast && ofRecord) << error;
        EXPECT_EQ(*fast, *ofRecord);
        Override("table/EditorProduce/model_setup.txt", text);
        AssetInfo::Reload();
        const AssetInfo* info = AssetInfo::GetAsset(1);
        ASSERT_EQ(info != nullptr, expected.has_value());
        if (info) {
            EXPECT_EQ(info->Desc, *expected);
        }
    }
}

}  // namespace
