/*
 * Runs the ads inside the whole app, from startup through opening a game to closing a banner,
 * interstitial or video. Boot saves the settings and an app list, starts the app and lets the
 * first loads finish; the tests then tap ad objects found by path and read back the reserved band,
 * the opened links and the video outcomes. Ad answers come from a worker, so a step that may load
 * or close an ad is followed by Settle before its result is checked. A replaced parent gate
 * decides at once whether a tap may go on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PromoServer.h"
#include "ShellFixture.h"
#include "engine/HostServices.h"
#include "engine/PrefsStore.h"
#include "games/fruit/FruitGames.h"
#include "games/fruit/FruitItem.h"
#include "games/fruit/FruitWindow.h"
#include "services/ads/AdmobAdsHelper.h"
#include "services/ads/AdmobAdsManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/HouseAdViews.h"
#include "shell/result/EndWindow.h"
#include "toolkit/Label.h"
#include "toolkit/UIRoot.h"
#include "ui/components/list/CgListView.h"
#include "ui/root/AllUIManager.h"
#include "util/UtilsRandom.h"

namespace {

using promotest::ListText;
using promotest::Record;

// The real ads, and a parent gate that answers at once (right or wrong).
struct GateServices : ShellServices {
    int gates = 0;
    bool rightAnswer = true;
    // A wrong answer drops onPassed without a call, so the ad hears nothing back; gates counts
    // both outcomes.
    void OpenParentGate(std::function<void()> onPassed) override {
        ++gates;
        if (rightAnswer && onPassed) onPassed();
    }
};

class AdsTest : public shelltest::ShellTest {
protected:
    AdsTest() : ShellTest(false) {
        auto gate = std::make_unique<GateServices>();
        services = nullptr;
        // Kept before Install takes the object over, so that tests can still switch rightAnswer
        // and read gates.
        this->gate = gate.get();
        ShellServices::Install(std::move(gate));
        RegisterFruitGames();
        PlatformTool::isFirstEnter = true;
        e.engine().host().SetRecordUrlsOnly(true);
    }
    // The manager is a singleton and report_ dies with this fixture, so the callback must come off
    // here. Tests that never call Boot get here without having added it.
    ~AdsTest() override { AdsManager::inst().OnVedioAdsEvent.Remove(report_); }

    // Starts the app with these saved settings and a kept list of three apps.
    void Boot(const std::vector<std::pair<std::string, float>>& settings = {}) {
        // Values come in as floats, but only ads_fail_rate is stored as one; {"ads_enabled", 0} is
        // saved as the integer 0.
        for (auto& [key, value] : settings) {
            if (key == "ads_fail_rate") e.engine().prefs().SetFloat(key, value);
            else e.engine().prefs().SetInt(key, static_cast<int>(value));
        }
        // The settings and this list must be in place before Start, so that the app starts up with
        // them.
        e.dataDir().Write("promo/InterpolateNew.txt", ListText({Record(11, 1), Record(12, 2), Record(13, 3)}));
        Start();
        AdsManager::inst().OnVedioAdsEvent.Add(report_);
        Settle();
    }
    // Lets the network's worker answer and its answers reach the main thread.
    void Settle() {
        // One pass may not be enough, because an answer handled on the main thread can ask for
        // another load. Each pass lets the worker finish and then runs frames to deliver its
        // answers. Before the network exists, only the frames run.
        for (int i = 0; i < 3; ++i) {
            if (AdmobAdsHelper* h = AdmobAdsHelper::Current()) h->network().Flush();
            e.RunFrames(2);
        }
    }
    engine::GameObject* Find(const std::string& path) { return toolkit::FindByPath(world(), path); }
    engine::GameObject* Banner() { return Find("AllUI/Ads/HouseBanner"); }
    engine::GameObject* Video() { return Find("AllUI/Ads/HouseVideo"); }
    engine::GameObject* Interstitial() { return Find("AllUI/Ads/HouseInterstitial"); }
    float Band() { return AllUIManager::getRoot()->bottomReserve; }
    FruitWindow* OpenBook() {
        PlatformTool::JumpToGame(0);
        Settle();
        return TopWindow<FruitWindow>();
    }

    GateServices* gate = nullptr;
    std::vector<std::string> outcomes;

private:
    // A member rather than a temporary, so that Add and Remove are given the same object.
    Callback<std::string> report_{[this](std::string outcome) { outcomes.push_back(std::move(outcome)); }};
};

TEST_F(AdsTest, StartingTwiceMakesOneNetworkAndABannerCallFirstStartsIt) {
    EXPECT_EQ(AdmobAdsHelper::Current(), nullptr);
    // Boot is not called here, so no app startup has set up the network before this call.
    AdsManager::inst().ShowBanner(AdsManager::AdsType::Admob);
    AdmobAdsHelper* first = AdmobAdsHelper::Current();
    ASSERT_NE(first, nullptr) << "ShowBanner(Admob) initialises first";
    AdsManager::inst().Init(AdsManager::AdsType::Admob);
    AdsManager::inst().Init(AdsManager::AdsType::Admob);
    EXPECT_EQ(AdmobAdsHelper::Current(), first);
    // Equal pointers would not rule out a second helper elsewhere in the world, so the objects are
    // counted as well.
    EXPECT_EQ(world().FindObjectsOfType<AdmobAdsHelper>().size(), 1u);
}

TEST_F(AdsTest, TheAppStartsTheAdsForChildren) {
    Boot();
    EXPECT_TRUE(AdsManager::inst().isChildren);
}

TEST_F(AdsTest, TheBannerSitsBelowGamesAndLeavesTheMenuAndTheDetailPage) {
    Boot();
    EXPECT_EQ(Banner(), nullptr) << "no banner on the menu";
    FruitWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    ASSERT_NE(Banner(), nullptr);
    EXPECT_EQ(Band(), HouseAdViews::kBannerBand);
    // The game's whole design area stays above the banner.
    auto bannerAt = toolkit::ScreenCenterOf(*Banner());
    ASSERT_TRUE(bannerAt.has_value());
    // The 720 design units and the band together fill the 720-pixel height, so the design area
    // ends at 720 * 720 / (720 + band). A band of 80 would put that edge at 648. Since y grows
    // downward, the banner's center must be greater.
    EXPECT_GT(bannerAt->y, 720 * 720.0f / (720 + HouseAdViews::kBannerBand));
    // App 11 has the lowest weight of the three saved records and so comes first.
    EXPECT_EQ(Banner()->GetComponentInChildren<toolkit::Label>()->text(), "应用11");

    Tap(&book->list->GetItem<FruitItem>(0)->gameObject());
    Settle();
    EXPECT_EQ(Banner(), nullptr) << "the detail page covers the game without a banner";
    EXPECT_EQ(Band(), 0);
    TopWindow<Window>()->hide();
    Settle();
    EXPECT_NE(Banner(), nullptr) << "back in the game";
    book->hide();
    Settle();
    EXPECT_EQ(Banner(), nullptr);
}

TEST_F(AdsTest, ATapOnAnAdAsksTheParentGateBeforeTheStorePage) {
    Boot();
    OpenBook();
    ASSERT_NE(Banner(), nullptr);
    auto& opened = e.engine().host().OpenedUrls();
    // With the gate refusing, the tap must reach it and still open nothing.
    gate->rightAnswer = false;
    Tap("AllUI/Ads/HouseBanner/Strip");
    EXPECT_EQ(gate->gates, 1);
    EXPECT_TRUE(opened.empty());
    gate->rightAnswer = true;
    e.RunSeconds(0.6);
    Tap("AllUI/Ads/HouseBanner/Strip");
    EXPECT_EQ(gate->gates, 2);
    // Exactly one link shows that the refused tap left nothing waiting to open later.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=org.acorn.app11");
}

TEST_F(AdsTest, AVideoClosedEarlyIsSkippedAndOneWatchedToTheEndIsFinished) {
    Boot();
    ASSERT_TRUE(AdsManager::inst().IsReadyVideo()) << "a rewarded video loads at start";
    ASSERT_TRUE(ShellServices::Get().ShowVedio());
    ASSERT_NE(Video(), nullptr);
    // Showing a video uses up the loaded one, and the next is ready only after the close.
    EXPECT_FALSE(AdsManager::inst().IsReadyVideo());
    // Four seconds is well short of the end, so this close counts as a skip. The second video runs
    // 10.1 seconds, by which time its countdown has turned into a check mark.
    e.RunSeconds(4);
    Tap("AllUI/Ads/HouseVideo/Card/Close");
    Settle();
    EXPECT_EQ(Video(), nullptr);
    EXPECT_EQ(outcomes, std::vector<std::string>{"skip"});

    ASSERT_TRUE(AdsManager::inst().IsReadyVideo()) << "the next video loads after a close";
    ASSERT_TRUE(ShellServices::Get().ShowVedio());
    e.RunSeconds(10.1);
    EXPECT_EQ(Find("AllUI/Ads/HouseVideo/Card/Countdown")->GetComponent<toolkit::Label>()->text(), "✓");
    Tap("AllUI/Ads/HouseVideo/Card/Close");
    Settle();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"skip", "finished"}));
}

TEST_F(AdsTest, AFailedVideoLoadIsReportedOnceAndNotRetried) {
    std::vector<bool> loads;
    Callback<bool, int> onLoad([&](bool ok, int) { loads.push_back(ok); });
    // Added before Boot because the first video load already happens during startup.
    AdmobAdsManager::inst().OnVideoLoad.Add(onLoad);
    Boot({{"ads_fail_rate", 1.0f}});
    // Leaves time for a retry to show up; a second attempt would add another entry to loads.
    e.RunSeconds(1);
    Settle();
    // onLoad is a local that the manager must not keep after the test returns.
    AdmobAdsManager::inst().OnVideoLoad.Remove(onLoad);
    EXPECT_EQ(loads, std::vector<bool>{false});
    EXPECT_FALSE(AdsManager::inst().IsReadyVideo());
    EXPECT_FALSE(ShellServices::Get().ShowVedio());
}

TEST_F(AdsTest, TheInterstitialShowsItsCloseButtonAfterThreeSeconds) {
    Boot();
    FruitWindow* book = OpenBook();  // the first launch loads an interstitial
    ASSERT_NE(book, nullptr);
    AdsManager::inst().ShowIntersAds(AdsManager::AdsType::Admob);
    ASSERT_NE(Interstitial(), nullptr);
    engine::GameObject* close = Find("AllUI/Ads/HouseInterstitial/Card/Close");
    ASSERT_NE(close, nullptr);
    // The two waits fall on either side of three seconds: at 2.9 the button is still hidden, at
    // 3.1 it is there. The tap on the shade in between must not close the ad.
    e.RunSeconds(2.9);
    EXPECT_FALSE(close->activeSelf());
    Tap("AllUI/Ads/HouseInterstitial/Shade");
    EXPECT_NE(Interstitial(), nullptr) << "only the close button ends it";
    e.RunSeconds(0.2);
    EXPECT_TRUE(close->activeSelf());
    Tap(close);
    Settle();
    EXPECT_EQ(Interstitial(), nullptr);
    // Nothing loaded now until the next arrives: showing again needs a load.
    AdsManager::inst().ShowIntersAds(AdsManager::AdsType::Admob);
    EXPECT_NE(Interstitial(), nullptr) << "the next interstitial loaded after the close";
}

TEST_F(AdsTest, WithAdsOffNothingShowsInAWholeGame) {
    Boot({{"ads_enabled", 0}});
    // Starts the play count far above the 7 that interstitials wait for, so their absence comes
    // from the setting and not from a low count.
    e.engine().prefs().SetInt(WindowManager::PLAY_GAME_TIME_KEY, 100);
    // Interstitials come by chance, so one close would prove little. At one in seven, 30 closes in
    // a row would miss only about once in a hundred runs.
    for (int i = 0; i < 30; ++i) {
        FruitWindow* book = OpenBook();
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(Banner(), nullptr);
        EXPECT_EQ(Band(), 0);
        book->hide();
        Settle();
        EXPECT_EQ(Interstitial(), nullptr);
    }
    EXPECT_FALSE(AdsManager::inst().IsReadyVideo());
    EndWindow::inst()->SetDataAndShow(nullptr, 5);
    EXPECT_FALSE(EndWindow::inst()->btn_ad->gameObject().activeSelf()) << "no video offered";
}

TEST_F(AdsTest, TheVideoOnlyNetworkDoesNothingAndSaysSo) {
    shelltest::LogLines log;
    Boot();
    AdsManager& ads = AdsManager::inst();
    ads.Init(AdsManager::AdsType::Ads);
    ASSERT_EQ(ads.adsTyp, AdsManager::AdsType::Ads);
    ads.ShowBanner();
    ads.LoadInterstitial();
    ads.ShowIntersAds();
    Settle();
    e.RunFrames(2);
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_EQ(Interstitial(), nullptr);
    EXPECT_FALSE(ads.IsReadyVideo());
    EXPECT_FALSE(ads.ShowVedio());
    // The manager is shared through inst(), so the network type is put back for the tests that
    // follow.
    ads.adsTyp = AdsManager::AdsType::Admob;
    EXPECT_GE(log.LogCapture::Count(std::string_view("not supported on this platform")), 2)
        << "the first tick's warning and the refused video";
}

// The closes on which interstitials showed in 40 opens and closes of a game.
class AdsSeedTest : public AdsTest {
public:
    std::vector<int> Closes(std::uint32_t seed) {
        // A fixed seed makes the same closes show an ad on each run.
        UtilsRandom::Seed(seed);
        std::vector<int> shown;
        for (int i = 0; i < 40; ++i) {
            FruitWindow* book = OpenBook();
            if (!book) break;
            book->hide();
            Settle();
            if (Interstitial()) {
                // The index counts from 0, so a 7 here means the eighth close.
                shown.push_back(i);
                // The close button takes three seconds to appear, and the ad has to be gone before
                // the next game opens.
                e.RunSeconds(3.1);
                Tap(Find("AllUI/Ads/HouseInterstitial/Card/Close"));
                Settle();
            }
        }
        return shown;
    }
};

TEST_F(AdsSeedTest, InterstitialsWaitForTheCounterToPassSeven) {
    Boot();
    const auto shown = Closes(7);
    ASSERT_GE(shown.size(), 2u) << "one in seven closes after the 8th shows one";
    EXPECT_GE(shown[0], 7) << "the counter must pass 7 first";
    // From 4 the counter needs four more closes to reach 8, the first value past 7, so two ads are
    // at least four closes apart.
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i] - shown[i - 1], 4) << "an interstitial sets the counter back to 4";
}

}  // namespace

namespace {

// Pictures of the ad cards for review: written only when ACORN_SCREENS_DIR is set.
TEST_F(AdsTest, ScreensOfTheAds) {
    // An empty value counts as unset, which keeps the pictures out of normal runs.
    const char* out = std::getenv("ACORN_SCREENS_DIR");
    if (!out || !*out) GTEST_SKIP() << "set ACORN_SCREENS_DIR to write the screens";
    const std::filesystem::path dir(out);
    std::filesystem::create_directories(dir);
    Boot();
    OpenBook();
    e.RunFrames(2);
    EXPECT_TRUE(e.engine().SaveScreenshot(dir / "ads_banner.png"));
    AdsManager::inst().ShowIntersAds(AdsManager::AdsType::Admob);
    // Long enough for the close button to be in the picture and to take the tap below.
    e.RunSeconds(3.2);
    EXPECT_TRUE(e.engine().SaveScreenshot(dir / "ads_interstitial.png"));
    Tap("AllUI/Ads/HouseInterstitial/Card/Close");
    Settle();
    ASSERT_TRUE(ShellServices::Get().ShowVedio());
    // The video is still counting down at this point, so the picture shows it before its end.
    e.RunSeconds(3.5);
    EXPECT_TRUE(e.engine().SaveScreenshot(dir / "ads_video.png"));
}

}  // namespace
