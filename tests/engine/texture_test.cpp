#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::Texture;
using Rgba = std::array<uint8_t, 4>;

Rgba PixelAt(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// A surface in a non-RGBA layout, to show the conversion.
SDL_Surface* ArgbRow(const std::vector<Rgba>& pixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.size()), 1, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* row = static_cast<uint32_t*>(s->pixels);
    for (size_t i = 0; i < pixels.size(); ++i) {
        row[i] = SDL_MapRGBA(s->format, pixels[i][0], pixels[i][1], pixels[i][2], pixels[i][3]);
    }
    return s;
}

class TextureTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    testsupport::TempDir dir{"acorn-texture"};
};

TEST_F(TextureTest, SurfacesBecomeRgbaAndGreyKeepsAlpha) {
    const std::vector<Rgba> colours = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {10, 20, 30, 40}};
    auto texture = Texture::FromSurface(ArgbRow(colours));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Surface()->format->format, SDL_PIXELFORMAT_RGBA32);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 1);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(texture->Surface(), x, 0), colours[x]) << x;

    auto grey = texture->Grey();
    ASSERT_NE(grey, nullptr);
    const std::vector<Rgba> expected = {{76, 76, 76, 255}, {150, 150, 150, 128}, {29, 29, 29, 0}, {18, 18, 18, 40}};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(grey->Surface(), x, 0), expected[x]) << x;
    EXPECT_EQ(PixelAt(texture->Surface(), 0, 0), colours[0]);  // the original is untouched
}

TEST_F(TextureTest, FilesAndBytesDecodePngAndSvg) {
    SDL_Surface* source = ArgbRow({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
    ASSERT_EQ(IMG_SavePNG(source, (dir / "row.png").c_str()), 0);
    SDL_FreeSurface(source);
    dir.Write("box.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='6'>"
              "<rect width='8' height='6' fill='#ff0000'/></svg>");

    auto png = Texture::FromFile(dir / "row.png");
    ASSERT_NE(png, nullptr) << log.All();
    EXPECT_EQ(png->Width(), 3);
    EXPECT_EQ(PixelAt(png->Surface(), 2, 0), (Rgba{9, 10, 11, 12}));

    auto svg = Texture::FromFile(dir / "box.svg");
    ASSERT_NE(svg, nullptr) << log.All();
    EXPECT_EQ(svg->Width(), 8);
    EXPECT_EQ(svg->Height(), 6);
    EXPECT_EQ(PixelAt(svg->Surface(), 4, 3), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(log.Count(), 0u) << log.All();

    const std::string garbage = "definitely not an image";
    EXPECT_EQ(Texture::FromBytes(garbage.data(), garbage.size()), nullptr);
    EXPECT_EQ(Texture::FromFile(dir / "absent.png"), nullptr);
    EXPECT_EQ(Texture::FromSurface(nullptr), nullptr);
    EXPECT_EQ(log.Problems(), 2u) << log.All();
}

TEST_F(TextureTest, TheGpuCopyIsMadeOncePerRendererAndForgottenWithIt) {
    SDL_Surface* targetA = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* targetB = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* a = SDL_CreateSoftwareRenderer(targetA);
    SDL_Renderer* b = SDL_CreateSoftwareRenderer(targetB);
    ASSERT_TRUE(a && b) << SDL_GetError();

    auto texture = Texture::FromSurface(ArgbRow({{1, 2, 3, 4}, {5, 6, 7, 8}}));
    EXPECT_EQ(texture->GetFor(nullptr), nullptr);
    SDL_Texture* onA = texture->GetFor(a);
    ASSERT_NE(onA, nullptr);
    EXPECT_EQ(texture->GetFor(a), onA);
    int w = 0, h = 0;
    SDL_QueryTexture(onA, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);

    SDL_Texture* onB = texture->GetFor(b);
    ASSERT_NE(onB, nullptr);
    EXPECT_EQ(texture->GetFor(b), onB);

    // A forgotten renderer's copies are never used or destroyed again.
    SDL_Texture* again = texture->GetFor(a);
    Texture::ForgetRenderer(a);
    EXPECT_NE(texture->GetFor(a), again);
    Texture::ForgetRenderer(b);
    SDL_DestroyRenderer(b);
    texture.reset();

    Texture::ForgetRenderer(a);
    SDL_DestroyRenderer(a);
    SDL_FreeSurface(targetA);
    SDL_FreeSurface(targetB);
}

}  // namespace

namespace {

// A value derived from the pixels is worked out once per image, whichever
// widget asks, and each image (a grey copy too) has its own.
TEST_F(TextureTest, DerivedValuesAreComputedOncePerImage) {
    auto a = Texture::FromSurface(ArgbRow({{1, 2, 3, 255}, {4, 5, 6, 255}}));
    auto b = Texture::FromSurface(ArgbRow({{7, 8, 9, 255}}));
    ASSERT_TRUE(a && b);
    int computed = 0;
    auto width = [&](const Texture& t) { ++computed; return t.Width(); };
    EXPECT_EQ(a->Derived<int>(width), 2);
    EXPECT_EQ(a->Derived<int>(width), 2);
    EXPECT_EQ(computed, 1);
    EXPECT_EQ(b->Derived<int>(width), 1);
    auto grey = a->Grey();
    EXPECT_EQ(grey->Derived<int>(width), 2);
    EXPECT_EQ(computed, 3);
}

}  // namespace
