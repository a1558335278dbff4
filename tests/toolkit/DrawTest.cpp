// What reaches the screen: drawing order, clipping, sprite forms, label
// caching, missing assets and idle frames.
#include <SDL_ttf.h>
#include <sys/mman.h>

#include <cstddef>

#include "ToolkitTestSupport.h"
#include "support/TempDir.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Texture.h"

namespace {
using namespace tktest;
using toolkit::Color;
using toolkit::Panel;
using toolkit::Sprite;

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

struct Draw : UiTest {
    Canvas canvas;
    // Dominant channel of the pixel at a design point: 'r', 'g', 'b' or '-' (black).
    char ColourAt(float x, float y) {
        glm::vec2 s = Screen(x, y);
        SDL_Color c = canvas.At(static_cast<int>(s.x), static_cast<int>(s.y));
        if (c.r > 128 && c.g < 100 && c.b < 100) return 'r';
        if (c.g > 128 && c.r < 100 && c.b < 100) return 'g';
        if (c.b > 128 && c.r < 100 && c.g < 100) return 'b';
        if (c.r < 30 && c.g < 30 && c.b < 30) return '-';
        return '?';
    }
};

TEST_F(Draw, PanelDepthThenWidgetDepthThenTreeOrder) {
    // Red in a panel of depth 2; green and blue in the root panel, blue deeper.
    engine::GameObject* layer = Make("Layer");
    layer->AddComponent<Panel>()->SetDepth(2);
    Box("Red", layer, {0, 0}, 100, 100, kRed, 0, false);
    Box("Blue", top, {60, 0}, 100, 100, kBlue, 5, false);
    Box("Green", top, {120, 0}, 100, 100, kGreen, 1, false);
    Box("Green2", top, {200, 0}, 100, 100, kGreen, 5, false);  // same depth as blue, later in the tree
    canvas.Draw();
    EXPECT_EQ(ColourAt(40, 0), 'r');   // red's panel is above the root panel
    EXPECT_EQ(ColourAt(90, 0), 'b');   // blue (5) over green (1)
    EXPECT_EQ(ColourAt(140, 0), 'g');  // Green2 is later than Blue at the same depth
    EXPECT_EQ(ColourAt(400, 0), '-');
}

TEST_F(Draw, ClippingPanelCutsWhatItDraws) {
    engine::GameObject* view = Make("View", top, {100, 0});
    auto* panel = view->AddComponent<Panel>();
    panel->SetClipping(Panel::Clipping::Clip);
    panel->SetBaseClipRegion({0, 0, 100, 100});
    Box("Wide", view, {0, 0}, 300, 50, kGreen, 0, false);
    canvas.Draw();
    EXPECT_EQ(ColourAt(100 + 40, 0), 'g');
    EXPECT_EQ(ColourAt(100 + 60, 0), '-');
    EXPECT_EQ(ColourAt(100 - 60, 0), '-');
    // The clip moves with its offset (a scroll view shifting its content).
    panel->SetClipOffset({50, 0});
    canvas.Draw();
    EXPECT_EQ(ColourAt(100 - 40, 0), '-');
    EXPECT_EQ(ColourAt(100 + 90, 0), 'g');
}

TEST_F(Draw, SlicedSpriteKeepsItsBordersAndFilledDrawsItsShare) {
    // A 30 x 30 image: 10-pixel red corners, green edges, blue middle.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            bool ex = x < 10 || x >= 20, ey = y < 10 || y >= 20;
            Uint32 c = ex && ey ? SDL_MapRGBA(s->format, 255, 0, 0, 255)
                       : ex || ey ? SDL_MapRGBA(s->format, 0, 255, 0, 255)
                                  : SDL_MapRGBA(s->format, 0, 0, 255, 255);
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = c;
        }
    atlas->AddSprite(toolkit::AtlasSprite::Of("nine", engine::Texture::FromSurface(s), {0, 0, 30, 30}, {10, 10, 10, 10}));
    Sprite* sliced = Box("Sliced", top, {0, 0}, 200, 100, toolkit::colors::white, 0, false);
    sliced->SetSpriteName("nine");
    sliced->SetType(Sprite::Type::Sliced);
    canvas.Draw();
    EXPECT_EQ(ColourAt(-95, 45), 'r');  // corner stays 10 units
    EXPECT_EQ(ColourAt(-85, 35), 'b');  // just inside the border: middle
    EXPECT_EQ(ColourAt(0, 45), 'g');    // top edge stretched
    EXPECT_EQ(ColourAt(0, 0), 'b');

    sliced->SetType(Sprite::Type::Filled);
    sliced->SetSpriteName("white");
    sliced->SetColor(kBlue);
    sliced->SetFillAmount(0.25f);
    canvas.Draw();
    EXPECT_EQ(ColourAt(-80, 0), 'b');
    EXPECT_EQ(ColourAt(-40, 0), '-');
    sliced->SetFillDirection(Sprite::FillDirection::Radial360);
    sliced->SetDimensions(100, 100);
    canvas.Draw();
    EXPECT_EQ(ColourAt(25, 25), 'b');   // the first quarter clockwise from the top
    EXPECT_EQ(ColourAt(-25, 25), '-');
    EXPECT_EQ(ColourAt(25, -25), '-');
}

// An image `w` x `h` whose pixels are opaque green inside a transparent
// ring `ring` pixels wide, with a hole of `hole` pixels at the centre.
std::shared_ptr<engine::Texture> Ringed(int w, int h, int ring, int hole = 0) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool inside = x >= ring && y >= ring && x < w - ring && y < h - ring;
            bool holed = std::abs(x - w / 2) < hole && std::abs(y - h / 2) < hole;
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, 0, 255, 0, inside && !holed ? 255 : 0);
        }
    return engine::Texture::FromSurface(s);
}

TEST_F(Draw, OpaqueCoresAreFoundAndDrawnLikeTheWhole) {
    struct Case {
        int w, h, ring, hole;
        SDL_Rect core;
    } cases[] = {
        {48, 40, 4, 0, {4, 4, 40, 32}},
        {20, 20, 2, 0, {0, 0, 0, 0}},  // too small to pay for the extra copies
        {48, 48, 4, 3, {0, 0, 0, 0}},  // a hole where the core would grow from
        {48, 48, 0, 0, {0, 0, 0, 0}},  // opaque through: no core needed
    };
    for (const Case& c : cases) {
        auto t = Ringed(c.w, c.h, c.ring, c.hole);
        const SDL_Rect got = toolkit::AnalysePixels(*t, {0, 0, c.w, c.h}).core;
        EXPECT_TRUE(got.x == c.core.x && got.y == c.core.y && got.w == c.core.w && got.h == c.core.h)
            << c.w << "x" << c.h << " ring " << c.ring << " hole " << c.hole << ": " << got.x << "," << got.y << " "
            << got.w << "x" << got.h;
    }
    // Drawn over red: the core is green, the transparent ring shows the red.
    Box("Under", top, {0, 0}, 200, 200, kRed, 0, false);
    atlas->AddSprite(toolkit::AtlasSprite::Of("ringed", Ringed(48, 40, 4), {0, 0, 48, 40}));
    Sprite* s = Box("Ringed", top, {0, 0}, 48, 40, toolkit::colors::white, 1, false);
    s->SetSpriteName("ringed");
    canvas.Draw();
    EXPECT_EQ(ColourAt(0, 0), 'g');
    EXPECT_EQ(ColourAt(-18, 0), 'g');
    EXPECT_EQ(ColourAt(-22, 0), 'r');
    EXPECT_EQ(ColourAt(0, 18), 'r');
}

TEST_F(Draw, WhatALaterOpaqueDrawCoversIsLeftOutAndThePictureStays) {
    // A ringed image (opaque 112 x 92 core, 4-pixel transparent ring) and a
    // solid red square, drawn in either order.
    atlas->AddSprite(toolkit::AtlasSprite::Of("ringed", Ringed(120, 100, 4), {0, 0, 120, 100}));
    Sprite* red = Box("Red", top, {0, 0}, 200, 200, kRed, 0, false);
    Sprite* ringed = Box("Ringed", top, {0, 0}, 120, 100, toolkit::colors::white, 1, false);
    ringed->SetSpriteName("ringed");
    canvas.Draw();
    // Red under the core is not drawn; under the ring it still shows.
    EXPECT_EQ(toolkit::UISystem::Get().lastDrawStats().pixelsHidden, 112 * 92);
    EXPECT_EQ(ColourAt(0, 0), 'g');
    EXPECT_EQ(ColourAt(-55, 0), 'g');
    EXPECT_EQ(ColourAt(-58.5f, 0), 'r');
    EXPECT_EQ(ColourAt(0, 48.5f), 'r');
    EXPECT_EQ(ColourAt(-90, 90), 'r');

    red->SetDepth(2);  // the square now covers the whole image
    canvas.Draw();
    EXPECT_EQ(toolkit::UISystem::Get().lastDrawStats().pixelsHidden, 120 * 100);
    EXPECT_EQ(ColourAt(0, 0), 'r');
    EXPECT_EQ(ColourAt(-58.5f, 0), 'r');

    red->SetColor({1, 0, 0, 0.5f});  // see-through: hides nothing
    canvas.Draw();
    EXPECT_EQ(toolkit::UISystem::Get().lastDrawStats().pixelsHidden, 0);
    EXPECT_EQ(ColourAt(0, 0), '?');  // green under half red
}

TEST_F(Draw, AlphaOfAParentWidgetAndPanelFadesWhatIsBelow) {
    engine::GameObject* group = Make("Group");
    auto* g = group->AddComponent<toolkit::Widget>();
    g->SetAlpha(0.5f);
    group->AddComponent<Panel>()->SetAlpha(0.5f);
    Box("Child", group, {0, 0}, 50, 50, toolkit::colors::white, 0, false);
    canvas.Draw();
    SDL_Color c = canvas.At(640, 360);
    EXPECT_NEAR(c.r, 64, 3);  // white at a quarter over black
}

TEST_F(Draw, LabelRasterisesOnTextChangeNotOnColourOrRedraw) {
    auto* label = Make("Text")->AddComponent<toolkit::Label>();
    label->SetText("Hello 你好");
    label->SetColor(kGreen);
    canvas.Draw();
    EXPECT_EQ(toolkit::UISystem::Get().lastDrawStats().labelsRasterised, 1);
    EXPECT_GT(label->width(), 40);
    int greenPixels = 0;
    for (int x = 640 - label->width() / 2; x < 640 + label->width() / 2; ++x)
        for (int y = 345; y < 375; ++y)
            if (canvas.At(x, y).g > 150 && canvas.At(x, y).r < 80) ++greenPixels;
    EXPECT_GT(greenPixels, 50);
    canvas.Draw();
    label->SetColor(kRed);
    label->SetAlpha(0.5f);
    canvas.Draw();
    EXPECT_EQ(toolkit::UISystem::Get().lastDrawStats().labelsRasterised, 0);
    label->SetText("Bye");
    canvas.Draw();
    EXPECT_EQ(toolkit::UISystem::Get().lastDrawStats().labelsRasterised, 1);
}

TEST_F(Draw, MissingSpriteAtlasAndTextureDrawNothingAndLogOnce) {
    LogCapture log;
    Sprite* a = Box("A", top, {0, 0}, 50, 50, kRed, 0, false);
    a->SetSpriteName("nope");
    Sprite* b = Box("B", top, {100, 0}, 50, 50, kRed, 0, false);
    b->SetSpriteName("nope");  // same atlas, same name: still one line
    Sprite* c = Box("C", top, {200, 0}, 50, 50, kRed, 0, false);
    c->SetAtlas(std::shared_ptr<toolkit::Atlas>());
    auto* t = Make("T", top, {300, 0})->AddComponent<toolkit::Texture>();
    EXPECT_FALSE(t->SetMainTexture("no/such/picture"));
    EXPECT_FALSE(a->SetAtlas("no/such/atlas"));
    for (int i = 0; i < 5; ++i) canvas.Draw();
    EXPECT_EQ(ColourAt(0, 0), '-');
    EXPECT_EQ(ColourAt(200, 0), '-');
    EXPECT_EQ(log.Count("no sprite named 'nope'"), 1);
    EXPECT_EQ(log.Count("has no atlas"), 1);
    EXPECT_EQ(log.Count("no/such/picture"), 1);
    EXPECT_EQ(log.Count("no/such/atlas"), 1);
}

TEST(DrawIdle, FramesWithoutChangesAreNotRedrawn) {
    testsupport::TempDir data("acorn-data"), res("acorn-res");
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // a window, but never on a real display
    engine::EngineOptions o;
    o.virtualTime = true;
    o.dataDir = data.path();
    o.resourcesDir = res.path();
    engine::Engine e(o);
    ASSERT_TRUE(e.Start());
    if (!e.renderer()) GTEST_SKIP() << "no renderer with this video driver";
    auto* root = toolkit::UIRoot::Create(e.world());
    engine::GameObject* go = e.world().CreateGameObject("Label", &root->gameObject());
    auto* label = go->AddComponent<toolkit::Label>();
    label->SetText("idle");
    label->SetAnchors({nullptr, true, 0, 10}, {nullptr, true, 0, 10}, {}, {});
    e.RunFrames(5);
    const auto drawn = e.framesDrawn();
    e.RunFrames(30);
    EXPECT_EQ(e.framesDrawn(), drawn);
    label->SetText("changed");
    e.RunFrames(5);
    EXPECT_GE(e.framesDrawn(), drawn + 1);
    EXPECT_LE(e.framesDrawn(), drawn + 2);
}

}  // namespace

namespace {

// Rows far down a large image lie more than 2^31 bytes past its first: the
// analysis reaches them (a signed int offset would not). The pixels are
// mapped, not allocated, so only the rows touched cost memory.
TEST(AnalysePixels, RowsOfALargeImageAreReachedWithoutOverflow) {
    constexpr int kSide = 30000;
    const std::size_t bytes = std::size_t{kSide} * kSide * 4;
    void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pixels, MAP_FAILED);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    auto* last = static_cast<unsigned char*>(pixels) + std::size_t{kSide - 1} * s->pitch;
    last[0] = 255;
    last[3] = 255;  // one opaque red pixel at the start of the last row
    const toolkit::PixelInfo clear = toolkit::AnalysePixels(*s, {100, kSide - 1, 10, 1});
    EXPECT_TRUE(clear.uniform);
    EXPECT_FALSE(clear.opaque);
    const toolkit::PixelInfo mixed = toolkit::AnalysePixels(*s, {0, kSide - 2, 2, 2});
    EXPECT_FALSE(mixed.uniform);
    const toolkit::PixelInfo red = toolkit::AnalysePixels(*s, {0, kSide - 1, 1, 1});
    EXPECT_TRUE(red.opaque);
    EXPECT_EQ(red.color.r, 255);
    SDL_FreeSurface(s);
    munmap(pixels, bytes);
}

}  // namespace
