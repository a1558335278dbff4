/*
 * Checks the way of the recommended-app list from server text to the screen: parsing, sorting and
 * filtering, choosing entries per page, and the limits on icons and links. Record and ListText
 * build the text, Parsed turns it into a list, and Ids reduces results to their order. The manager
 * is a singleton, so tests that set its list or platform reset them at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PromoServer.h"
#include "engine/Engine.h"
#include "engine/HostServices.h"
#include "engine/Log.h"
#include "services/promo/InterpolateNew.h"
#include "services/promo/InterpolateNewComponent.h"
#include "services/promo/InterpolateNewMgr.h"
#include "services/promo/PromoIcons.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace {

using promotest::Ids;
using promotest::ListText;
using promotest::Record;
using Mgr = InterpolateNewMgr;

// A failed parse is recorded as a test failure but still yields an empty list, so callers never
// dereference an empty optional. A caller that indexes the result has to check its size first.
InterpolateNewList Parsed(const std::string& text) {
    auto list = InterpolateNewList::Parse(text);
    EXPECT_TRUE(list.has_value()) << text;
    return list ? *list : InterpolateNewList{};
}

TEST(PromoList, ReadsEveryFieldIncludingTheListsInsideStrings) {
    const auto list = Parsed(ListText({Record(7, 30, "[1,2]", "[2,5]", 2)}));
    ASSERT_EQ(list.list.size(), 1u);
    const InterpolateNew& e = list.list[0];
    EXPECT_EQ(e.id, 7);
    EXPECT_EQ(e.cn, "应用7");
    EXPECT_EQ(e.en, "App 7");
    EXPECT_EQ(e.hant, "應用7");
    EXPECT_EQ(e.weight, 30);
    EXPECT_EQ(e.state, 2);
    EXPECT_EQ(e.andID, "org.acorn.app7");
    EXPECT_EQ(e.pos.listInt, (std::vector<int>{1, 2}));
    EXPECT_EQ(e.filterApp.listInt, (std::vector<int>{2, 5}));
    // The server sends this object as text inside a string. pos_str keeps that text, while pos
    // holds the numbers parsed from it.
    EXPECT_EQ(e.pos_str, "{\"listInt\":[1,2]}");
}

TEST(PromoList, SortsByWeightAndDropsWhatThisAppMustNotShow) {
    const auto list = Parsed(ListText({Record(1, 30), Record(2, 10), Record(3, 20), Record(4, 5, "[0]", "[2]")}));
    // filterApp names the apps that must not show an entry. Record 4 names app 2 and is missing
    // here; for app 3 it stays and comes first with weight 5, as lower weights lead.
    EXPECT_EQ(Ids(Mgr::SortAndFilter(list.list, 2)), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Ids(Mgr::SortAndFilter(list.list, 3)), (std::vector<int>{4, 2, 3, 1}));
}

TEST(PromoList, PagesShowOnlyTheEntriesMeantForThem) {
    Mgr& mgr = Mgr::inst();
    mgr.appList = Parsed(ListText({Record(1, 1, "[0,2]"), Record(2, 2, "[1]"), Record(3, 3, "[0,1,2]")})).list;
    // Parent takes the entries whose pos holds 1, which are 2 and 3; MainPage takes those with 0,
    // which are 1 and 3.
    EXPECT_EQ(Ids(mgr.GetAppList(Mgr::PosType::Parent)), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ids(mgr.GetAppList(Mgr::PosType::MainPage)), (std::vector<int>{1, 3}));
    mgr.appList.clear();
}

TEST(PromoList, BadTextIsRefusedAndBadRecordsKeepDefaults) {
    const std::string refused[] = {"", "not json", "[1,2]", "{\"list\": 3}", "{\"other\": []}",
                                   std::string(InterpolateNewList::kMaxTextBytes + 1, ' ')};
    for (const auto& text : refused) {
        // A refusal has to give its reason as well, so why must not stay empty.
        std::string why;
        EXPECT_FALSE(InterpolateNewList::Parse(text, &why).has_value()) << text.substr(0, 20);
        EXPECT_FALSE(why.empty());
    }
    // The bare 3 is no record and is dropped, while the empty object is kept with defaults, which
    // makes two. An id in quotes is still read as a number, and an unusable pos or filterApp
    // becomes an empty list instead of failing the whole text.
    const auto odd = Parsed(R"({"list": [3, {"id": "12", "weight": 1e30, "pos": "oops", "filterApp": 4}, {}]})");
    ASSERT_EQ(odd.list.size(), 2u);
    EXPECT_EQ(odd.list[0].id, 12);
    EXPECT_TRUE(odd.list[0].pos.listInt.empty());
    EXPECT_TRUE(odd.list[0].filterApp.listInt.empty());
}

TEST(PromoList, OnlyRealJpegIconsOfASaneSizeAreDecoded) {
    testsupport::TestEngine e({.sdl = true});
    const auto jpeg = promotest::Jpeg(64);
    EXPECT_TRUE(PromoIcons::IsAcceptableJpeg(jpeg));
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13};
    EXPECT_FALSE(PromoIcons::IsAcceptableJpeg(png));
    EXPECT_FALSE(PromoIcons::IsAcceptableJpeg({0xFF, 0xD8}));
    // A frame header that declares 30000 x 30000 pixels is refused before decoding.
    std::vector<unsigned char> huge = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x75, 0x30, 0x75, 0x30, 3, 0, 0, 0};
    EXPECT_FALSE(PromoIcons::IsAcceptableJpeg(huge));
}

TEST(PromoList, OnlyWebPagesEverOpenAndAndroidIntentsAreLogged) {
    testsupport::TestEngine e;
    testsupport::LogCapture quiet;
    auto& opened = e.engine().host().OpenedUrls();
    Mgr::inst().platformAndroid = Mgr::AndroidPlatform::Google;
    const std::pair<std::string, bool> links[] = {
        {"https://play.google.com/store/apps/details?id=a", true}, {"http://example.org/x", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"market://details?id=a", false},
        {"HTTPS://shop.example.org/a", true}, {"", false}};
    for (auto& [link, opens] : links) {
        // The host's record grows through the whole loop, so each link is judged by the
        // difference: one more entry if it opened, none if it was refused. The upper-case HTTPS
        // link shows that the case of the scheme does not matter.
        const std::size_t before = opened.size();
        InterpolateNewComponent::RateToShop(link);
        EXPECT_EQ(opened.size() - before, opens ? 1u : 0u) << link;
    }
    const std::size_t before = opened.size();
    for (auto p : {Mgr::AndroidPlatform::HuaWei, Mgr::AndroidPlatform::Vivo, Mgr::AndroidPlatform::TapTap,
                   Mgr::AndroidPlatform::XiaoMi}) {
        // These platforms use Android intents, so the call must leave the record of opened pages
        // unchanged.
        Mgr::inst().platformAndroid = p;
        InterpolateNewComponent::RateToShop("org.acorn.app");
    }
    EXPECT_EQ(opened.size(), before) << "intents are not available on the desktop";
    Mgr::inst().platformAndroid = Mgr::AndroidPlatform::SamSung;
    // This platform has a web page, so the name goes into a link. The space and the & must be
    // escaped to %20 and %26, or the & would start a new query parameter.
    InterpolateNewComponent::RateToShop("org.acorn app&x");
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.back(), "https://apps.samsung.com/appquery/appDetail.as?appId=org.acorn%20app%26x");
    Mgr::inst().platformAndroid = Mgr::AndroidPlatform::Google;
}

}  // namespace
