/*
 * Checks how pictures become RGBA textures, from surfaces, files and bytes, and what is derived
 * from them: grey copies, per-renderer GPU copies and cached values. Small pictures are built
 * pixel by pixel, so exact colours can be compared afterwards. The size tests use hand-made
 * headers to show that a picture's declared size is known, and can be refused, before decoding. No
 * window is needed, since software renderers draw into plain surfaces.
 */
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/ImageHeader.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::Texture;
using Rgba = std::array<uint8_t, 4>;

// Works only on surfaces with four bytes a pixel, and reads them in memory order, which is R, G,
// B, A for RGBA32. The pitch is used for the row step because rows may be padded.
Rgba PixelAt(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// A surface in a non-RGBA layout, to show the conversion.
SDL_Surface* ArgbRow(const std::vector<Rgba>& pixels) {
    // The surface is the caller's: tests free it after saving a file, but hand it over for good
    // when they pass it to FromSurface.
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

// Alpha values of 255, 128, 0 and 40 go through unchanged, both in the conversion and in the grey
// copy. Even the fully transparent pixel keeps its colour.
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
    // The values fit the usual luma weights of 0.299, 0.587 and 0.114, rounded: pure green gives
    // 149.7, so 150, and {10, 20, 30} gives 2.99 + 11.74 + 3.42 = 18.15, so 18.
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
    // All three calls give null, but only two of them leave a problem in the log.
    EXPECT_EQ(log.Problems(), 2u) << log.All();
}

TEST_F(TextureTest, TheGpuCopyIsMadeOncePerRendererAndForgottenWithIt) {
    SDL_Surface* targetA = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* targetB = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* a = SDL_CreateSoftwareRenderer(targetA);
    SDL_Renderer* b = SDL_CreateSoftwareRenderer(targetB);
    ASSERT_TRUE(a && b) << SDL_GetError();

    auto texture = Texture::FromSurface(ArgbRow({{1, 2, 3, 4}, {5, 6, 7, 8}}));
    // No renderer means no GPU copy, and the call is harmless.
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
    // Forgetting does not destroy the SDL texture, which lives on in its renderer. The new copy
    // therefore cannot get the old address, and the inequality proves it was made anew.
    Texture::ForgetRenderer(a);
    EXPECT_NE(texture->GetFor(a), again);
    // Each renderer is forgotten before it is destroyed, since SDL destroys a renderer's textures
    // along with it. The texture object then goes while b is already dead, so its destructor must
    // not touch b's copy.
    Texture::ForgetRenderer(b);
    SDL_DestroyRenderer(b);
    texture.reset();

    Texture::ForgetRenderer(a);
    SDL_DestroyRenderer(a);
    // The target surfaces go last because the software renderers draw into them.
    SDL_FreeSurface(targetA);
    SDL_FreeSurface(targetB);
}

namespace budget {

// The checksum that PNG chunks carry, worked out bit by bit without a table. The subtraction turns
// a set low bit into a mask of all ones and a clear one into zero, so the polynomial is mixed in
// only when needed. For the four letters IEND the result is 0xAE426082.
std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Most significant byte first, as PNG stores its numbers: 30000 is 0x7530 and becomes 00 00 75 30.
std::string Big32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// The length counts the data alone, while the checksum covers the type and the data.
std::string Chunk(const std::string& type, const std::string& data) {
    return Big32(static_cast<std::uint32_t>(data.size())) + type + data + Big32(Crc32(type + data));
}

// A well-formed PNG header declaring `w` x `h` RGBA pixels, with a token of
// image data: small on disk, huge once decoded.
std::string DeclaredPng(std::uint32_t w, std::uint32_t h) {
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    const std::string ihdr = Big32(w) + Big32(h) + std::string("\x08\x06\x00\x00\x00", 5);
    const std::string idat("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9);  // zlib of one zero byte
    // Whatever size is declared, the file comes to 66 bytes: 8 of signature, then chunks of 25, 21
    // and 12.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + Chunk("IDAT", idat) + Chunk("IEND", "");
}

}  // namespace budget

TEST_F(TextureTest, HeadersGiveTheDeclaredSizeWithoutDecoding) {
    SDL_Surface* source = ArgbRow({{1, 2, 3, 255}, {5, 6, 7, 255}, {9, 10, 11, 255}, {0, 0, 0, 255}, {1, 1, 1, 255}});
    ASSERT_EQ(IMG_SavePNG(source, (dir / "row.png").c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(source, (dir / "row.jpg").c_str(), 90), 0);
    ASSERT_EQ(SDL_SaveBMP(source, (dir / "row.bmp").c_str()), 0);
    SDL_FreeSurface(source);
    auto file = [&](const char* name) {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // An empty size means that the header yields none, which is a valid answer and not an error.
    struct Row {
        const char* what;
        std::string bytes;
        std::optional<std::pair<std::uint32_t, std::uint32_t>> size;
    };
    // WebP stores each side less one, in three bytes with the lowest first: 3f 01 00 is 319, so
    // 320 wide, and c7 00 00 is 199, so 200 high.
    const std::string vp8x = std::string("RIFF\0\0\0\0WEBPVP8X\x0a\0\0\0\0\0\0\0", 24) + std::string("\x3f\x01\x00\xc7\x00\x00", 6);
    // Byte order differs between formats: the GIF sides are low byte first, the QOI ones high byte
    // first. SVG inches count 96 pixels each, so 10in is 960; a view box serves when no size is
    // given, but percentages alone give nothing. The cut PNG ends after 20 bytes, just behind the
    // width, so its height is missing.
    const Row rows[] = {
        {"png", file("row.png"), std::pair{5u, 1u}},
        {"jpeg", file("row.jpg"), std::pair{5u, 1u}},
        {"bmp", file("row.bmp"), std::pair{5u, 1u}},
        {"declared png", budget::DeclaredPng(30000, 30000), std::pair{30000u, 30000u}},
        {"gif", std::string("GIF89a\x10\x00\x20\x00", 10) + std::string(8, '\0'), std::pair{16u, 32u}},
        {"qoi", std::string("qoif\0\0\x01\0\0\0\x02\0\x04\x00", 14), std::pair{256u, 512u}},
        {"webp", vp8x + std::string(4, '\0'), std::pair{320u, 200u}},
        {"svg", "<?xml version='1.0'?><svg xmlns='http://www.w3.org/2000/svg' width='8' height='6px'/>",
         std::pair{8u, 6u}},
        {"svg in inches", "<svg width=\"10in\" height=\"1in\"></svg>", std::pair{960u, 96u}},
        {"svg view box", "<svg viewBox='0 0 30000 20000'></svg>", std::pair{30000u, 20000u}},
        {"svg in percent", "<svg width='100%' height='100%'></svg>", std::nullopt},
        {"cut short png", budget::DeclaredPng(4, 4).substr(0, 20), std::nullopt},
        {"text", "definitely not an image", std::nullopt},
    };
    for (const Row& row : rows) {
        const auto size = engine::ReadImageSize(row.bytes);
        // Both sides must agree on having a size before either is read.
        ASSERT_EQ(size.has_value(), row.size.has_value()) << row.what;
        if (size) {
            EXPECT_EQ(std::pair(size->width, size->height), *row.size) << row.what;
        }
    }
}

// A small file declaring 30000 x 30000 pixels is refused from its header,
// before a decoder asks for 3.6 GB; the budget is one engine setting.
TEST_F(TextureTest, ImagesPastThePixelBudgetAreRefusedBeforeDecoding) {
    const std::string huge = budget::DeclaredPng(30000, 30000);
    const auto file = dir.Write("huge.png", huge);
    // The default of 16777216 pixels is far below the 900 million that the file declares.
    EXPECT_EQ(Texture::PixelBudget(), 4096u * 4096u);
    EXPECT_EQ(Texture::FromFile(file), nullptr);
    EXPECT_EQ(Texture::FromBytes(huge.data(), huge.size()), nullptr);
    ASSERT_EQ(log.Problems(), 2u) << log.All();
    EXPECT_EQ(log.lines[0], "texture: " + file.string() +
                                " declares 30000x30000 pixels, more than the image budget of 16777216 pixels; it is not used");
    EXPECT_EQ(log.Count("image bytes declares 30000x30000 pixels"), 1);

    SDL_Surface* source = ArgbRow({{1, 2, 3, 255}, {5, 6, 7, 255}, {9, 10, 11, 255}});
    ASSERT_EQ(IMG_SavePNG(source, (dir / "row.png").c_str()), 0);
    SDL_FreeSurface(source);
    // A format whose header is not read is measured once decoded.
    const std::string pnm = std::string("P6\n3 1\n255\n") + std::string(9, '\x7f');
    {
        engine::EngineOptions o;
        o.headless = true;
        o.dataDir = dir.path() / "data";
        // One pixel fewer than the 3 x 1 pictures below, so both must be refused.
        o.maxImagePixels = 2;
        // The engine sets the budget for as long as it lives. The block ends its life, after which
        // the same two pictures load again under the default.
        engine::Engine e(o);
        ASSERT_TRUE(e.Start());
        log.lines.clear();
        EXPECT_EQ(Texture::FromFile(dir / "row.png"), nullptr);
        EXPECT_EQ(Texture::FromBytes(pnm.data(), pnm.size()), nullptr);
        EXPECT_EQ(log.Count("declares 3x1 pixels, more than the image budget of 2 pixels"), 1) << log.All();
        EXPECT_EQ(log.Count("image bytes decodes to 3x1 pixels, more than the image budget of 2 pixels"), 1) << log.All();
    }
    log.lines.clear();
    EXPECT_NE(Texture::FromFile(dir / "row.png"), nullptr);
    EXPECT_NE(Texture::FromBytes(pnm.data(), pnm.size()), nullptr);
    EXPECT_EQ(log.Problems(), 0u) << log.All();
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
    // Counts its own runs, so a cached answer shows as an unchanged count: a adds one for two
    // calls, b a second, and the grey copy a third.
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
