#pragma once
// The gallery's own art, drawn in code (so it needs no resources): rounded
// panels and buttons with nine-slice borders, knobs, a check mark, a star,
// bars, animation frames and a picture, in one atlas named "gallery".
#include <memory>

namespace engine {
class Texture;
}

namespace toolkit {

class Atlas;

std::shared_ptr<Atlas> MakeGalleryAtlas();
// A picture for the texture widgets: an apple on a soft background.
std::shared_ptr<engine::Texture> MakeGalleryPicture(int size);
// A full-screen vertical gradient.
std::shared_ptr<engine::Texture> MakeGalleryBackdrop();

}  // namespace toolkit
