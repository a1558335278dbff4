/*
 * Checks loading through AssetManager and the bundles beneath it. An asset is asked for by path or
 * catalogue id, read from the resources or from a tar bundle in the data folder, and kept in a
 * pool under its path; later loads are served from there. Templates are pooled once and cloned for
 * each game object, while other kinds are shared. List and asynchronous loads make progress as
 * frames run, so those tests step the engine and count the callbacks. The pool is shared static
 * state, which the tests reach through PoolOwner and ContainsKey.
 */
#include <fstream>
#include <iterator>

#include "AssetTestSupport.h"
#include "TarWriter.h"
#include "assets/AssetBundle.h"
#include "assets/AssetInfo.h"
#include "assets/AssetManager.h"
#include "assets/AsyncEvent.h"
#include "engine/Engine.h"
#include "engine/Texture.h"
#include "toolkit/Template.h"

namespace {

using assettest::AssetTest;
using assettest::Entry;

TEST_F(AssetTest, TemplateClonesAreDistinctAndTheTemplatePooledOnce) {
    // The 2 is the number of children the clone is expected to have. The loads below leave out the
    // ".tpl" ending.
    Resource("UI/MoudleUI/endwindow.tpl", TemplateText("endwindow", 2));
    engine::GameObject* a = AssetManager::LoadGameObject("UI/MoudleUI/endwindow");
    engine::GameObject* b = AssetManager::LoadAsset("UI/MoudleUI/endwindow", true).gameObject();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "endwindow");
    EXPECT_EQ(a->childCount(), 2u);
    // Two clones were made, but the pool holds the one template they came from.
    EXPECT_EQ(AssetManager::PoolOwner().size(), 1u);
    auto tpl = AssetManager::LoadAsset<toolkit::Template>("UI/MoudleUI/endwindow");
    ASSERT_NE(tpl, nullptr);
    // Asking for the template itself gives the same pointer by either call; just the game object
    // is copied.
    EXPECT_EQ(AssetManager::LoadAsset("UI/MoudleUI/endwindow").As<toolkit::Template>(), tpl);
}

TEST_F(AssetTest, CatalogueIdsResolveAndMissingIdsFallBackToTheirText) {
    Catalogue("\"template\":{" + Entry("ShuCandyWindow", "Assets/Resources/UI/Window/candy.tpl") + "}");
    AssetInfo::Reload();
    Resource("UI/Window/candy.tpl", TemplateText("candy"));
    Resource("123.txt", "plain");
    EXPECT_EQ(AssetManager::LoadGameObject("ShuCandyWindow")->name(), "candy");
    // An asset found through the catalogue is pooled under its full path and not under the id it
    // was asked by.
    EXPECT_TRUE(AssetManager::ContainsKey(AssetInfo::GetAsset("ShuCandyWindow")->PathAll()));
    // 123 is not in the catalogue, so its digits are taken as a resource name and "123.txt" is
    // found.
    EXPECT_EQ(*AssetManager::LoadAsset<std::string>(123), "plain");
    log.lines.clear();
    // With neither an entry nor a file of that name, the result is an empty Asset and a line in
    // the log.
    EXPECT_FALSE(AssetManager::LoadAsset(40100999));
    EXPECT_TRUE(log.Has("没有那种方式加载该资源，路径为：40100999"));
}

TEST_F(AssetTest, TypedLoadsRefuseAssetsOfAnotherKind) {
    Resource("words.txt", "text");
    // The file is text, so asking for a texture gives null and no wrongly cast pointer. The string
    // load after it shows that the refusal leaves the asset usable.
    EXPECT_EQ(AssetManager::LoadAsset<engine::Texture>("words"), nullptr);
    EXPECT_EQ(*AssetManager::LoadAsset<std::string>("words"), "text");
    EXPECT_EQ(AssetManager::LoadAsset<toolkit::Template>("words"), nullptr);
    EXPECT_EQ(AssetManager::LoadGameObject("words"), nullptr);
}

TEST_F(AssetTest, ClearEmptiesTheOrdinaryPoolButNotTheLastingOne) {
    Resource("a.txt", "one");
    Resource("b.txt", "lasting");
    EXPECT_EQ(*AssetManager::LoadAsset<std::string>("a"), "one");
    EXPECT_EQ(*AssetManager::LoadAsset<std::string>("b", true), "lasting");
    // The files change behind the pool's back: an old text then means the pool answered, a new one
    // that the file was read again.
    Resource("a.txt", "two");
    Resource("b.txt", "changed");
    EXPECT_EQ(*AssetManager::LoadAsset<std::string>("a"), "one");  // served from the pool
    AssetManager::Clear();
    EXPECT_EQ(*AssetManager::LoadAsset<std::string>("a"), "two");
    // Clear leaves what was loaded with `true`, so "b" still has its first text although the file
    // has changed.
    EXPECT_EQ(*AssetManager::LoadAsset<std::string>("b", true), "lasting");
    EXPECT_TRUE(AssetManager::ContainsKey("b"));
}

TEST_F(AssetTest, ClearLongestObjectRemovesTheEntryUsedLongestAgo) {
    for (const char* name : {"x", "y", "z"}) Resource(std::string(name) + ".txt", name);
    for (const char* name : {"x", "y", "z"}) AssetManager::LoadAsset(name);
    // The times are then set by hand, so the order of use does not depend on how fast the loads
    // ran. "y" has the lowest, 1, and is the one to go.
    auto& pool = AssetManager::PoolOwner();
    pool.find("x")->second.time = 3;
    pool.find("y")->second.time = 1;
    pool.find("z")->second.time = 2;
    AssetManager::ClearLongestObject();
    EXPECT_FALSE(AssetManager::ContainsKey("y"));
    EXPECT_TRUE(AssetManager::ContainsKey("x"));
    EXPECT_TRUE(AssetManager::ContainsKey("z"));
}

TEST_F(AssetTest, RemoveAndDestroy) {
    Resource("t.txt", "text");
    Asset text = AssetManager::LoadAsset("t");
    // With false the asset is taken out of the pool and handed to the caller, the same object as
    // before. With true, below, nothing comes back.
    EXPECT_EQ(AssetManager::Remove("t", false).As<std::string>(), text.As<std::string>());
    AssetManager::LoadAsset("t");
    EXPECT_FALSE(AssetManager::Remove("t", true));
    EXPECT_FALSE(AssetManager::ContainsKey("t"));

    engine::GameObject* go = e.world().CreateGameObject("doomed");
    AssetManager::Destroy(go);
    // Destroying also switches the object off at once, so it is inactive as soon as the call
    // returns.
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(go->destroyed());
    // A null object is accepted.
    AssetManager::Destroy(static_cast<engine::GameObject*>(nullptr));
}

TEST_F(AssetTest, ListLoadsReportEachItemOnItsOwnFrame) {
    Resource("one.txt", "1");
    Resource("three.txt", "3");
    bool endedEmpty = false;
    // An empty list ends within the call and counts as a success. The missing progress callback is
    // allowed.
    AssetManager::LoadAssets({}, nullptr, [&](bool ok) { endedEmpty = ok; });
    EXPECT_TRUE(endedEmpty);

    std::vector<float> progress;
    std::vector<bool> loaded;
    int ends = 0;
    // Starts as true so that the expected false can only have come from the end callback.
    bool allLoaded = true;
    AssetManager::LoadAssets(
        {"one", "two", "three"},
        [&](float p, const Asset& a) {
            progress.push_back(p);
            loaded.push_back(static_cast<bool>(a));
        },
        [&](bool ok) {
            ++ends;
            allLoaded = ok;
        });
    EXPECT_EQ(progress.size(), 1u);  // the first item loads at once
    e.RunFrames(1);
    EXPECT_EQ(progress.size(), 2u);
    e.RunFrames(1);
    EXPECT_EQ(progress.size(), 3u);
    EXPECT_EQ(ends, 0);
    // The end is reported one frame after the last item and not together with it.
    e.RunFrames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(allLoaded);
    // Progress is the number of items handled over the total. The missing "two" counts as handled,
    // gives an empty asset and turns the final result false.
    EXPECT_EQ(progress, (std::vector<float>{1.0f / 3, 2.0f / 3, 1.0f}));
    EXPECT_EQ(loaded, (std::vector<bool>{true, false, true}));
    // More frames must not report the end a second time.
    e.RunFrames(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(AssetTest, AsynchronousLoadsPoolTheirAssetAndReportOnce) {
    Resource("later.txt", "async");
    std::vector<int> params;
    std::vector<std::string> completed;
    // The 7 is handed back to the callback as a std::any, so the cast must name the exact type,
    // int.
    auto event = AssetManager::LoadAssetAsync("later", [&](std::any p) { params.push_back(std::any_cast<int>(p)); }, 7);
    Callback<std::string> done = [&](std::string path) { completed.push_back(path); };
    event->CompletedEvent.Add(done);
    // Nothing has completed when the call returns, which leaves time to add the listener above.
    EXPECT_FALSE(event->IsDone());
    // The limit of five frames makes a load that never ends fail the assert below and not hang the
    // test.
    for (int i = 0; i < 5 && !event->IsDone(); ++i) e.RunFrames(1);
    ASSERT_TRUE(event->IsDone());
    EXPECT_EQ(params, std::vector<int>{7});
    EXPECT_EQ(completed, std::vector<std::string>{"later"});
    EXPECT_EQ(*event->asset.As<std::string>(), "async");
    EXPECT_FLOAT_EQ(event->Progress, 1.0f);
    EXPECT_TRUE(AssetManager::ContainsKey("later"));

    auto missing = AssetManager::LoadAssetAsync("nowhere", [&](std::any) { params.push_back(0); });
    for (int i = 0; i < 5 && !missing->IsDone(); ++i) e.RunFrames(1);
    // A missing asset still completes, with an empty result and no entry in the pool; waiting for
    // IsDone therefore ends either way.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->asset);
    EXPECT_FALSE(AssetManager::ContainsKey("nowhere"));
}

// ---- asset bundles ----

TEST_F(AssetTest, StreamingAssetsLoadFromABundleInThePersistentDataFolder) {
    Catalogue("\"video\":{" + Entry("60000001", "Assets/StreamingAssets/Movies/Intro.txt") + "," +
              Entry("60000002", "Assets/StreamingAssets/Movies/Gone.txt") + "}");
    AssetInfo::Reload();
    // The bundle is looked for in lower case: "Movies/Intro.txt" leads to movies/intro.tar. Inside
    // it the member is chosen by the asset's name, so "other.txt" is passed over although it comes
    // first.
    assettest::WriteTar(e.dataDir() / "movies" / "intro.tar", {{"other.txt", "no"}, {"Intro.txt", "from the bundle"}});
    Asset intro = AssetManager::LoadAsset(60000001);
    ASSERT_TRUE(intro);
    EXPECT_EQ(*intro.As<std::string>(), "from the bundle");
    const std::string key = AssetInfo::GetAsset(60000001)->PathAll();
    ASSERT_TRUE(AssetManager::abs().contains(key));
    EXPECT_NE(AssetManager::abs().find(key)->second, nullptr);

    EXPECT_FALSE(AssetManager::LoadAsset(60000002));
    const std::string goneKey = AssetInfo::GetAsset(60000002)->PathAll();
    EXPECT_TRUE(AssetManager::abs().contains(goneKey));  // remembered though none opened
    // Removing by id finds the same full path as loading did and forgets the bundle along with the
    // asset.
    AssetManager::Remove("60000001", false);
    EXPECT_FALSE(AssetManager::abs().contains(key));
}

TEST_F(AssetTest, BrokenBundlesAndRefusedPathsFailCleanly) {
    Catalogue("\"x\":{" + Entry("70000001", "Assets/StreamingAssets/bad.txt") + "," +
              Entry("70000002", "Assets/StreamingAssets/../../escape.txt") + "}");
    AssetInfo::Reload();
    // The escaping entry is refused when the catalogue is read.
    EXPECT_NE(AssetInfo::GetAsset(70000001), nullptr);
    EXPECT_TRUE(log.Has("escape.txt\" leaves its folder"));
    // Has the size of a small archive but no valid header, so opening it must fail and log a line.
    datatest::IsolatedEngine::Write(e.dataDir() / "bad.tar", std::string(2048, 'x'));
    log.lines.clear();
    EXPECT_FALSE(AssetManager::LoadAsset(70000001));
    EXPECT_TRUE(log.Has("asset bundle"));
    // The refused entry never got into the catalogue, so the id falls back to its own text and
    // finds nothing.
    EXPECT_FALSE(AssetManager::LoadAsset(70000002));
}

TEST(AssetBundle, ReadsMembersByNameAndRejectsDamage) {
    testsupport::TempDir dir("acorn-bundle");
    assettest::WriteTar(dir / "b.tar", {{"sub/Hello.txt", "hi"}, {"big.txt", std::string(1500, 'z')}});
    auto bundle = AssetBundle::LoadFromFile(dir / "b.tar");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Members().size(), 2u);
    // Members are found by bare name: the folder "sub/", the ending and the case of the letters do
    // not matter.
    EXPECT_EQ(*bundle->LoadAsset("Hello").As<std::string>(), "hi");
    EXPECT_EQ(*bundle->LoadAsset("hello").As<std::string>(), "hi");
    // 1500 bytes fill more than two of a tar's 512-byte blocks, so the data is read across blocks
    // and without the padding of the last.
    EXPECT_EQ(bundle->LoadAsset("big").As<std::string>()->size(), 1500u);
    EXPECT_FALSE(bundle->LoadAsset("none"));
    // "Hello", "hello" and "big" make three; the two spellings count separately though they name
    // one member, and the failed "none" does not count.
    EXPECT_EQ(bundle->LoadedCount(), 3u);
    bundle->Unload(true);
    EXPECT_EQ(bundle->LoadedCount(), 0u);

    std::string bytes;
    {
        std::ifstream in(dir / "b.tar", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    bytes[130] = '9';  // a size digit that is not octal breaks the checksum
    dir.Write("damaged.tar", bytes);
    datatest::LogRecorder log;
    EXPECT_EQ(AssetBundle::LoadFromFile(dir / "damaged.tar"), nullptr);
    EXPECT_EQ(AssetBundle::LoadFromFile(dir / "missing.tar"), nullptr);
    dir.Write("short.tar", bytes.substr(0, 2000));
    EXPECT_EQ(AssetBundle::LoadFromFile(dir / "short.tar"), nullptr);
}

}  // namespace
