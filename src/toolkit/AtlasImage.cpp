#include "toolkit/AtlasImage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceLoader.h"
#include "engine/Texture.h"

namespace toolkit {
namespace {

// PNG limits width and height to 2^31 - 1; we refuse anything a renderer
// could never take long before that.
constexpr std::uint32_t kMaxSide = 1u << 15;

std::uint32_t BigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

}  // namespace

std::optional<glm::ivec2> PngSize(const std::filesystem::path& file) {
    // Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) return std::nullopt;
    if (BigEndian(&head[8]) != 13 || head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R')
        return std::nullopt;
    const std::uint32_t w = BigEndian(&head[16]), h = BigEndian(&head[20]);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return glm::ivec2(static_cast<int>(w), static_cast<int>(h));
}

std::shared_ptr<AtlasImage> AtlasImage::Open(engine::ResourceLoader& loader, const std::string& path) {
    const auto file = loader.Resolve(path, engine::ResourceLoader::Kind::Texture);
    std::optional<glm::ivec2> size;
    if (file && file->extension() == ".png") size = PngSize(*file);
    if (!size) {
        // Not a PNG, a broken one, or missing: the loader decodes or says why.
        auto texture = loader.LoadTexture(path);
        return texture ? Of(std::move(texture)) : nullptr;
    }
    auto image = std::shared_ptr<AtlasImage>(new AtlasImage());
    image->path_ = path;
    image->root_ = loader.Root();
    image->file_ = *file;
    image->size_ = *size;
    return image;
}

std::shared_ptr<AtlasImage> AtlasImage::Of(std::shared_ptr<engine::Texture> texture) {
    if (!texture) return nullptr;
    auto image = std::shared_ptr<AtlasImage>(new AtlasImage());
    image->path_ = texture->name;
    image->size_ = {texture->Width(), texture->Height()};
    image->texture_ = std::move(texture);
    return image;
}

const std::shared_ptr<engine::Texture>& AtlasImage::Get() {
    if (texture_ || failed_) return texture_;
    // Through the running engine's loader when it reads the same folder, so
    // an image also used as a plain texture is decoded once.
    std::shared_ptr<engine::Texture> t;
    engine::Engine* e = engine::Engine::Current();
    if (e && e->resources().Root() == root_) {
        t = e->resources().LoadTexture(path_);
    } else {
        t = engine::Texture::FromFile(file_);
        if (t) t->name = path_;
    }
    if (t && (t->Width() != size_.x || t->Height() != size_.y)) {
        engine::Log::Error("atlas image " + path_ + ": decoded as " + std::to_string(t->Width()) + "x" +
                           std::to_string(t->Height()) + " but its header said " + std::to_string(size_.x) + "x" +
                           std::to_string(size_.y) + "; not drawn");
        t.reset();
    }
    if (!t) {
        failed_ = true;
        return texture_;
    }
    texture_ = std::move(t);
    return texture_;
}

}  // namespace toolkit
