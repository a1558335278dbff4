#pragma once
// An image kept in memory as an RGBA32 surface, with its GPU copy made on
// first draw for the renderer that asks. Main thread only.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class RunCodedImage;

class Texture {
public:
    // Each returns nullptr (after a log line) when there is no image.
    // FromSurface takes ownership of the surface in every case.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<Texture> FromBytes(const void* data, size_t size);
    static std::shared_ptr<Texture> FromBytes(const std::vector<uint8_t>& bytes);

    // Decodes any format SDL_image knows (PNG, JPEG, SVG, BMP, ...); nullptr
    // and one log line naming `source` on failure. The caller owns the result.
    static SDL_Surface* DecodeSurface(const void* data, size_t size, std::string_view source);

    // Every decoder above refuses an image of more pixels than this (the
    // running engine's setting, else its default): by the size its header
    // declares, before decoding, or, for a format whose header we do not
    // read, once decoded.
    static std::uint64_t PixelBudget();

    // A renderer frees its textures when destroyed; call this just before
    // SDL_DestroyRenderer so no Texture touches the freed copies later.
    static void ForgetRenderer(SDL_Renderer* renderer);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const;
    int Height() const;
    // RGBA32, never null.
    const SDL_Surface* Surface() const { return surface_; }

    // A new texture in greyscale (luma 0.299 R + 0.587 G + 0.114 B), alpha kept.
    std::shared_ptr<Texture> Grey() const;

    // The GPU copy for this renderer, made on first use and kept; made anew
    // when asked for another renderer. nullptr when the renderer refuses.
    SDL_Texture* GetFor(SDL_Renderer* renderer);
    // A surface for blitting straight onto a software target whose pixels
    // are `targetFormat`, with its blend mode set, kept: an opaque image
    // converted to that format from its second draw on (rows are plain
    // copies; the first draw gets the image itself), any other run-length
    // coded by SDL from the first (transparent runs cost nothing, opaque
    // runs are plain copies, and every draw blends alike; a window's format
    // blends through Coded() instead). nullptr (after a log line) when
    // there is no memory.
    SDL_Surface* BlitSource(std::uint32_t targetFormat);
    // For an image that is not opaque: its runs coded for blending onto a
    // `targetFormat` surface, made on first ask and kept. nullptr when that
    // format has an alpha of its own (blit BlitSource() with SDL then).
    const RunCodedImage* Coded(std::uint32_t targetFormat);
    // Every pixel has alpha 255 (found on first ask, then kept).
    bool Opaque();
    // For an opaque image whose every row is one colour (a flat or
    // top-to-bottom gradient fill), each row's colour as RGBA32 bytes in
    // memory order: such an image can be drawn as fills, reading no pixels.
    // Empty for any other image.
    const std::vector<std::uint32_t>& RowColours();

    // Unique in the process and never reused: the pixels are fixed once
    // made, so a draw that names the same serial shows the same picture.
    std::uint64_t serial() const { return serial_; }

    // A value a higher layer works out from these pixels, which never
    // change: computed on the first ask and kept with the image, so every
    // widget showing it shares one answer. One kind of value per image.
    template <class T, class Compute>
    const T& Derived(Compute&& compute) const {
        if (derivedType_ != &typeid(T) || !derived_) {
            derived_ = std::make_shared<T>(compute(*this));
            derivedType_ = &typeid(T);
        }
        return *static_cast<const T*>(derived_.get());
    }

    std::string name;  // where it came from, for logs and dumps

private:
    explicit Texture(SDL_Surface* rgba);
    void DropGpuCopy();
    // Finds whether the image is opaque and whether each row is one colour.
    void Analyse();

    SDL_Surface* surface_;
    std::uint64_t serial_ = 0;
    SDL_Surface* blitSource_ = nullptr;
    std::unique_ptr<RunCodedImage> coded_;
    bool codedRefused_ = false;  // for codedFormat_
    std::uint32_t codedFormat_ = 0;
    std::uint32_t blitSourceFormat_ = 0;
    int opaque_ = -1;  // unknown until analysed
    std::vector<std::uint32_t> rowColours_;
    bool blitSourceFailureLogged_ = false;
    bool drawnOnce_ = false;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* gpu_ = nullptr;
    uint64_t rendererGeneration_ = 0;
    bool gpuFailureLogged_ = false;
    mutable std::shared_ptr<void> derived_;
    mutable const std::type_info* derivedType_ = nullptr;
};

}  // namespace engine
