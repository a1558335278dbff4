/*
 * Checks how the asset catalogue is read, looked up and cached. Each test writes catalogue texts
 * through the fixture, calls AssetInfo::Reload and then asks for entries by id, because lookups
 * keep serving the old entries until a reload. The later tests follow the compiled copy on disk:
 * it is used while its hash fits the texts, and it is thrown away and built again when it is
 * stale, damaged or holds paths the texts could not. The fixture's log recorder shows which of
 * these ways a reload took.
 */
#include "AssetTestSupport.h"
#include <filesystem>

#include "assets/AssetInfo.h"
#include "assets/CatalogueCache.h"
#include "data/table/FromJson.h"
#include "data/table/TextFile.h"

namespace {

using assettest::AssetTest;
using assettest::Entry;

TEST_F(AssetTest, CatalogueEntriesAndTheirPaths) {
    // The "sound" category also holds a plain "name" text beside its entry; it must not turn into
    // an asset, which the lookup of "name" below confirms.
    Catalogue(R"("sound":{"name":"声音",)" + Entry("40100111", "Assets/Resources/Sound/praise.ogg", "表扬") + "}," +
              R"("video":{)" + Entry("50000001", "Assets/StreamingAssets/video/intro.mp4") + "," +
              Entry("50000002", "Assets/Other/x.png") + "}");
    AssetInfo::Reload();
    const AssetInfo* praise = AssetInfo::GetAsset(40100111);
    ASSERT_NE(praise, nullptr);
    EXPECT_EQ(praise->ModelId, 40100111);
    EXPECT_EQ(praise->Desc, "表扬");
    EXPECT_EQ(praise->AssetType, "sound");
    EXPECT_TRUE(praise->IsInResources());
    EXPECT_FALSE(praise->IsInStreamAsset());
    // Path drops the folder in front: "Assets/Resources/Sound/praise.ogg" becomes
    // "Sound/praise.ogg". PathAll puts the real folder on this machine before it.
    EXPECT_EQ(praise->Path(), "Sound/praise.ogg");
    EXPECT_EQ(praise->PathAll(), e.appDataDir().string() + "/Resources/Sound/praise.ogg");
    EXPECT_EQ(AssetInfo::GetAsset("name"), nullptr);

    const AssetInfo* video = AssetInfo::GetAsset("50000001");
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->IsInStreamAsset());
    EXPECT_EQ(video->Path(), "video/intro.mp4");
    // The double slash is part of the expected result. PathAll is also used as a pool key, so its
    // exact spelling matters.
    EXPECT_EQ(video->PathAll(), e.engine().paths().streamingAssets.string() + "//video/intro.mp4");

    const AssetInfo* other = AssetInfo::GetAsset("50000002");
    // A path under neither known folder gives an entry that exists but has empty paths.
    EXPECT_EQ(other->Path(), "");
    EXPECT_EQ(other->PathAll(), "");
    EXPECT_EQ(praise->ToString(),
              "modelId=40100111,decri=表扬,set_path=Assets/Resources/Sound/praise.ogg,parse_path=Sound/praise.ogg,"
              "IsInResources=True,IsInStreamAsset=False,IsInCache=False,AssetType=sound");
}

// Id 1 is in both files and the main one wins. Id 2 is twice in the main file, under "b" and "c",
// and the later category wins. Id 3 comes from the second file alone.
TEST_F(AssetTest, MainFileAndLaterCategoriesWin) {
    Catalogue(R"("a":{)" + Entry("1", "Assets/Resources/main.png") + "},\"b\":{" + Entry("2", "Assets/Resources/b2.png") +
                  "},\"c\":{" + Entry("2", "Assets/Resources/c2.png") + "}",
              R"("a":{)" + Entry("1", "Assets/Resources/extends.png") + "," + Entry("3", "Assets/Resources/only.png") + "}");
    AssetInfo::Reload();
    EXPECT_EQ(AssetInfo::GetAsset(1)->Path(), "main.png");
    EXPECT_EQ(AssetInfo::GetAsset(2)->Path(), "c2.png");
    EXPECT_EQ(AssetInfo::GetAsset(2)->AssetType, "c");
    EXPECT_EQ(AssetInfo::GetAsset(3)->Path(), "only.png");
    // The numbers start at 1: the main file, then the extending one, and an empty name beyond
    // them.
    EXPECT_EQ(AssetInfo::GetSaveName(1), "Resources/table/EditorProduce/model_setup.txt");
    EXPECT_EQ(AssetInfo::GetSaveName(2), "Resources/table/EditorProduce/model_setup_extends.txt");
    EXPECT_EQ(AssetInfo::GetSaveName(3), "");
}

TEST_F(AssetTest, CatalogueOverrideAndReload) {
    Catalogue(R"("a":{)" + Entry("1", "Assets/Resources/shipped.png") + "}");
    AssetInfo::Reload();
    EXPECT_EQ(AssetInfo::GetAsset(1)->Path(), "shipped.png");
    // An override is a whole file with its outer braces, while Catalogue is given just the
    // categories.
    Override("table/EditorProduce/model_setup.txt", "{\"a\":{" + Entry("1", "Assets/Resources/patched.png") + "}}");
    EXPECT_EQ(AssetInfo::GetAsset(1)->Path(), "shipped.png");  // kept until Reload
    AssetInfo::Reload();
    EXPECT_EQ(AssetInfo::GetAsset(1)->Path(), "patched.png");
}

TEST_F(AssetTest, BrokenEntriesAreSkippedWithOneLinePerFile) {
    // The four are entries 1 and 2, which have no path, entry 3, which is a number, and category
    // "b", which is a number too. They share one error line, and the good entry 4 beside them
    // still loads.
    Catalogue(R"("a":{"1":{"modelId":1,"decri":"x"},"2":{"modelId":2},"3":5,)" + Entry("4", "Assets/Resources/ok.png") +
              R"(},"b":7)");
    AssetInfo::Reload();
    EXPECT_EQ(AssetInfo::GetAsset(1), nullptr);
    EXPECT_NE(AssetInfo::GetAsset(4), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Has("4 broken entries"));
}

}  // namespace

namespace {

TEST_F(AssetTest, CompiledCatalogueIsReusedUntilATextChanges) {
    // Entry 2 is broken on purpose: its report must appear again when the entries come from the
    // compiled copy, so the copy has to keep the count as well.
    Catalogue("\"a\":{" + Entry("1", "Assets/Resources/one.png") + ",\"2\":{\"modelId\":2}}");
    AssetInfo::Reload();
    EXPECT_EQ(AssetInfo::GetAsset(1)->Path(), "one.png");
    const auto cache = e.dataDir() / "cache" / "catalogue.bin";
    ASSERT_TRUE(std::filesystem::exists(cache));
    const auto written = std::filesystem::last_write_time(cache);

    // Read again from the compiled copy: the same entries, the same report.
    log.lines.clear();
    AssetInfo::Reload();
    EXPECT_EQ(AssetInfo::GetAsset(1)->Path(), "one.png");
    EXPECT_EQ(AssetInfo::GetAsset(1)->PathAll(), e.appDataDir().string() + "/Resources/one.png");
    EXPECT_TRUE(log.Has("1 broken entry"));
    // An unchanged write time shows that the second reload used the copy and did not build it
    // again.
    EXPECT_EQ(std::filesystem::last_write_time(cache), written);

    // A changed text is read again.
    Catalogue("\"a\":{" + Entry("1", "Assets/Resources/two.png") + "}");
    AssetInfo::Reload();
    EXPECT_EQ(AssetInfo::GetAsset(1)->Path(), "two.png");

    // A damaged copy is ignored and written anew.
    for (const std::string& damage : {std::string("ACAT"), std::string(), std::string(4096, '\xff')}) {
        datatest::IsolatedEngine::Write(cache, damage);
        AssetInfo::Reload();
        ASSERT_NE(AssetInfo::GetAsset(1), nullptr);
        EXPECT_EQ(AssetInfo::GetAsset(1)->Path(), "two.png");
    }
    EXPECT_GT(std::filesystem::file_size(cache), 16u);
}

}  // namespace

namespace {

// The key the catalogue's compiled copy is stored under for the texts now in place.
std::uint64_t TextsHash() {
    // The texts go in from the last source down to the first, the override before the shipped one.
    // The hash depends on this order, so it has to match the one Reload uses; otherwise the saved
    // copies below would count as stale and their contents would never be checked.
    std::vector<std::optional<std::string>> texts;
    for (int i = AssetInfo::sourcesPathCount; i >= 1; --i) {
        texts.push_back(FromJson::OverrideText(AssetInfo::GetSaveName(i)));
        texts.push_back(FromJson::ResourcesText(AssetInfo::GetSaveName(i), true));
    }
    return CatalogueCache::Hash(texts);
}

// A compiled copy that is well formed and of the right texts, but holds what
// the texts never would, is dropped and built again, and the log says so.
TEST_F(AssetTest, ACompiledCatalogueIsOnlyACache) {
    Catalogue("\"icons\":{" + Entry("1", "Assets/Resources/GameIcon.atlas") + "}");
    const auto cache = e.dataDir() / "cache" / "catalogue.bin";
    struct Row {
        const char* what;
        std::string path;
    };
    // The last path is built with its length, 24 bytes, to keep what follows the NUL.
    for (const Row& row : {Row{"a path out of the folder", "Assets/Resources/../../../etc/passwd"},
                           Row{"an absolute path", "Assets/Resources//etc/passwd"},
                           Row{"a path with a NUL byte", std::string("Assets/Resources/a\0b.png", 24)}}) {
        // Saved under the hash of the current texts, so the copy looks up to date and only the
        // check of its paths can refuse it.
        CatalogueCache::Save(TextsHash(), {{{"1", 1, "d", row.path, "icons"}}, {}});
        log.lines.clear();
        AssetInfo::Reload();
        ASSERT_NE(AssetInfo::GetAsset(1), nullptr) << row.what;
        EXPECT_EQ(AssetInfo::GetAsset(1)->Path(), "GameIcon.atlas") << row.what;
        EXPECT_TRUE(log.Has("asset catalogue cache " + cache.string() + " is damaged")) << row.what;
        EXPECT_TRUE(log.Has("built again from the catalogue texts")) << row.what;
        // Written anew: the next start reads the good copy without a word.
        log.lines.clear();
        AssetInfo::Reload();
        EXPECT_EQ(AssetInfo::GetAsset(1)->Path(), "GameIcon.atlas") << row.what;
        // Counts lines of all levels: a good copy is read in silence.
        EXPECT_EQ(log.Count(), 0u) << row.what;
    }

    // One flipped bit in a path is seen too, though every length still holds.
    auto bytes = *TextFile::Read(cache);
    const auto at = bytes.find("GameIcon");
    ASSERT_NE(at, std::string::npos);
    // Flips one bit and turns 'G' into 'g'. The path keeps its length and still looks valid, so
    // nothing but the sum can tell.
    bytes[at] ^= 0x20;
    datatest::IsolatedEngine::Write(cache, bytes);
    log.lines.clear();
    AssetInfo::Reload();
    EXPECT_EQ(AssetInfo::GetAsset(1)->Path(), "GameIcon.atlas");
    EXPECT_TRUE(log.Has("is damaged (its bytes do not match their sum)"));
}

// The texts pass the same check: an entry whose path leaves its folder is
// skipped with a line that names the catalogue file.
TEST_F(AssetTest, EntriesWhosePathLeavesTheFolderAreSkipped) {
    // Entries 1 and 3 climb out of their folders. They are reported together in one line that
    // names the first, and entry 2 between them is kept.
    Catalogue("\"a\":{" + Entry("1", "Assets/Resources/../x.png") + "," + Entry("2", "Assets/Resources/ok.png") + "," +
              Entry("3", "Assets/StreamingAssets/../../y.txt") + "," + Entry("4", "Assets/Other/../z.png") + "}");
    AssetInfo::Reload();
    EXPECT_EQ(AssetInfo::GetAsset(1), nullptr);
    EXPECT_EQ(AssetInfo::GetAsset(3), nullptr);
    EXPECT_NE(AssetInfo::GetAsset(2), nullptr);
    EXPECT_NE(AssetInfo::GetAsset(4), nullptr) << "names neither folder: kept, it loads nothing";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Has("asset catalogue " + AssetInfo::GetSaveName(1) + ": 2 entries skipped (first: \"1\": path "))
        << log.All();
}

}  // namespace
