// The catalogue reader takes every file of the public JSON test suite as
// either catalogue file, as a resources file and as an override.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AssetTestSupport.h"
#include "assets/AssetInfo.h"
#include "assets/AssetManager.h"

namespace {

namespace fs = std::filesystem;
using assettest::AssetTest;
using assettest::Entry;

const fs::path kCorpus = fs::path(ACORN_SOURCE_DIR) / ".." / "shared" / "corpus" / "jsontestsuite";

TEST_F(AssetTest, JsonTestSuiteAsTheCatalogue) {
    std::vector<fs::path> files;
    for (const char* dir : {"test_parsing", "test_transform"}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(kCorpus / dir, ec)) files.push_back(entry.path());
    }
    if (files.empty()) GTEST_SKIP() << "the JSON test suite is not at " << kCorpus;
    std::sort(files.begin(), files.end());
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

}  // namespace
