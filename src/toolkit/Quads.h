#pragma once
// Cropping of a textured quad to a rectangle, shared by the image widgets.
#include <SDL_rect.h>

#include <glm/glm.hpp>

namespace toolkit {

// Crops `local` (xMin, yMin, xMax, yMax; y up) to `crop`, moving the source
// rectangle (pixels, y down) in proportion. False when nothing is left.
bool CropQuad(glm::vec4& local, SDL_Rect& src, const glm::vec4& crop);

// The widget rectangle's part given by a region of 0..1 fractions.
glm::vec4 RegionOf(const glm::vec4& rect, const glm::vec4& region);

}  // namespace toolkit
