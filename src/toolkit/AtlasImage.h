#pragma once
// An image of an atlas that is decoded on first draw. Loading an atlas
// only reads the size from the file's header (PNG), so start-up and layout
// cost no decoding; the pixels are read when a sprite of it is first drawn.
// Main thread only.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Texture;
class ResourceLoader;
}  // namespace engine

namespace toolkit {

// Width and height from the header of a PNG file; nullopt when the file is
// not a PNG or its header is cut short.
std::optional<glm::ivec2> PngSize(const std::filesystem::path& file);

class AtlasImage {
public:
    // The image at `path` (no extension) of the loader's resources folder.
    // PNGs stay undecoded; other formats are decoded now, as their size
    // needs the pixels. nullptr when the image is missing or unreadable
    // (logged once by the loader).
    static std::shared_ptr<AtlasImage> Open(engine::ResourceLoader& loader, const std::string& path);
    // An image decoded already.
    static std::shared_ptr<AtlasImage> Of(std::shared_ptr<engine::Texture> texture);

    const std::string& path() const { return path_; }
    glm::ivec2 size() const { return size_; }
    bool decoded() const { return texture_ != nullptr; }

    // The pixels, decoded at the first call; nullptr when they cannot be
    // (a changed or broken file, logged once).
    const std::shared_ptr<engine::Texture>& Get();

private:
    AtlasImage() = default;

    std::string path_;
    std::filesystem::path root_, file_;
    glm::ivec2 size_{0};
    std::shared_ptr<engine::Texture> texture_;
    bool failed_ = false;
};

}  // namespace toolkit
