/*
 * Calls a headless HostServices and reads back what it kept: opened addresses, clipboard text,
 * sleep timeout and exit code. The URL checks run from a table, each row with a host and log
 * capture of its own, so its counts start at zero. What is logged counts as behaviour here: an
 * opened link leaves one ordinary line, a refused one leaves one problem.
 */
#include "engine/HostServices.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

using engine::HostServices;

struct UrlCase {
    const char* url;
    // May differ from url: a market link with id=com.acorn.playroom opens as the https store page
    // with that same id, and an itms link keeps its host and path under https.
    const char* opens;  // nullptr: refused
};

class OpenUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(OpenUrlTest, OnlyWebPagesAndMappedStoreLinksOpen) {
    const UrlCase& c = GetParam();
    testsupport::LogCapture log;
    HostServices host(/*headless=*/true);
    const bool opened = host.OpenURL(c.url);
    ASSERT_EQ(log.Count(), 1u) << log.All();
    if (c.opens) {
        EXPECT_TRUE(opened);
        ASSERT_EQ(host.OpenedUrls().size(), 1u);
        EXPECT_EQ(host.OpenedUrls().front(), c.opens);
        EXPECT_TRUE(log.Contains(std::string("open url: ") + c.opens)) << log.All();
        EXPECT_EQ(log.Problems(), 0u);
    } else {
        EXPECT_FALSE(opened);
        EXPECT_TRUE(host.OpenedUrls().empty());
        EXPECT_EQ(log.Problems(), 1u) << log.All();
    }
}

// A good scheme is not enough: the refused rows include a market link without an id, an https link
// without a host, and ones holding a space or a newline.
INSTANTIATE_TEST_SUITE_P(
    Schemes, OpenUrlTest,
    ::testing::Values(
        UrlCase{"https://example.org/page?a=1", "https://example.org/page?a=1"},
        UrlCase{"http://example.org", "http://example.org"},
        UrlCase{"HTTPS://Example.org/", "HTTPS://Example.org/"},
        UrlCase{"market://details?id=com.acorn.playroom",
                "https://play.google.com/store/apps/details?id=com.acorn.playroom"},
        UrlCase{"itms-apps://itunes.apple.com/app/id123456", "https://itunes.apple.com/app/id123456"},
        UrlCase{"itms://itunes.apple.com/app/id123456", "https://itunes.apple.com/app/id123456"},
        UrlCase{"market://search?q=kids", nullptr},
        UrlCase{"market://details?", nullptr},
        UrlCase{"file:///etc/passwd", nullptr},
        UrlCase{"javascript:alert(1)", nullptr},
        UrlCase{"intent://scan/#Intent;scheme=zxing;end", nullptr},
        UrlCase{"mailto:parent@example.org", nullptr},
        UrlCase{"https:///no-host", nullptr},
        UrlCase{"https://example.org/a b", nullptr},
        UrlCase{"https://example.org/\n--help", nullptr},
        UrlCase{"example.org", nullptr},
        UrlCase{"", nullptr}));

TEST(HostServicesTest, HeadlessClipboardAndShareStayInTheProcess) {
    testsupport::LogCapture log;
    HostServices host(/*headless=*/true);
    EXPECT_EQ(host.GetClipboardText(), "");
    host.SetClipboardText("微信公众号 acorn");
    EXPECT_EQ(host.GetClipboardText(), "微信公众号 acorn");
    host.Share("Acorn Playroom\nhttps://example.org/app");
    // Sharing replaces the clipboard text set before it.
    EXPECT_EQ(host.GetClipboardText(), "Acorn Playroom\nhttps://example.org/app");
    EXPECT_EQ(log.Count(), 1u) << log.All();
    EXPECT_TRUE(log.Contains("share: Acorn Playroom")) << log.All();
}

TEST(HostServicesTest, SleepTimeoutAndQuitAreKept) {
    HostServices host(/*headless=*/true);
    EXPECT_EQ(host.ScreenSleepTimeout(), HostServices::SystemSetting);
    host.SetScreenSleepTimeout(HostServices::NeverSleep);
    EXPECT_EQ(host.ScreenSleepTimeout(), HostServices::NeverSleep);
    host.SetScreenSleepTimeout(120);
    EXPECT_EQ(host.ScreenSleepTimeout(), 120);

    EXPECT_FALSE(host.QuitRequested());
    host.RequestQuit(3);
    // The first request wins: a later 0 must not turn exit code 3 into success.
    host.RequestQuit(0);
    EXPECT_TRUE(host.QuitRequested());
    EXPECT_EQ(host.ExitCode(), 3);
}

}  // namespace
