/*
 * Runs the promotion manager against a local server whose faults are chosen by flags, and checks
 * which list ends up shown: the server's, the kept one or the packed one. The fixture writes a
 * sample site into a temporary folder. Fetch starts the manager and runs frames until it stops
 * loading, and the tests then read the manager's source, its fetch count and the cache. The
 * manager and the cache outlive a single fetch, so a test that must start with nothing kept first
 * removes the "promo" folder from the persistent data path.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PromoServer.h"
#include "data/table/FromJson.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/WebClient.h"
#include "engine/World.h"
#include "services/promo/InterpolateNewComponent.h"
#include "services/promo/InterpolateNewMgr.h"
#include "services/promo/PromoCache.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"
#include "toolkit/Texture.h"

namespace {

using promotest::Ids;
using promotest::ListText;
using promotest::PromoServer;
using promotest::Record;
using Mgr = InterpolateNewMgr;

class PromoServerTest : public ::testing::Test {
protected:
    PromoServerTest() {
        promotest::MakeSampleFolder(site.path(), ListText({Record(1, 30), Record(2, 10), Record(3, 20, "[1]", "[2]")}),
                                    {1, 2});
        // Set again for every test because the manager is a singleton and the hanging-server test
        // shortens this value.
        Mgr::inst().fetchTimeoutSeconds = 10;
    }

    // Starts fetching from `server` and runs frames until the manager is done
    // (bounded by wall time: the server answers in real time).
    void Fetch(const std::string& server) {
        // One test may fetch several times, and each fetch must be seen to call back exactly once.
        inits = 0;
        Mgr::inst().Init(2, [this] { ++inits; }, server);
        RunUntil([] { return !Mgr::inst().IsLoading(); });
    }
    // The condition is tested before the first frame, so one that already holds runs no frame at
    // all. It is tested once more after the loop, so success on the last frame still counts.
    template <class F>
    void RunUntil(F done, double seconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            e.RunFrames(1);
            SDL_Delay(2);
        }
        // A fatal assertion leaves just this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(done()) << "gave up waiting";
    }

    // One entry of a page, with an icon widget; `loaded` counts its icons.
    InterpolateNewComponent* Entry() {
        engine::GameObject* go = e.world().CreateGameObject("Entry");
        auto* entry = go->AddComponent<InterpolateNewComponent>();
        entry->rawImg = e.world().CreateGameObject("Icon", go)->AddComponent<toolkit::Texture>();
        entry->OnLoadedImg = [this] { ++loaded; };
        return entry;
    }

    // Members are built in this order and destroyed in reverse, so the log capture and the folder
    // exist before the engine starts and are still there while it shuts down.
    testsupport::LogCapture quiet;
    testsupport::TempDir site{"acorn-promo"};
    testsupport::TestEngine e{{.sdl = true}};
    int inits = 0;
    int loaded = 0;
};

TEST_F(PromoServerTest, TheServersListIsShownSortedFilteredAndKept) {
    PromoServer server(site.path());
    ASSERT_TRUE(server.Running());
    Fetch(server.Url());
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(Mgr::inst().source(), Mgr::Source::Server);
    // The second number of a record sorts upwards: 2 has 10 and 1 has 30. Record 3, with 20, would
    // otherwise stand between them.
    EXPECT_EQ(Ids(Mgr::inst().appList), (std::vector<int>{2, 1})) << "3 is filtered out of app 2";
    EXPECT_TRUE(PromoCache::ForThisRun().ListText().has_value());
}

TEST_F(PromoServerTest, FailuresAreRetriedFiveTimesThenTheKeptListStays) {
    {
        PromoServer server(site.path());
        Fetch(server.Url());
    }
    // The server answers 500 now: six fetches, one onInit, the kept list shown.
    PromoServer failing(site.path(), {"--status", "500"});
    Fetch(failing.Url());
    // One first try and five retries. The count starts over with each Init, so the successful
    // fetch above is not in it.
    EXPECT_EQ(Mgr::inst().Fetches(), 6);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(Mgr::inst().source(), Mgr::Source::Kept);
    EXPECT_EQ(Ids(Mgr::inst().appList), (std::vector<int>{2, 1}));
}

TEST_F(PromoServerTest, WithNothingKeptEveryFaultEndsWithThePackedListAndOneInit) {
    const std::vector<std::vector<std::string>> faults = {
        {"--status", "404"}, {"--drop"}, {"--truncate", "20"}, {"--huge", "50"}};
    for (const auto& fault : faults) {
        // A kept list would be shown in place of the packed one, so each fault starts without any.
        std::filesystem::remove_all(std::filesystem::path(FromJson::PersistentDataPath()) / "promo");
        PromoServer server(site.path(), fault);
        Fetch(server.Url());
        EXPECT_EQ(inits, 1) << fault[0];
        EXPECT_EQ(Mgr::inst().source(), Mgr::Source::Packed) << fault[0];
        EXPECT_FALSE(PromoCache::ForThisRun().ListText().has_value()) << fault[0];
    }
    // Refused connections.
    Fetch("http://127.0.0.1:9/");
    EXPECT_EQ(Mgr::inst().Fetches(), 6);
    EXPECT_EQ(inits, 1);
}

TEST_F(PromoServerTest, AMalformedListIsNotRetriedAndNotKept) {
    std::filesystem::remove_all(std::filesystem::path(FromJson::PersistentDataPath()) / "promo");
    // Replaces the list written by the constructor with one that breaks off inside its array.
    promotest::MakeSampleFolder(site.path(), "{\"list\": [", {});
    PromoServer server(site.path());
    Fetch(server.Url());
    // The answer did arrive, so asking again is not tried, unlike after a failed request.
    EXPECT_EQ(Mgr::inst().Fetches(), 1);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(Mgr::inst().source(), Mgr::Source::Packed);
}

TEST_F(PromoServerTest, AHangingServerTimesOutWhileFramesKeepRunning) {
    // Six fetches of 0.5 s take about 3 s, well within the 20 s of RunUntil. With the fixture's 10
    // s they would need 60 s and the wait would give up.
    Mgr::inst().fetchTimeoutSeconds = 0.5;
    PromoServer server(site.path(), {"--hang"});
    const std::uint64_t before = e.engine().clock().frameCount();
    Fetch(server.Url());
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(Mgr::inst().Fetches(), 6);
    EXPECT_GT(e.engine().clock().frameCount() - before, 100u) << "frames ran during the wait";
}

TEST_F(PromoServerTest, IconsAreFetchedOnceAndKeptUntilTheListChanges) {
    PromoServer server(site.path());
    Fetch(server.Url());
    auto* entry = Entry();
    toolkit::Texture* icon = entry->rawImg.Get();
    entry->SetData(Mgr::inst().appList[0]);
    RunUntil([&] { return loaded == 1; });
    EXPECT_NE(icon->mainTexture(), nullptr);
    EXPECT_TRUE(PromoCache::ForThisRun().Icon(2).has_value());

    // Kept: shown at once, without a fetch.
    entry->SetData(Mgr::inst().appList[0]);
    // No frame runs between SetData and this check, so the callback must have come from inside
    // SetData.
    EXPECT_EQ(loaded, 2);

    // A changed list drops the kept icons.
    PromoCache::ForThisRun().StoreList(ListText({Record(2, 1)}));
    // The new list still holds id 2, so the icon goes because the list changed and not because its
    // entry vanished.
    EXPECT_FALSE(PromoCache::ForThisRun().Icon(2).has_value());
}

TEST_F(PromoServerTest, AnIconThatIsNotAJpegChangesNothing) {
    PromoServer server(site.path());
    Fetch(server.Url());
    // The list is already fetched, so just the icon is spoilt. The temporary stream closes at the
    // end of the statement, which puts the text on disk before the icon is requested.
    std::ofstream(site.path() / "InterpolateIcon/2.jpg") << "<html>not a picture</html>";
    auto* entry = Entry();
    toolkit::Texture* icon = entry->rawImg.Get();
    entry->SetData(Mgr::inst().appList[0]);
    // Gives the request a frame to start; otherwise nothing might be pending yet and the wait
    // below would end at once.
    e.RunFrames(1);
    RunUntil([&] { return e.engine().web().Pending() == 0; });
    // Leaves time for the finished answer to be handled before checking that nothing came of it.
    e.RunFrames(2);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(icon->mainTexture(), nullptr);
    EXPECT_FALSE(PromoCache::ForThisRun().Icon(2).has_value());
}

}  // namespace
