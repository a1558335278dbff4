/*
 * Checks web requests against a loopback server, and grey switching on texture widgets. A web test
 * hands the request a callback that records into a local Report, then runs engine frames until the
 * record shows a call, and only then looks at the result. The grey tests need no waiting: they
 * build objects, switch them and read each widget's flag straight away.
 */
#include <chrono>
#include <thread>

#include "AssetTestSupport.h"
#include "assets/GrayTexture.h"
#include "assets/web/UtilsWebRequest.h"
#include "support/LoopbackHttpServer.h"
#include "toolkit/Texture.h"

namespace {

using assettest::AssetTest;

struct Report {
    int calls = 0;
    bool success = false;
    std::string error;
    std::shared_ptr<const engine::WebResponse> handler;
};

// The callback keeps a reference to the Report, so the Report has to outlive the request. Calls
// are counted rather than flagged, so a second report would show as 2.
UtilsWebRequest::CallBack Into(Report& r) {
    return [&r](bool success, const std::string& error, std::shared_ptr<const engine::WebResponse> handler) {
        ++r.calls;
        r.success = success;
        r.error = error;
        r.handler = std::move(handler);
    };
}

class WebTest : public AssetTest {
protected:
    // Frames until the report arrives: the server answers in real time, so
    // each frame waits a little, for at most five seconds in all.
    void Await(const Report& r) {
        for (int i = 0; i < 2500 && r.calls == 0; ++i) {
            e.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    testsupport::LoopbackHttpServer server;
};

TEST_F(WebTest, AnEmptyUrlIsReportedAtOnceWithoutARequest) {
    Report r;
    UtilsWebRequest::Get("", Into(r));
    // There is no Await before this, so the callback must already have run inside Get.
    EXPECT_EQ(r.calls, 1);
    EXPECT_FALSE(r.success);
    EXPECT_EQ(r.error, "url == null");
    EXPECT_EQ(r.handler, nullptr);
    EXPECT_EQ(server.Connections(), 0);
}

TEST_F(WebTest, SuccessHandsOverTheResponse) {
    Report r;
    UtilsWebRequest::Get(server.Url("/text"), Into(r));
    Await(r);
    // Stops the test here after a timeout, when the handler would still be null and the read below
    // would dereference it.
    ASSERT_EQ(r.calls, 1);
    EXPECT_TRUE(r.success);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.handler->Text(), "hello from loopback");
}

TEST_F(WebTest, FailuresReportTheErrorAndTheHandler) {
    Report notFound, refused;
    UtilsWebRequest::Get(server.Url("/not-found"), Into(notFound));
    UtilsWebRequest::Get("http://127.0.0.1:" + std::to_string(testsupport::LoopbackHttpServer::ClosedPort()) + "/",
                         Into(refused));
    // Both requests are already under way, so frames run for the first wait can also deliver the
    // second report; the second Await then returns without running a frame.
    Await(notFound);
    Await(refused);
    EXPECT_FALSE(notFound.success);
    EXPECT_FALSE(notFound.error.empty());
    ASSERT_NE(notFound.handler, nullptr);
    EXPECT_EQ(notFound.handler->status, 404);
    EXPECT_FALSE(refused.success);
    EXPECT_FALSE(refused.error.empty());
    // A failed connection still has to hand over a response object, unlike the empty URL, which
    // gives null.
    ASSERT_NE(refused.handler, nullptr);
}

TEST_F(WebTest, PostsSendTheirFormAndTheFrontCallShapesTheRequest) {
    Report text, fields;
    // The last argument edits the options before the request goes out; finding "front" in the echo
    // shows that the header reached the server.
    UtilsWebRequest::Post(server.Url("/echo"), "a=1&b=2", Into(text),
                          [](engine::WebRequestOptions& o) { o.headers.emplace_back("X-Test", "front"); });
    UtilsWebRequest::PostEngine(server.Url("/echo"), {{"name", "七 8"}}, Into(fields));
    Await(text);
    Await(fields);
    ASSERT_TRUE(text.success);
    const std::string echoed = text.handler->Text();
    EXPECT_NE(echoed.find("POST"), std::string::npos);
    EXPECT_NE(echoed.find("front"), std::string::npos);
    EXPECT_NE(echoed.find("a=1&b=2"), std::string::npos);
    ASSERT_TRUE(fields.success);
    EXPECT_NE(fields.handler->Text().find("name="), std::string::npos);
}

// ---- grey textures ----

TEST_F(AssetTest, GreyAndNormalSwitchTheTextureWidgets) {
    engine::GameObject* card = e.world().CreateGameObject("card");
    engine::GameObject* child = e.world().CreateGameObject("pic", card);
    engine::GameObject* hidden = e.world().CreateGameObject("hidden", card);
    auto* own = card->AddComponent<toolkit::Texture>();
    auto* inner = child->AddComponent<toolkit::Texture>();
    auto* off = hidden->AddComponent<toolkit::Texture>();
    // Switched off before the grey calls, so the later check on this widget shows that inactive
    // children are reached too.
    hidden->SetActive(false);
    auto* grey = card->AddComponent<GrayTexture>();

    grey->ToGray();
    EXPECT_TRUE(own->grey());
    EXPECT_FALSE(inner->grey());
    grey->SetIsIncludeChild(true);
    grey->ToGray();
    EXPECT_TRUE(inner->grey());
    EXPECT_TRUE(off->grey());
    grey->ToNormal();
    EXPECT_FALSE(own->grey() || inner->grey() || off->grey());

    grey->ToOtherShader(GrayTexture::FindShader(GrayTexture::GRAY_SHADER), true);
    grey->ToNormal();  // the grey shader is now the default
    EXPECT_TRUE(own->grey());
    // A null shader leaves the widgets as they are, so an unknown name looked up with FindShader,
    // which gives null, changes nothing when passed on.
    grey->ToShader(nullptr);
    EXPECT_TRUE(own->grey());
    EXPECT_EQ(GrayTexture::FindShader("Unknown"), nullptr);
}

TEST_F(AssetTest, GreyOnAnObjectWithoutTextureWidgetsDoesNothing) {
    engine::GameObject* plain = e.world().CreateGameObject("plain");
    auto* grey = plain->AddComponent<GrayTexture>();
    grey->ToGray();
    grey->ToNormal();
    EXPECT_TRUE(grey->list.empty());
}

}  // namespace
