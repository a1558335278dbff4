#pragma once
// Sits on an object with an engine::Camera and makes it draw the panels on
// the layers of its culling mask and receive the pointer: the pointer is cast
// against the box colliders of active widgets, the topmost in drawing order
// is hit (an invisible collider still blocks), and press, release, click,
// double click, hover, drag start, drag, drag end, drop, wheel and key events
// go to the UIEventHandler components of the hit object (see UIEventHandler.h).
// One touch at a time.
#include <glm/glm.hpp>
#include <optional>

#include "engine/Component.h"
#include "engine/Input.h"
#include "toolkit/UIRegistration.h"

namespace engine {
class Camera;
class GameObject;
class BoxCollider;
}  // namespace engine

namespace toolkit {

class TemplateFields;

struct UIHit {
    engine::GameObject* object = nullptr;
    engine::BoxCollider* collider = nullptr;
    class UICamera* camera = nullptr;
};

class UICamera : public engine::Component {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(UICamera& camera, TemplateFields& fields);

    UICamera();
    ~UICamera() override;

    unsigned eventReceiverMask = ~0u;  // layers whose colliders it hits
    // Pixels the pointer must travel before a press becomes a drag.
    float mouseDragThreshold = 6;
    float touchDragThreshold = 16;

    engine::Camera* camera() const;
    float depth() const;
    // World to screen pixels (origin top-left, y down) and back.
    glm::mat4 worldToScreen() const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    glm::vec3 ScreenToWorld(glm::vec2 screen) const;
    // The rectangle screen anchors pin to, in world space: bottom-left,
    // top-left, top-right, bottom-right. The whole screen, or under a UI
    // root its layout box (UIRoot.h).
    std::array<glm::vec3, 4> screenCorners() const;

    // --- the event being sent, for handlers ---
    static UICamera* currentCamera();
    static glm::vec2 lastEventPosition();
    static engine::KeyCode currentKey();
    static engine::GameObject* hoveredObject();
    static engine::GameObject* pressedObject();
    static engine::GameObject* selectedObject();
    static bool isDragging();
    // The camera that draws objects of `layer`, nearest first by depth.
    static UICamera* FindCameraForLayer(int layer);
    // The topmost collider under a screen point.
    static std::optional<UIHit> Raycast(glm::vec2 screen);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    UIRegistration registration_;
};

}  // namespace toolkit
