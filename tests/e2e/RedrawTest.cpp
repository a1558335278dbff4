// Drawing only what changed leaves the screen exactly as drawing all of it:
// the program runs a script with every changed frame drawn into the
// offscreen target (as a software window draws), and at the end of the
// frame after each step the picture built from those partial frames is
// compared, pixel for pixel, with a whole redraw of the same moment.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AppRun.h"
#include "engine/Engine.h"
#include "support/TempDir.h"

namespace {

// Differing pixels of two RGBA32 frames, and the box around them.
struct Difference {
    long pixels = 0;
    SDL_Rect box{0, 0, 0, 0};
};

Difference Compare(const SDL_Surface* a, const std::vector<Uint8>& b) {
    Difference d;
    int x0 = a->w, y0 = a->h, x1 = -1, y1 = -1;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const Uint32*>(a->pixels) + y * (a->pitch / 4);
        const auto* rb = reinterpret_cast<const Uint32*>(b.data()) + y * (a->pitch / 4);
        for (int x = 0; x < a->w; ++x) {
            if (ra[x] == rb[x]) continue;
            ++d.pixels;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (d.pixels) d.box = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return d;
}

// Checks the frame that ends next, once the step before it is done.
class RedrawCheck {
public:
    explicit RedrawCheck(std::filesystem::path folder) : whole_(folder / "whole.png") {}

    void Arm(engine::Engine& engine, int line) {
        line_ = line;
        // A frame is drawn for it even if nothing changed: a change that
        // forgot to say so would show here too.
        engine::Engine::NotifyVisualChange();
        if (!hook_) hook_ = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this, &engine] { Run(engine); });
    }
    int checks() const { return checks_; }

private:
    void Run(engine::Engine& engine) {
        if (line_ == 0) return;
        const int line = line_;
        line_ = 0;
        ++checks_;
        SDL_Surface* shown = engine.softwareTarget();
        ASSERT_TRUE(shown) << "no offscreen frame drawn, line " << line;
        std::vector<Uint8> built(static_cast<const Uint8*>(shown->pixels),
                                 static_cast<const Uint8*>(shown->pixels) + shown->pitch * shown->h);
        // A screenshot draws the whole frame into the same target.
        ASSERT_TRUE(engine.SaveScreenshot(whole_)) << "no whole redraw, line " << line;
        const Difference d = Compare(shown, built);
        if (d.pixels == 0) return;
        // Kept where the test runs, to be looked at.
        const std::filesystem::path partial = std::filesystem::current_path() / "redraw_partial.png";
        const std::filesystem::path whole = std::filesystem::current_path() / "redraw_whole.png";
        SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormatFrom(built.data(), shown->w, shown->h, 32, shown->pitch,
                                                               SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(copy, partial.string().c_str());
        SDL_FreeSurface(copy);
        std::error_code ec;
        std::filesystem::copy_file(whole_, whole, std::filesystem::copy_options::overwrite_existing, ec);
        ADD_FAILURE() << "after line " << line << ": " << d.pixels << " pixels differ from a whole redraw, within "
                      << d.box.x << "," << d.box.y << " " << d.box.w << "x" << d.box.h << " (pictures: " << partial
                      << ", " << whole << ")";
    }

    std::filesystem::path whole_;
    int line_ = 0;
    int hook_ = 0;
    int checks_ = 0;
};

TEST(Redraw, PartialFramesMatchWholeRedraws) {
    testsupport::TempDir data{"acorn-redraw"};
    e2e::AppRun run(data.path());
    RedrawCheck check(data.path());
    run.SetUp([&](app::ScriptRunner& runner) {
        runner.RegisterCommand("draw-changes-offscreen", 0, 0, [](app::ScriptRunner::Context& ctx) {
            ctx.engine.SetDrawsOffscreenFrames(true);
        });
        runner.RegisterCommand("expect-same-as-whole", 0, 0, [&](app::ScriptRunner::Context& ctx) {
            check.Arm(ctx.engine, ctx.command.line);
        });
    });
    ASSERT_EQ(run.RunFile(std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/redraw/sequence.txt"), 0);
    EXPECT_EQ(check.checks(), 20);
    // The frames really were drawn in parts, and the parts were small.
    const engine::Engine::DrawCounts& counts = run.app().engine().drawCounts();
    EXPECT_GT(counts.partial, 20u);
    EXPECT_GT(counts.unchanged, 0u) << "frames marked changed that showed nothing new drew nothing";
    EXPECT_LT(counts.partialPixels / counts.partial, 1280u * 720u / 2) << "a partial frame redraws a part";
}

}  // namespace
