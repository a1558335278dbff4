// A frame's draws against the frame before: what moved, appeared,
// disappeared, changed or changed order is damage; what stayed, or lies
// hidden under a later opaque draw, is not.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/Damage.h"
#include "engine/Texture.h"
#include "toolkit/DrawQueue.h"

namespace {

// One flat colour throughout. Alpha 255 gives a picture that can hide what lies below it, 128 one
// that can't.
std::shared_ptr<engine::Texture> Image(int w, int h, Uint8 alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, alpha));
    return engine::Texture::FromSurface(s);
}

// SDL_Rect is a plain C struct without an operator==, hence the comparison by field.
bool Equal(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// A software renderer on a surface of its own, as the engine's offscreen one.
struct Target {
    // The order of the members matters: the renderer is created from the surface, so the surface
    // has to be initialised first.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // Teardown runs the other way round. The textures let go of what they hold for this renderer
    // while it still exists, and the surface goes last because the renderer draws onto it.
    ~Target() {
        engine::Texture::ForgetRenderer(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// Two frames are queued for each case on a fresh queue: the base scene, then the variation. The
// damage of the second is compared with the list in the table.
TEST(ChangedDraws, DamageIsWhatDiffersFromTheFrameBefore) {
    const SDL_Color white{255, 255, 255, 255};
    // card and other have the same size and the same pixels. The case that swaps them shows that
    // draws are matched by texture, not by content.
    auto backdrop = Image(400, 300, 255), card = Image(40, 40, 128), other = Image(40, 40, 128);
    auto cover = Image(100, 100, 255);
    using Scene = std::function<void(toolkit::DrawQueue&)>;
    // The frame before every case: a backdrop, two cards, and a covered corner.
    auto base = [&](toolkit::DrawQueue& q, SDL_Rect first, std::shared_ptr<engine::Texture> firstImage,
                    SDL_Color tint, bool swap, SDL_Rect hiddenFill) {
        q.SetClip({0, 0, 400, 300});
        q.Copy(backdrop, {0, 0, 400, 300}, {0, 0, 400, 300}, SDL_BLENDMODE_NONE, white);
        // Both places used for this fill, (310, 210) and (320, 220) at 20 by 20, lie inside the
        // cover at (300, 200) of 100 by 100, so moving it changes nothing that can be seen.
        q.Fill(hiddenFill, {9, 9, 9, 255}, SDL_BLENDMODE_BLEND);
        q.Copy(cover, {0, 0, 100, 100}, {300, 200, 100, 100}, SDL_BLENDMODE_NONE, white);
        // The first card spans 10 to 50 and the second 30 to 70 on both axes. They share a 20 by
        // 20 square, and that overlap is what makes their order matter.
        auto a = [&] { q.Copy(firstImage, {0, 0, 40, 40}, first, SDL_BLENDMODE_BLEND, tint); };
        auto b = [&] { q.Copy(card, {0, 0, 40, 40}, {30, 30, 40, 40}, SDL_BLENDMODE_BLEND, white); };
        if (swap) b(), a();
        else a(), b();
    };
    const SDL_Rect at{10, 10, 40, 40}, hiddenAt{310, 210, 20, 20};
    struct Case {
        const char* what;
        Scene next;
        // A rectangle stands here once for where the old draw was and once for where the new one
        // is, so a change in place lists the same rectangle twice.
        std::vector<SDL_Rect> damage;  // before merging
    };
    const Case cases[] = {
        {"nothing changed", [&](auto& q) { base(q, at, card, white, false, hiddenAt); }, {}},
        {"moved", [&](auto& q) { base(q, {200, 10, 40, 40}, card, white, false, hiddenAt); },
         {{200, 10, 40, 40}, at}},
        {"another picture in the same place", [&](auto& q) { base(q, at, other, white, false, hiddenAt); }, {at, at}},
        {"tinted", [&](auto& q) { base(q, at, card, {255, 0, 0, 255}, false, hiddenAt); }, {at, at}},
        {"order of two overlapping draws",
         [&](auto& q) { base(q, at, card, white, true, hiddenAt); },
         {at, at}},  // one of the pair stays matched, the other is damage where it was and is
        {"changed under a cover", [&](auto& q) { base(q, at, card, white, false, {320, 220, 20, 20}); }, {}},
    };
    Target target;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new queue has no frame to compare with, so the cases can't affect one another.
        toolkit::DrawQueue q;
        q.SetSoftwareTarget(target.surface);
        engine::Damage first;
        base(q, at, card, white, false, hiddenAt);
        // The comparison needs the frame's commands, so it comes after queuing and before Flush,
        // in the second frame too.
        q.CompareWithLast(first);
        EXPECT_TRUE(first.all()) << "the first frame is all damage";
        q.Flush(target.renderer, nullptr);
        engine::Damage d;
        c.next(q);
        q.CompareWithLast(d);
        q.Flush(target.renderer, nullptr);
        EXPECT_FALSE(d.all());
        // The sizes have to agree first, because the search below ignores order and would accept
        // one found rectangle for two equal wanted ones.
        ASSERT_EQ(d.rects().size(), c.damage.size());
        for (const SDL_Rect& want : c.damage) {
            bool found = false;
            for (const SDL_Rect& got : d.rects()) found = found || Equal(got, want);
            EXPECT_TRUE(found) << want.x << "," << want.y << " " << want.w << "x" << want.h;
        }
    }
}

TEST(ChangedDraws, ForgettingTheLastFrameMakesTheNextAllDamage) {
    Target target;
    toolkit::DrawQueue q;
    // The three frames queue identical commands, so any difference between their damage comes from
    // what the queue remembers.
    auto queue = [&] {
        q.SetClip({0, 0, 100, 100});
        q.Fill({0, 0, 100, 100}, {1, 2, 3, 255}, SDL_BLENDMODE_NONE);
    };
    engine::Damage a, b, c;
    queue();
    q.CompareWithLast(a);
    q.Flush(target.renderer, nullptr);
    queue();
    q.CompareWithLast(b);
    q.Flush(target.renderer, nullptr);
    EXPECT_TRUE(b.empty());
    // Without this call the third frame would come out empty like the second.
    q.ForgetLast();
    queue();
    q.CompareWithLast(c);
    q.Flush(target.renderer, nullptr);
    EXPECT_TRUE(c.all());
}

// Pixels a partial redraw keeps sit beside ones drawn later: an image
// must blend alike on its first draw and on every one after.
TEST(ChangedDraws, ASeeThroughImageBlendsAlikeOnItsFirstDrawAndLater) {
    // Colour and alpha vary across the image so that many blends are met. Alpha is x * 4 + y cut
    // to eight bits: at x 63, y 4 it reaches 256 and wraps to 0.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, static_cast<Uint8>(x * 4), 90, static_cast<Uint8>(y * 4), static_cast<Uint8>(x * 4 + y));
    auto image = engine::Texture::FromSurface(s);
    Target target;
    std::vector<Uint32> drawn[2];
    // The background is painted afresh and the queue is new in each round; the texture alone
    // carries over, so a difference must come from what it prepared during its first draw.
    for (auto& pixels : drawn) {
        SDL_FillRect(target.surface, nullptr, SDL_MapRGB(target.surface->format, 30, 160, 220));
        toolkit::DrawQueue q;
        q.SetSoftwareTarget(target.surface);
        q.SetClip({0, 0, 400, 300});
        q.Copy(image, {0, 0, 64, 64}, {10, 10, 64, 64}, SDL_BLENDMODE_BLEND, {255, 255, 255, 255});
        q.Flush(target.renderer, nullptr);
        for (int y = 10; y < 74; ++y)
            for (int x = 10; x < 74; ++x)
                pixels.push_back(static_cast<Uint32*>(target.surface->pixels)[y * (target.surface->pitch / 4) + x]);
    }
    // No tolerance here: a difference of one level would show as a seam beside pixels that were
    // kept.
    EXPECT_EQ(drawn[0], drawn[1]);
}

}  // namespace
