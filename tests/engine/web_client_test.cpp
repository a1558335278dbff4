/*
 * Runs WebClient against an HTTP server on the loopback interface and checks what its callbacks
 * receive. A test starts requests, then pumps Poll through PollUntil until a callback has run or
 * Pending reaches zero, and asserts on the responses that the callbacks copied out. Results are
 * delivered inside Poll, so a test that stopped polling would wait for nothing. The last test
 * stands outside the fixture: it looks at the process's memory map, which says something useful
 * only while no earlier request has loaded libcurl.
 */
#include "engine/WebClient.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"

namespace {

using engine::WebClient;
using engine::WebRequestOptions;
using engine::WebResponse;

// Polls until `done` holds, at most three seconds (a bound, not a timing check).
bool PollUntil(WebClient& client, const std::function<bool()>& done) {
    // The steady clock keeps the bound at three seconds even if the system time is changed during
    // the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!done()) {
        // The condition is tested before the clock, so a result delivered by the last Poll still
        // counts as success.
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Records every report per request id.
struct Reports {
    std::map<uint64_t, std::vector<WebResponse>> byId;
    WebClient::Callback For(uint64_t* idSlot) {
        // The slot is read when the report arrives, not when For is called: Get returns the id
        // after it has taken the callback. The slot must therefore outlive the request and be
        // filled before the next Poll.
        return [this, idSlot](const WebResponse& r) { byId[*idSlot].push_back(r); };
    }
};

class WebClientTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the client goes first, while the log and the
    // server still exist.
    testsupport::LoopbackHttpServer server;
    testsupport::LogCapture log;
    WebClient client;
    WebRequestOptions options;
};

TEST_F(WebClientTest, GetReportsTheBodyOnceAndOnlyInsidePoll) {
    int calls = 0;
    WebResponse got;
    client.Get(server.Url("/text"), options, [&](const WebResponse& r) {
        ++calls;
        got = r;
    });
    // No Poll has run yet, so a call here would mean that Get reported on its own.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client.Pending(), 1u);
    ASSERT_TRUE(PollUntil(client, [&] { return calls > 0; }));
    // Extra polls after the report would expose a second delivery.
    for (int i = 0; i < 5; ++i) client.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.error, "");
    EXPECT_EQ(got.Text(), "hello from loopback");
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(WebClientTest, EveryFailureIsReportedOnceWithAClearError) {
    struct Case {
        std::string name;
        std::string url;
        WebRequestOptions options;
        long status;
        std::string error;  // a fragment of the error text
    };
    WebRequestOptions quick;
    // Far below the three-second bound in PollUntil, so the timeout under test fires first.
    quick.timeoutSeconds = 0.3;
    WebRequestOptions small;
    small.maxBytes = 1024;
    WebRequestOptions badHeader;
    badHeader.headers = {{"X-Test", "a\r\nInjected: yes"}};
    // Status 0 stands for failures without an HTTP response. A request that fails after the status
    // line keeps its code: "too slow" and the capped bodies expect 200, the refused redirect 302.
    const std::vector<Case> cases = {
        {"404", server.Url("/not-found"), {}, 404, "HTTP 404"},
        {"500", server.Url("/server-error"), {}, 500, "HTTP 500"},
        {"refused", "http://127.0.0.1:" + std::to_string(testsupport::LoopbackHttpServer::ClosedPort()) + "/",
         {}, 0, "connect"},
        {"never answers", server.Url("/never"), quick, 0, "Timeout"},
        {"too slow", server.Url("/slow"), quick, 200, "Timeout"},
        {"body over cap", server.Url("/huge"), small, 200, "larger than 1024 bytes"},
        {"declared over cap", server.Url("/huge-declared"), small, 200, "larger than 1024 bytes"},
        {"file scheme", "file:///etc/hostname", {}, 0, "Unsupported protocol"},
        {"redirect to file", server.Url("/redirect-file"), {}, 302, "Unsupported protocol"},
        {"empty url", "", {}, 0, "empty url"},
        {"header with line break", server.Url("/echo"), badHeader, 0, "invalid header"},
    };
    std::map<std::string, std::vector<WebResponse>> reports;
    // The requests are all started before the first wait, so they are pending together and a
    // mixed-up report would land under the wrong name.
    for (const Case& c : cases) {
        client.Get(c.url, c.options, [&reports, name = c.name](const WebResponse& r) { reports[name].push_back(r); });
    }
    ASSERT_TRUE(PollUntil(client, [&] { return client.Pending() == 0; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that never reported gets an empty list from operator[] and fails here, before
        // front() is called on it.
        ASSERT_EQ(reports[c.name].size(), 1u);
        const WebResponse& r = reports[c.name].front();
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
    EXPECT_EQ(reports["404"].front().Text(), "missing");  // an error page is still readable
    EXPECT_TRUE(reports["body over cap"].front().body.empty());
}

TEST_F(WebClientTest, RedirectsWithinHttpAreFollowed) {
    WebResponse got;
    client.Get(server.Url("/redirect"), options, [&](const WebResponse& r) { got = r; });
    ASSERT_TRUE(PollUntil(client, [&] { return client.Pending() == 0; }));
    EXPECT_TRUE(got.ok) << got.error;
    EXPECT_EQ(got.Text(), "hello from loopback");
}

TEST_F(WebClientTest, PostsSendTheirBodyTypeAndHeaders) {
    WebRequestOptions withHeader;
    withHeader.headers = {{"X-Test", "yes"}};
    WebResponse text, form;
    // The echo reply is the method, content type, X-Test value and body, joined by line breaks.
    // The form request sends no X-Test, which leaves the empty third line in its expected text.
    client.PostText(server.Url("/echo"), "{\"a\":1}", "application/json", withHeader,
                    [&](const WebResponse& r) { text = r; });
    client.PostForm(server.Url("/echo"), {{"name", "Ann & Bo"}, {"fruit", "🍎"}, {"eq", "a=b"}}, options,
                    [&](const WebResponse& r) { form = r; });
    ASSERT_TRUE(PollUntil(client, [&] { return client.Pending() == 0; }));
    EXPECT_EQ(text.Text(), "POST\napplication/json\nyes\n{\"a\":1}");
    EXPECT_EQ(form.Text(),
              "POST\napplication/x-www-form-urlencoded\n\nname=Ann%20%26%20Bo&fruit=%F0%9F%8D%8E&eq=a%3Db");
}

TEST_F(WebClientTest, ACallbackMayStartAndCancelRequests) {
    Reports reports;
    uint64_t first = 0, hanging = 0, started = 0;
    hanging = client.Get(server.Url("/never"), options, reports.For(&hanging));
    // Cancelling and starting both happen inside a callback, that is, while Poll is running. The
    // cancelled request still gets its one report, with the error "cancelled", and the new one is
    // counted by Pending, so the wait below covers it too.
    first = client.Get(server.Url("/text"), options, [&](const WebResponse& r) {
        reports.byId[first].push_back(r);
        EXPECT_TRUE(client.Cancel(hanging));
        started = client.Get(server.Url("/text"), options, reports.For(&started));
    });
    ASSERT_TRUE(PollUntil(client, [&] { return client.Pending() == 0; }));
    for (int i = 0; i < 5; ++i) client.Poll();

    ASSERT_EQ(reports.byId[first].size(), 1u);
    ASSERT_EQ(reports.byId[hanging].size(), 1u);
    ASSERT_EQ(reports.byId[started].size(), 1u);
    EXPECT_EQ(reports.byId[hanging].front().error, "cancelled");
    EXPECT_TRUE(reports.byId[started].front().ok);
    EXPECT_FALSE(client.Cancel(hanging));  // already reported
    EXPECT_FALSE(client.Cancel(9999));
}

TEST_F(WebClientTest, DestroyingTheClientDropsPendingRequestsSilently) {
    int calls = 0;
    {
        WebClient local;
        local.Get(server.Url("/never"), options, [&](const WebResponse&) { ++calls; });
        // One Poll lets the request get under way before the scope ends; calls lives outside the
        // scope so that a report from the destructor would be counted.
        local.Poll();
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(WebClientTest, DecodeImageReadsImageBytesAndRefusesOthers) {
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(source, nullptr);
    // Ample room for a 3 x 2 picture at 32 bits, whose pixels take 24 bytes plus the headers. The
    // stream writes straight into this buffer, so it must not be resized before the position is
    // read.
    std::vector<uint8_t> bmp(4096);
    SDL_RWops* rw = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
    ASSERT_EQ(SDL_SaveBMP_RW(source, rw, 0), 0);
    bmp.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(source);

    SDL_Surface* decoded = WebClient::DecodeImage(bmp);
    // The caller owns the returned surface and has to free it.
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->w, 3);
    EXPECT_EQ(decoded->h, 2);
    SDL_FreeSurface(decoded);
    EXPECT_EQ(log.Count(), 0u) << log.All();

    EXPECT_EQ(WebClient::DecodeImage({'n', 'o', 'p', 'e'}), nullptr);
    EXPECT_EQ(WebClient::DecodeImage({}), nullptr);
    // One logged problem per refusal: the four letters and the empty input.
    EXPECT_EQ(log.Problems(), 2u) << log.All();
}

}  // namespace

namespace {

bool LibcurlIsMapped() {
    // Linux lists the files mapped into the process here. Where it cannot be opened, the loop ends
    // at once and the answer is false.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libcurl") != std::string::npos) return true;
    return false;
}

}  // namespace

// Start-up never pays for libcurl; the first request brings it in.
TEST(WebClientLoading, LibcurlOpensWithTheFirstRequestOnly) {
    if (LibcurlIsMapped()) GTEST_SKIP() << "an earlier test in this process already made a request";
    testsupport::LoopbackHttpServer server;
    WebClient client;
    client.Poll();
    EXPECT_FALSE(LibcurlIsMapped());
    bool ok = false, done = false;
    client.Get(server.Url("/text"), WebRequestOptions{}, [&](const WebResponse& r) {
        ok = r.ok;
        done = true;
    });
    // Checked before the next Poll, so the library must be loaded by Get itself.
    EXPECT_TRUE(LibcurlIsMapped());
    ASSERT_TRUE(PollUntil(client, [&] { return done; }));
    EXPECT_TRUE(ok);
}
