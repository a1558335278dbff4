// The damage of a frame merged into regions to redraw: every changed pixel
// stays covered, regions never overlap (a blended draw painted twice would
// come out stronger), few of them, and the whole screen when most of it;
// and what of the damage is cleared before the passes draw.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Damage.h"
#include "engine/Engine.h"
#include "support/TestEngine.h"

namespace {

bool Inside(int x, int y, const SDL_Rect& r) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

TEST(Damage, MergesIntoFewDisjointRegionsCoveringEveryChange) {
    struct Case {
        const char* what;
        std::vector<SDL_Rect> added;
        std::size_t most;  // regions at most
        bool all;
    };
    std::vector<SDL_Rect> many;
    for (int i = 0; i < 60; ++i) many.push_back({(i % 10) * 120, (i / 10) * 110, 20, 20});
    const Case cases[] = {
        {"one", {{10, 10, 50, 40}}, 1, false},
        {"overlapping", {{10, 10, 100, 100}, {60, 60, 100, 100}, {150, 150, 40, 40}}, 1, false},
        {"far apart stay apart", {{0, 0, 20, 20}, {1000, 600, 20, 20}}, 2, false},
        {"touching", {{0, 0, 100, 20}, {0, 20, 100, 20}}, 1, false},
        {"partly off screen", {{-50, -50, 100, 100}, {1250, 700, 100, 100}}, 2, false},
        {"wholly off screen", {{2000, 10, 10, 10}, {-100, -100, 50, 50}}, 0, false},
        {"many small", many, 16, false},
        {"most of the screen", {{0, 0, 1280, 600}}, 0, true},
        {"nothing", {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Damage d;
        for (const SDL_Rect& r : c.added) d.Add(r);
        d.Merge(1280, 720);
        EXPECT_EQ(d.all(), c.all);
        const std::vector<SDL_Rect>& out = d.rects();
        EXPECT_LE(out.size(), c.most);
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_TRUE(out[i].x >= 0 && out[i].y >= 0 && out[i].x + out[i].w <= 1280 && out[i].y + out[i].h <= 720);
            for (std::size_t j = i + 1; j < out.size(); ++j) EXPECT_FALSE(SDL_HasIntersection(&out[i], &out[j]));
        }
        if (d.all()) continue;
        // Every on-screen pixel of what was added lies in a region (corners and centre suffice for rectangles).
        for (const SDL_Rect& r : c.added) {
            SDL_Rect screen{0, 0, 1280, 720}, on;
            if (!SDL_IntersectRect(&r, &screen, &on)) continue;
            for (auto [x, y] : {std::pair{on.x, on.y}, {on.x + on.w - 1, on.y + on.h - 1}, {on.x + on.w / 2, on.y + on.h / 2},
                                {on.x + on.w - 1, on.y}, {on.x, on.y + on.h - 1}}) {
                bool covered = false;
                for (const SDL_Rect& o : out) covered = covered || Inside(x, y, o);
                EXPECT_TRUE(covered) << x << "," << y;
            }
        }
    }
}

TEST(Damage, AllStaysAll) {
    engine::Damage d;
    d.Add({0, 0, 10, 10});
    d.AddAll();
    d.Add({5, 5, 10, 10});
    d.Merge(1280, 720);
    EXPECT_TRUE(d.all());
    EXPECT_FALSE(d.empty());
    EXPECT_TRUE(d.rects().empty());
}

}  // namespace

namespace {

// The screen is cleared to black before the passes draw, except where the
// lowest pass says it paints every pixel itself.
TEST(DamagedRegions, AreClearedFirstUnlessTheLowestPassCoversThem) {
    for (bool covers : {true, false}) {
        SCOPED_TRACE(covers ? "covered" : "not covered");
        testsupport::TestEngine te({.sdl = true});
        engine::Engine& e = te.engine();
        e.SetDrawsOffscreenFrames(true);
        int frame = 1;
        const SDL_Rect spot{10, 10, 40, 30};
        e.AddTrackedDrawPass(0, {[&](SDL_Renderer*, engine::Damage& damage) {
                                     if (frame == 2) damage.Add(spot);
                                 },
                                 [&](SDL_Renderer* r, const std::vector<SDL_Rect>*) {
                                     if (frame != 1) return;  // red once, then nothing
                                     SDL_SetRenderDrawColor(r, 200, 30, 30, 255);
                                     SDL_RenderFillRect(r, nullptr);
                                 },
                                 [&](const SDL_Rect&) { return covers; }});
        te.RunFrames(1);
        frame = 2;
        engine::Engine::NotifyVisualChange();
        te.RunFrames(1);
        ASSERT_EQ(e.drawCounts().partial, 1u);
        SDL_Surface* s = e.softwareTarget();
        ASSERT_NE(s, nullptr);
        auto red = [s](int x, int y) {
            Uint8 r, g, b;
            SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
            return r;
        };
        EXPECT_EQ(red(20, 20), covers ? 200 : 0) << "inside the damage";
        EXPECT_EQ(red(100, 100), 200) << "outside it";
    }
}

}  // namespace
