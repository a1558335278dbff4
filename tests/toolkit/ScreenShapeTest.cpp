// The root on odd screen shapes: the whole design area kept on screen, the
// bottom band, and the letterbox of a portrait window.
#include "ToolkitTestSupport.h"
#include "toolkit/Anchor.h"
#include "toolkit/ImageCache.h"
#include "toolkit/Letterbox.h"
#include "toolkit/Panel.h"
#include "toolkit/UICamera.h"

namespace {
using namespace tktest;
using toolkit::Anchor;

struct ShapeTest : UiTest {
    ShapeTest() {
        root->scaling = toolkit::UIRoot::Scaling::FitBoth;
        root->minAspect = 4.0f / 3.0f;
    }
    Anchor* Pin(const std::string& name, Anchor::Side side) {
        auto* a = Make(name)->AddComponent<Anchor>();
        a->side = side;
        return a;
    }
    glm::vec3 At(Anchor* a) { return a->transform().position(); }
    // Letterbox bars on a panel above everything, as the app's root has them.
    toolkit::Letterbox* Bars() {
        engine::GameObject* go = Make("Letterbox");
        go->AddComponent<toolkit::Panel>()->SetDepth(1000);
        auto* bars = go->AddComponent<toolkit::Letterbox>();
        bars->top = Box("Top", go, {0, 0}, 2, 2, toolkit::colors::black);
        bars->bottom = Box("Bottom", go, {0, 0}, 2, 2, toolkit::colors::black);
        return bars;
    }
};

TEST_F(ShapeTest, EveryShapeShowsTheWholeDesignAreaAndAnchorsPinToTheLayoutBox) {
    Anchor* topRight = Pin("TopRight", Anchor::Side::TopRight);
    Anchor* bottom = Pin("Bottom", Anchor::Side::Bottom);
    struct Case {
        int w, h;
        glm::vec2 corner;  // the top-right anchor, design units
        float bottomY;
    } cases[] = {
        {1280, 720, {640, 360}, -360},   // 16:9: the design area, nothing more
        {2560, 1080, {2560 * 720.0f / 1080 / 2, 360}, -360},  // 21:9: wider
        {1024, 768, {640, 480}, -480},   // 4:3: taller, the width kept
        {1280, 1024, {640, 480}, -480},  // 5:4: the 4:3 box, letterboxed
        {720, 1280, {640, 480}, -480},   // portrait: the 4:3 box too
    };
    for (const Case& c : cases) {
        e.engine().SetWindowSize(c.w, c.h);
        e.RunFrames(1);
        EXPECT_NEAR(At(topRight).x, c.corner.x, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(At(topRight).y, c.corner.y, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(At(bottom).y, c.bottomY, 0.5f) << c.w << "x" << c.h;
        EXPECT_GE(root->visibleSize().x, 1280 - 0.01f);
        EXPECT_GE(root->visibleSize().y, 720 - 0.01f);
    }
}

TEST_F(ShapeTest, TheBandRescalesOnlyWhenTheScreenHasNoRoomBelowTheDesignArea) {
    Anchor* bottom = Pin("Bottom", Anchor::Side::Bottom);
    // 4:3 has 120 spare units below the design area: the band takes 90 of them.
    e.engine().SetWindowSize(1024, 768);
    root->SetBottomReserve(90);
    e.RunFrames(1);
    EXPECT_NEAR(root->activeHeight(), 960, 1e-3f);
    EXPECT_NEAR(root->cameraShift(), 0, 1e-3f);
    EXPECT_NEAR(At(bottom).y, -390, 0.5f);
    // 16:9 has none: the screen shows the band too, the design area above it.
    e.engine().SetWindowSize(1280, 720);
    e.RunFrames(1);
    EXPECT_NEAR(root->activeHeight(), 810, 1e-3f);
    EXPECT_NEAR(root->cameraShift(), -45, 1e-3f);
    EXPECT_NEAR(At(bottom).y, -360, 0.5f);
    EXPECT_NEAR(toolkit::UISystem::Get().cameras().front()->WorldToScreen({0, -450, 0}).y, 720, 0.5f);
}

TEST_F(ShapeTest, APortraitWindowLetterboxesAndTheBarsTakeTheTaps) {
    toolkit::Letterbox* bars = Bars();
    auto* under = Box("Under", top, {0, 0}, 4000, 4000, toolkit::colors::white);
    e.engine().SetWindowSize(720, 1280);
    e.RunFrames(1);
    // 720 pixels show 1280 units: the 4:3 box is 540 pixels tall, 370 above and below.
    ASSERT_TRUE(bars->top.Get()->gameObject().activeSelf());
    ASSERT_TRUE(bars->bottom.Get()->gameObject().activeSelf());
    auto hitAt = [](float x, float y) {
        auto hit = toolkit::UICamera::Raycast({x, y});
        return hit && hit->object ? hit->object->name() : std::string("nothing");
    };
    EXPECT_EQ(hitAt(360, 10), "Top");
    EXPECT_EQ(hitAt(360, 365), "Top");
    EXPECT_EQ(hitAt(360, 375), "Under");
    EXPECT_EQ(hitAt(360, 905), "Under");
    EXPECT_EQ(hitAt(360, 915), "Bottom");
    EXPECT_EQ(hitAt(10, 1270), "Bottom");
    Canvas canvas(720, 1280);
    canvas.Draw();
    EXPECT_EQ(canvas.At(360, 100).r, 0) << "black above";
    EXPECT_EQ(canvas.At(360, 640).r, 255) << "the layout between";
    // Back to landscape: no bars.
    e.engine().SetWindowSize(1280, 720);
    e.RunFrames(1);
    EXPECT_FALSE(bars->top.Get()->gameObject().activeSelf());
    EXPECT_FALSE(bars->bottom.Get()->gameObject().activeSelf());
    EXPECT_EQ(hitAt(640, 5), "Under");
}

TEST(ImageCacheBudget, TheMenuAndAGameWithAndWithoutTheBandStayStretched) {
    testsupport::TestEngine e{{.sdl = true}};
    // Four full-screen pictures: each screen at the scale with the band and without.
    auto picture = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, 0xff336699);
        return engine::Texture::FromSurface(s);
    };
    auto menu = picture(), game = picture();
    const SDL_Rect whole{0, 0, 1280, 720};
    const SDL_Color plain{255, 255, 255, 255};
    auto session = [&](std::size_t budget) {
        toolkit::ImageCache cache;
        for (int round = 0; round < 5; ++round) {
            for (int h : {720 + 2, 640}) {  // a screen stretched a little, and with the band
                for (auto& screen : {menu, game}) {
                    EXPECT_NE(cache.Get(screen, whole, 1280, h, true, plain), nullptr);
                    for (int frame = 0; frame < 4; ++frame) cache.EndFrame(budget);
                }
            }
        }
        return cache.made();
    };
    EXPECT_EQ(session(toolkit::ImageCache::KeepBytesFor(1280, 720)), 4u) << "each stretched once";
    EXPECT_GT(session(toolkit::ImageCache::kKeepBytes), 4u) << "a budget for two pictures stretches again and again";
    EXPECT_EQ(toolkit::ImageCache::KeepBytesFor(16, 16), toolkit::ImageCache::kKeepBytes);
}

}  // namespace
