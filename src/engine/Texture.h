#pragma once
// An image kept in memory as an RGBA32 surface, with its GPU copy made on
// first draw for the renderer that asks. Main thread only.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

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

    std::string name;  // where it came from, for logs and dumps

private:
    explicit Texture(SDL_Surface* rgba);
    void DropGpuCopy();

    SDL_Surface* surface_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* gpu_ = nullptr;
    uint64_t rendererGeneration_ = 0;
    bool gpuFailureLogged_ = false;
};

}  // namespace engine
