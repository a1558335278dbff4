#pragma once
// What a widget draws with: the renderer and the frame's draw queue, the
// matrix from the widget's own space to screen pixels, its final alpha and
// its panel's clip rectangle.
// Quads and triangles are given in the widget's own space (design units,
// y up); rectangles that meet share rounded pixel edges, so nine slices
// leave no seams.
#include <SDL.h>

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "toolkit/Color.h"

namespace engine {
class Texture;
}

namespace toolkit {

class DrawQueue;
class ImageCache;
struct PixelInfo;

struct DrawStats {
    int quads = 0;
    int widgets = 0;
    int labelsRasterised = 0;
    int calls = 0;           // copies and fills handed to the renderer
    long pixelsHidden = 0;   // left out under later opaque draws
};

class DrawContext {
public:
    SDL_Renderer* renderer = nullptr;
    DrawQueue* queue = nullptr;  // where the draws go; drawn at the end of the frame
    glm::mat4 toScreen{1.0f};
    float alpha = 1.0f;
    SDL_Rect bounds{0, 0, 0, 0};  // clip rectangle (or the screen), pixels
    DrawStats* stats = nullptr;
    ImageCache* imageCache = nullptr;

    // `src` in texture pixels onto `local` = (xMin, yMin, xMax, yMax).
    // `info`, when known, lets opaque parts skip blending and single-colour
    // parts be filled without the image.
    void Quad(const std::shared_ptr<engine::Texture>& texture, const SDL_Rect& src, glm::vec4 local,
              const Color& color, bool flipX = false, bool flipY = false, const PixelInfo* info = nullptr);
    // Triangles (three points each) with texture coordinates in pixels.
    void Triangles(engine::Texture& texture, const std::vector<glm::vec2>& local, const std::vector<glm::vec2>& uv,
                   const Color& color);
    // Screen pixels per design unit along the widget's y axis.
    float pixelsPerUnit() const;
    glm::vec2 ToScreen(glm::vec2 local) const { return glm::vec2(toScreen * glm::vec4(local, 0, 1)); }
};

}  // namespace toolkit
