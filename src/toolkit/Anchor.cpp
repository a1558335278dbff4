/*
 * Turns a side and two offsets into a point on a rectangle, taken from the container widget or
 * else the screen, and moves the object there. Enabling enters the registration and places the
 * object at once, while disabling and destruction leave it. UpdatePosition reads the public fields
 * afresh, so a changed field counts from the next placement.
 */
#include "toolkit/Anchor.h"

#include <cmath>

#include "engine/GameObject.h"
#include "toolkit/TemplateFields.h"
#include "toolkit/UISystem.h"
#include "toolkit/Widget.h"

namespace toolkit {

Anchor::Anchor() { WantHooks(0); }

Anchor::~Anchor() {
    registration_.Leave(this);
}

void Anchor::OnEnable() {
    registration_.Enter(this);
    UpdatePosition();
}

void Anchor::OnDisable() {
    registration_.Leave(this);
}

void Anchor::UpdatePosition() {
    std::array<glm::vec3, 4> c;  // bottom-left, top-left, top-right, bottom-right
    if (Widget* w = container.Get())
        c = w->worldCorners();
    else if (!UISystem::Get().ScreenCorners(gameObject(), c))
        return;
    glm::vec2 f{0.5f, 0.5f};
    switch (side) {
        case Side::BottomLeft: f = {0, 0}; break;
        case Side::Left: f = {0, 0.5f}; break;
        case Side::TopLeft: f = {0, 1}; break;
        case Side::Top: f = {0.5f, 1}; break;
        case Side::TopRight: f = {1, 1}; break;
        case Side::Right: f = {1, 0.5f}; break;
        case Side::BottomRight: f = {1, 0}; break;
        case Side::Bottom: f = {0.5f, 0}; break;
        case Side::Center: break;
    }
    f += relativeOffset;
    // The edges are vectors, so the fractions follow a rotated container, while pixelOffset is
    // added along the world axes. Side Right with relativeOffset (-0.1, 0) gives f = (0.9, 0.5).
    glm::vec3 right = c[3] - c[0], up = c[1] - c[0];
    glm::vec3 p = c[0] + right * f.x + up * f.y + glm::vec3(pixelOffset, 0);
    glm::vec3 cur = transform().position();
    // Depth stays the object's own, and moves of a thousandth or less are skipped so that repeated
    // passes leave a settled transform alone.
    p.z = cur.z;
    if (glm::length(p - cur) > 1e-3f) transform().SetPosition(p);
}

void Anchor::BindTemplateFields(Anchor& a, TemplateFields& f) {
    f.Read("side", a.side, {{"BottomLeft", Anchor::Side::BottomLeft}, {"Left", Anchor::Side::Left},
                            {"TopLeft", Anchor::Side::TopLeft}, {"Top", Anchor::Side::Top},
                            {"TopRight", Anchor::Side::TopRight}, {"Right", Anchor::Side::Right},
                            {"BottomRight", Anchor::Side::BottomRight}, {"Bottom", Anchor::Side::Bottom},
                            {"Center", Anchor::Side::Center}});
    f.Read("relativeOffset", a.relativeOffset);
    f.Read("pixelOffset", a.pixelOffset);
    f.ReadRef("container", a.container);
}

}  // namespace toolkit
