/*
 * Ties an engine camera into the UI: it maps between world points and screen pixels, gives the
 * rectangle that screen anchors pin to and answers questions about the current event. Both
 * directions of the mapping and the corners come from one matrix, worldToScreen(), so they agree.
 * While enabled the camera is registered with UISystem, and the UIRoot above it sets the
 * orthographic size that matrix depends on. The static queries hold no state here; they pass
 * through to UISystem and its event system.
 */
#include "toolkit/UICamera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "toolkit/EventSystem.h"
#include "toolkit/TemplateFields.h"
#include "toolkit/UIRoot.h"
#include "toolkit/UISystem.h"

namespace toolkit {

UICamera::UICamera() { WantHooks(0); }

UICamera::~UICamera() {
    registration_.Leave(this);
}

void UICamera::Awake() { gameObject().GetOrAddComponent<engine::Camera>(); }

void UICamera::OnEnable() {
    registration_.Enter(this);
    // The root fits only enabled cameras; one enabled now may be stale.
    if (UIRoot* root = UIRoot::Find(gameObject())) root->Fit(*this);
}

void UICamera::OnDisable() {
    registration_.Leave(this);
}

engine::Camera* UICamera::camera() const { return gameObject().GetComponent<engine::Camera>(); }

float UICamera::depth() const {
    auto* c = camera();
    return c ? c->depth : 0.0f;
}

glm::mat4 UICamera::worldToScreen() const {
    auto* c = camera();
    if (!c) return glm::mat4(1.0f);
    glm::vec2 size = c->screenSize();
    // Pixels per world unit: orthographicSize is half the visible height, so 1080 rows at size 360
    // give 1080 / 720 = 1.5. The two lower limits keep the result finite and above zero, which the
    // inverses below need.
    float ppu = std::max(1.0f, size.y) / (2.0f * std::max(c->orthographicSize, 1e-6f));
    glm::mat4 view = glm::inverse(glm::translate(glm::mat4(1.0f), transform().position()) *
                                  glm::mat4_cast(transform().rotation()));
    glm::mat4 proj(1.0f);
    proj[0][0] = ppu;
    // Negative because world y goes up and pixel rows count down; the camera's own position lands
    // at the middle of the screen.
    proj[1][1] = -ppu;
    proj[3][0] = size.x * 0.5f;
    proj[3][1] = size.y * 0.5f;
    return proj * view;
}

glm::vec2 UICamera::WorldToScreen(const glm::vec3& world) const {
    return glm::vec2(worldToScreen() * glm::vec4(world, 1.0f));
}

glm::vec3 UICamera::ScreenToWorld(glm::vec2 screen) const {
    // Depth 0 is the camera's own plane, so the point comes back on that plane, not at the depth
    // of some widget.
    glm::vec4 w = glm::inverse(worldToScreen()) * glm::vec4(screen, 0, 1);
    return glm::vec3(w);
}

std::array<glm::vec3, 4> UICamera::screenCorners() const {
    auto* c = camera();
    glm::vec2 size = c ? c->screenSize() : glm::vec2(1280, 720);
    glm::mat4 inv = glm::inverse(worldToScreen());
    auto at = [&](float x, float y) {
        glm::vec3 p(inv * glm::vec4(x, y, 0, 1));
        p.z = 0;
        return p;
    };
    // Anchors pin to the root's layout box: above the band it keeps free at
    // the bottom, and inside the letterbox on a narrow screen.
    float top = 0, bottom = size.y;
    if (const UIRoot* root = UIRoot::Find(gameObject())) {
        glm::vec2 rows = root->layoutRows();
        top = rows.x * size.y;
        bottom = rows.y * size.y;
    }
    return {at(0, bottom), at(0, top), at(size.x, top), at(size.x, bottom)};
}

UICamera* UICamera::currentCamera() { return UISystem::Get().events().currentCamera(); }
glm::vec2 UICamera::lastEventPosition() { return UISystem::Get().events().lastPosition(); }
engine::KeyCode UICamera::currentKey() { return UISystem::Get().events().currentKey(); }
engine::GameObject* UICamera::hoveredObject() { return UISystem::Get().events().hovered(); }
engine::GameObject* UICamera::pressedObject() { return UISystem::Get().events().pressed(); }
engine::GameObject* UICamera::selectedObject() { return UISystem::Get().events().selected(); }
bool UICamera::isDragging() { return UISystem::Get().events().dragging(); }

UICamera* UICamera::FindCameraForLayer(int layer) { return UISystem::Get().CameraForLayer(layer); }

std::optional<UIHit> UICamera::Raycast(glm::vec2 screen) { return UISystem::Get().Raycast(screen); }

void UICamera::BindTemplateFields(UICamera& c, TemplateFields& f) {
    // The mask travels as an int, so the default of all layers becomes -1 and converts back to the
    // same bits.
    int mask = static_cast<int>(c.eventReceiverMask);
    if (f.Read("eventReceiverMask", mask)) c.eventReceiverMask = static_cast<unsigned>(mask);
    f.Read("mouseDragThreshold", c.mouseDragThreshold);
    f.Read("touchDragThreshold", c.touchDragThreshold);
}

}  // namespace toolkit
