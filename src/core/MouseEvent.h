#pragma once
// Pointer callbacks for a scene object that is not a UI widget: the pointer
// is cast through the main camera against the colliders of the world, and a
// press, release, hover or drag over this object's collider raises down, up,
// over, out, click and drag callbacks. A press and release within clickTime
// without a drag is a click. One pointer at a time.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "util/Callback.h"

class MouseEvent : public engine::Component {
public:
    enum class ColliderType { BOX = 0, CAPSULE = 1, MESH = 2, SPHERE = 3, RAY_CAST = 4, WHEEL = 5, TERRAIN = 6 };
    using MouseEvents = Callback<engine::GameObject*>;

    MouseEvent() { WantHooks(kUpdate); }

    MouseEvents mouseDown, mouseUp, mouseOver, mouseOut, click;
    int clickTime = 500;  // milliseconds
    bool IsUseDrag = false;
    bool IsDown = false;
    bool IsDragStart = false;
    glm::vec2 prevMouse{0, 0};
    Callback<glm::vec2, engine::GameObject*> onDrag, onDragEnd;
    Callback<engine::GameObject*> onDragStart;
    std::int64_t downTime = 0;

    // Adds a collider unless the object has one (with `reset` the old one
    // goes first). The engine's colliders are boxes, so every kind is a box.
    void setCollider(glm::vec3 boundsSize = glm::vec3(0), ColliderType type = ColliderType::BOX, bool reset = false);
    glm::vec2 StartDragPoint() const { return startDragPoint_; }

    // The milliseconds of the local clock (the wall clock of the utilities).
    static std::int64_t Now();

protected:
    void Update() override;

private:
    // True when the pointer's ray hits this object's collider first.
    bool PointerOnThis(glm::vec2 screen) const;
    void StepDrag(glm::vec2 pointer);

    glm::vec2 startDragPoint_{0, 0};
    bool over_ = false;
    bool pressedHere_ = false;
};
