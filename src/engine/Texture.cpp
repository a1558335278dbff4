#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/ImageHeader.h"
#include "engine/Log.h"
#include "engine/RunCodedImage.h"

namespace engine {
namespace {

// How often each renderer address was forgotten. A GPU copy is valid while
// the count for its renderer is the one it was made under; addresses are
// reused by later renderers, so a plain "is it alive" set would lie.
std::unordered_map<SDL_Renderer*, uint64_t>& ForgottenRenderers() {
    // Never destroyed: a Texture may outlive static destruction.
    static auto* counts = new std::unordered_map<SDL_Renderer*, uint64_t>();
    return *counts;
}

uint64_t GenerationOf(SDL_Renderer* renderer) {
    auto& counts = ForgottenRenderers();
    auto it = counts.find(renderer);
    return it == counts.end() ? 0 : it->second;
}

// A prefix long enough for every header ReadImageSize reads in practice
// (a JPEG's frame may follow large metadata).
constexpr std::size_t kHeaderBytes = 256 * 1024;

bool WithinBudget(std::uint64_t width, std::uint64_t height, std::string_view source, const char* how) {
    const std::uint64_t budget = Texture::PixelBudget();
    if (width * height <= budget) return true;
    Log::Error("texture: " + std::string(source) + " " + how + " " + std::to_string(width) + "x" +
               std::to_string(height) + " pixels, more than the image budget of " + std::to_string(budget) +
               " pixels; it is not used");
    return false;
}

// False (logged) when the header declares more pixels than the budget.
bool HeaderWithinBudget(std::string_view bytes, std::string_view source) {
    const std::optional<ImageSize> size = ReadImageSize(bytes);
    return !size || WithinBudget(size->width, size->height, source, "declares");
}

// Frees and refuses a decoded surface past the budget (a format whose
// header was not read).
SDL_Surface* DecodedWithinBudget(SDL_Surface* surface, std::string_view source) {
    if (surface && !WithinBudget(static_cast<std::uint64_t>(surface->w), static_cast<std::uint64_t>(surface->h),
                                 source, "decodes to")) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace

std::uint64_t Texture::PixelBudget() {
    const Engine* e = Engine::Current();
    return e ? e->options().maxImagePixels : EngineOptions{}.maxImagePixels;
}

Texture::Texture(SDL_Surface* rgba) : surface_(rgba) {
    static std::uint64_t lastSerial = 0;  // main thread only, like every texture
    serial_ = ++lastSerial;
}

Texture::~Texture() {
    DropGpuCopy();
    SDL_FreeSurface(blitSource_);
    SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted) {
            Log::Error(std::string("texture: cannot convert image to RGBA: ") + SDL_GetError());
            return nullptr;
        }
        surface = converted;
    }
    return std::shared_ptr<Texture>(new Texture(surface));
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    std::string head(kHeaderBytes, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (!HeaderWithinBudget(head, file.string())) return nullptr;
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        Log::Error("texture: cannot load " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    surface = DecodedWithinBudget(surface, file.string());
    if (!surface) return nullptr;
    auto texture = FromSurface(surface);
    if (texture) texture->name = file.string();
    return texture;
}

std::shared_ptr<Texture> Texture::FromBytes(const void* data, size_t size) {
    return FromSurface(DecodeSurface(data, size, "image bytes"));
}

std::shared_ptr<Texture> Texture::FromBytes(const std::vector<uint8_t>& bytes) {
    return FromBytes(bytes.data(), bytes.size());
}

SDL_Surface* Texture::DecodeSurface(const void* data, size_t size, std::string_view source) {
    SDL_Surface* surface = nullptr;
    if (data && size > 0) {
        const std::string_view bytes(static_cast<const char*>(data), size);
        if (!HeaderWithinBudget(bytes.substr(0, kHeaderBytes), source)) return nullptr;
        if (SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size))) {
            surface = IMG_Load_RW(rw, 1);
            if (surface) {
                surface = DecodedWithinBudget(surface, source);
                if (!surface) return nullptr;  // logged as past the budget
            }
        }
    }
    if (!surface) {
        Log::Error("texture: " + std::string(source) + " is not an image (" + std::to_string(size) +
                   " bytes): " + (size > 0 ? IMG_GetError() : "empty"));
    }
    return surface;
}

void Texture::ForgetRenderer(SDL_Renderer* renderer) {
    if (renderer) ++ForgottenRenderers()[renderer];
}

int Texture::Width() const { return surface_->w; }
int Texture::Height() const { return surface_->h; }

std::shared_ptr<Texture> Texture::Grey() const {
    SDL_Surface* grey = SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!grey) {
        Log::Error(std::string("texture: cannot make a grey copy: ") + SDL_GetError());
        return nullptr;
    }
    SDL_LockSurface(surface_);
    SDL_LockSurface(grey);
    // RGBA32 is R, G, B, A in memory order on every platform.
    for (int y = 0; y < surface_->h; ++y) {
        const auto* in = static_cast<const uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
        auto* out = static_cast<uint8_t*>(grey->pixels) + static_cast<std::ptrdiff_t>(y) * grey->pitch;
        for (int x = 0; x < surface_->w; ++x, in += 4, out += 4) {
            const auto luma = static_cast<uint8_t>((299u * in[0] + 587u * in[1] + 114u * in[2] + 500u) / 1000u);
            out[0] = out[1] = out[2] = luma;
            out[3] = in[3];
        }
    }
    SDL_UnlockSurface(grey);
    SDL_UnlockSurface(surface_);
    auto texture = std::shared_ptr<Texture>(new Texture(grey));
    texture->name = name.empty() ? std::string() : name + " (grey)";
    return texture;
}

SDL_Texture* Texture::GetFor(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    if (gpu_ && renderer_ == renderer && rendererGeneration_ == GenerationOf(renderer)) return gpu_;
    DropGpuCopy();
    gpu_ = SDL_CreateTextureFromSurface(renderer, surface_);
    if (!gpu_) {
        if (!gpuFailureLogged_) {
            Log::Error("texture: renderer refused " + (name.empty() ? std::string("an image") : name) + " (" +
                       std::to_string(surface_->w) + "x" + std::to_string(surface_->h) + "): " + SDL_GetError());
            gpuFailureLogged_ = true;
        }
        return nullptr;
    }
    renderer_ = renderer;
    rendererGeneration_ = GenerationOf(renderer);
    return gpu_;
}

void Texture::Analyse() {
    // RGBA32 is R, G, B, A in memory order: alpha is the high byte of a little-endian word.
    constexpr std::uint32_t kAlpha = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0xff000000u : 0x000000ffu;
    opaque_ = 0;
    if (surface_->w <= 0 || surface_->h <= 0) return;
    std::uint32_t all = ~0u, differs = 0;
    std::vector<std::uint32_t> rows;
    rows.reserve(static_cast<std::size_t>(surface_->h));
    SDL_LockSurface(surface_);
    for (int y = 0; y < surface_->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * surface_->pitch);
        const std::uint32_t first = row[0];
        // Plain loops the compiler turns into vector code.
        for (int x = 0; x < surface_->w; ++x) {
            all &= row[x];
            differs |= row[x] ^ first;
        }
        if ((all & kAlpha) != kAlpha) break;
        rows.push_back(first);
    }
    SDL_UnlockSurface(surface_);
    opaque_ = (all & kAlpha) == kAlpha ? 1 : 0;
    if (opaque_ && differs == 0) rowColours_ = std::move(rows);
}

bool Texture::Opaque() {
    if (opaque_ < 0) Analyse();
    return opaque_ == 1;
}

const std::vector<std::uint32_t>& Texture::RowColours() {
    if (opaque_ < 0) Analyse();
    return rowColours_;
}

SDL_Surface* Texture::BlitSource(std::uint32_t targetFormat) {
    if (blitSource_ && blitSourceFormat_ == targetFormat) return blitSource_;
    const bool opaque = Opaque();
    // Making the converted copy costs more than one draw from the image
    // itself, and many images are drawn once (a stretched copy for one frame
    // of a zoom): only one drawn again gets its copy. An opaque image lands
    // as the same pixels either way.
    if (opaque && !drawnOnce_) {
        drawnOnce_ = true;
        SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
        return surface_;
    }
    SDL_FreeSurface(blitSource_);
    blitSourceFormat_ = targetFormat;
    // Blended through run-length coding from the first draw on: SDL's coded
    // and plain blends round differently, and a frame redrawn only where it
    // changed keeps pixels of earlier draws beside new ones. The coding
    // reads the image's own pixels (SDL frees the pixels of a surface it
    // codes unless they are someone else's: here they are ours).
    blitSource_ = opaque ? SDL_ConvertSurfaceFormat(surface_, targetFormat, 0)
                         : SDL_CreateRGBSurfaceWithFormatFrom(surface_->pixels, surface_->w, surface_->h, 32,
                                                              surface_->pitch, SDL_PIXELFORMAT_RGBA32);
    if (!blitSource_) {
        if (!blitSourceFailureLogged_) {
            Log::Error("texture: no copy for drawing " + (name.empty() ? std::string("an image") : name) + ": " +
                       SDL_GetError());
            blitSourceFailureLogged_ = true;
        }
        return nullptr;
    }
    SDL_SetSurfaceBlendMode(blitSource_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Coded at the first blit, for the target's format.
    if (!opaque) SDL_SetSurfaceRLE(blitSource_, 1);
    return blitSource_;
}

const RunCodedImage* Texture::Coded(std::uint32_t targetFormat) {
    if (coded_ && coded_->targetFormat() == targetFormat) return coded_.get();
    if (codedRefused_ && codedFormat_ == targetFormat) return nullptr;
    if (Opaque()) return nullptr;
    coded_ = RunCodedImage::Code(surface_, targetFormat);
    codedFormat_ = targetFormat;
    codedRefused_ = !coded_;
    return coded_.get();
}

void Texture::DropGpuCopy() {
    // A copy whose renderer was forgotten is already freed with it.
    if (gpu_ && rendererGeneration_ == GenerationOf(renderer_)) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    renderer_ = nullptr;
}

}  // namespace engine
