// What the toolkit keeps between frames stays bounded: prepared copies of a
// picture drawn at ever new sizes, and font faces of a label scaled through
// many sizes.
#include <SDL_ttf.h>

#include "ToolkitTestSupport.h"
#include "toolkit/Font.h"
#include "toolkit/ImageCache.h"

namespace {
using namespace tktest;
using toolkit::ImageCache;

std::shared_ptr<engine::Texture> Picture(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    return engine::Texture::FromSurface(s);
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

TEST(KeptMemory, APictureDrawnAtEverNewSizesKeepsOnlyItsLatestCopies) {
    ImageCache cache;
    auto swelling = Picture(64, 64), still = Picture(32, 32);
    const SDL_Rect all64{0, 0, 64, 64}, all32{0, 0, 32, 32};
    // A swell up and back down: every size comes twice, frames apart.
    std::vector<int> sizes;
    // More sizes than the copies kept of one picture.
    for (int s = 70; s <= 70 + 2 * (ImageCache::kKeepPerSource + 8); s += 2) sizes.push_back(s);
    for (int i = static_cast<int>(sizes.size()) - 2; i >= 0; --i) sizes.push_back(sizes[i]);
    for (int size : sizes) {
        ASSERT_NE(cache.Get(swelling, all64, size, size, true, kWhite), nullptr);
        ASSERT_NE(cache.Get(still, all32, 48, 48, true, kWhite), nullptr);
        cache.EndFrame();
    }
    for (int frame = 0; frame < 3; ++frame) {
        cache.Get(still, all32, 48, 48, true, kWhite);
        cache.EndFrame();
    }
    // The still picture's copy, drawn every frame, plus the swell's latest few.
    EXPECT_EQ(cache.size(), 1u + ImageCache::kKeepPerSource);
    const std::uint64_t made = cache.made();
    cache.Get(still, all32, 48, 48, true, kWhite);
    cache.Get(swelling, all64, 70, 70, true, kWhite);  // the swell's last size: still kept
    EXPECT_EQ(cache.made(), made);
    // A copy whose source has gone goes with it.
    swelling.reset();
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(UiTest, AFontKeepsABoundedNumberOfFacesAndTheOneAskedForWorks) {
    auto font = toolkit::Font::Default();
    ASSERT_NE(font, nullptr);
    for (int px = 10; px < 10 + 3 * static_cast<int>(toolkit::Font::kMaxFaces); ++px) {
        TTF_Font* face = font->Get(px);
        ASSERT_NE(face, nullptr) << px;
        int w = 0, h = 0;
        EXPECT_EQ(TTF_SizeUTF8(face, "苹果", &w, &h), 0);
        EXPECT_GT(w, 0);
        EXPECT_LE(font->openFaces(), toolkit::Font::kMaxFaces);
    }
    // A size in steady use is not the one closed for a new one.
    TTF_Font* used = font->Get(24);
    for (int px = 100; px < 100 + static_cast<int>(toolkit::Font::kMaxFaces); ++px) {
        font->Get(px);
        EXPECT_EQ(font->Get(24), used);
    }
}

}  // namespace
