#pragma once
// One picture of a fruit-dragging board: a draggable fruit or its dark
// silhouette (the same picture drawn dark).
#include <glm/glm.hpp>

class DragDrogItemData {
public:
    static constexpr glm::vec4 kSilhouette{0.2f, 0.2f, 0.2f, 1.0f};

    int id = 0;  // not used by the game
    int typeInt = 0;  // the fruit id
    int assetId = 0;  // catalogue id of the picture
    bool isDrag = false;
    bool isFull = false;  // a silhouette that has received its fruit
    glm::vec4 _color{1, 1, 1, 1};
    glm::vec2 originPosition{0, 0};  // local position in its container
    int width = 0, height = 0;  // 0: unset
    glm::vec3 rotation{0};  // euler degrees

    // The stored colour for a fruit; always dark for a silhouette.
    glm::vec4 color() const { return isDrag ? _color : kSilhouette; }
};
