#pragma once
// A named set of sprites: each a rectangle of an image, with optional
// nine-slice borders. Atlases are JSON files `NAME.atlas` in the resources
// folder:
//   {"sheet": "ui/sheet",                      // optional sheet image
//    "sprites": {"btn":  {"rect": [x, y, w, h], "border": [l, b, r, t]},
//                "star": {"image": "ui/star"}}}
// Rectangles are pixels of the sheet with the origin at its top-left;
// borders are pixels (left, bottom, right, top). Image paths have no extension.
// Loading reads only the images' sizes; each image is decoded when a sprite
// of it is first drawn.
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_rect.h>
#include <SDL_surface.h>

namespace engine {
class Texture;
class ResourceLoader;
}  // namespace engine

namespace toolkit {

class AtlasImage;

// What drawing a part of an image can skip: blending (every pixel opaque,
// or those of `core`) or the image itself (every pixel the same colour).
struct PixelInfo {
    bool opaque = false;
    bool uniform = false;
    SDL_Color color{0, 0, 0, 0};
    // A large fully opaque rectangle inside a part that is not, in image
    // pixels (empty when there is none worth copying apart): rounded art
    // blends only its rim.
    SDL_Rect core{0, 0, 0, 0};
};
// Looks at the pixels of `rect` of an RGBA32 image once.
PixelInfo AnalysePixels(const engine::Texture& texture, const SDL_Rect& rect);
PixelInfo AnalysePixels(const SDL_Surface& rgba, const SDL_Rect& rect);
// The whole image's, worked out once per image and kept with it.
const PixelInfo& WholeImageInfo(const engine::Texture& texture);

struct AtlasSprite {
    std::string name;
    // The decoded image; for sprites of an atlas file it stays null until
    // the sprite is first drawn (Atlas::GetDecodedSprite), `image` says
    // where it comes from and how large it is.
    std::shared_ptr<engine::Texture> texture{};
    SDL_Rect rect{0, 0, 0, 0};
    glm::ivec4 border{0};  // left, bottom, right, top
    std::shared_ptr<AtlasImage> image{};
    bool hasBorder() const { return border != glm::ivec4(0); }
    // Something to draw, decoded or not.
    bool hasImage() const { return texture || image; }
    // The whole sprite, and the nine slices row by row from the top-left
    // (filled in once the image is decoded).
    PixelInfo whole{};
    PixelInfo slices[9]{};

    static AtlasSprite Of(std::string name, std::shared_ptr<engine::Texture> texture, SDL_Rect rect,
                          glm::ivec4 border = glm::ivec4(0)) {
        AtlasSprite s;
        s.name = std::move(name);
        s.texture = std::move(texture);
        s.rect = rect;
        s.border = border;
        return s;
    }
};

class Atlas {
public:
    // Parses the JSON form. Sprites whose image is missing or whose
    // rectangle leaves the sheet are left out with a log line; nullptr (with
    // a log line naming `path`) when the text is not an atlas.
    static std::shared_ptr<Atlas> Parse(const std::string& text, const std::string& path,
                                        engine::ResourceLoader& loader);
    // Loads `path` through the running engine's resources folder.
    static std::shared_ptr<Atlas> Load(std::string_view path);

    explicit Atlas(std::string name = {}) : name_(std::move(name)) {}

    // For atlases built in code; replaces a sprite of the same name.
    void AddSprite(AtlasSprite sprite);

    // The sprite or nullptr; a missing name is logged once per atlas. Its
    // image may not be decoded yet: enough for sizes and layout.
    const AtlasSprite* GetSprite(std::string_view name) const;
    // The sprite with its image decoded (at the first call, for drawing);
    // nullptr when it is missing or its image cannot be decoded (logged once).
    const AtlasSprite* GetDecodedSprite(std::string_view name) const;
    bool HasSprite(std::string_view name) const;
    // Names in the order of the file.
    const std::vector<std::string>& GetListOfSprites() const { return order_; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    // Mutable: decoding on first draw fills in a sprite's texture.
    mutable std::map<std::string, AtlasSprite, std::less<>> sprites_;
    std::vector<std::string> order_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace toolkit
