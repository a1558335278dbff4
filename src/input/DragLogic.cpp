/*
 * Moves an object with the pointer, then turns the release movement into displacements that
 * DoUpdate applies step by step until the object reaches the bottom. isDown links the phases: a
 * drag start clears it, a release sets it and landing clears it. Dragging and flying both pass
 * positions through Clamp, which may also change the forces.
 */
#include "input/DragLogic.h"

#include "core/GameConfig.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"

DragLogic::DragLogic() : y_a(GameConfig::FixedDetalTime() * -0.98f) {}

void DragLogic::InitZone(float _top, float _bottom, float _left, float _right, float _forward, float _behide) {
    top = _top;
    bottom = _bottom;
    left = _left;
    right = _right;
    forward = _forward;
    behide = _behide;
}

void DragLogic::InitZone(float _forward, float _behide) {
    auto [w, h] = engine::Engine::Current() ? engine::Engine::Current()->screenSize() : std::pair<int, int>{0, 0};
    // The division drops the remainder before the cast: a 1920 x 1080 screen gives a top of 10 and
    // sides at -9 and 9.
    InitZone(static_cast<float>(h / 100), 0, -static_cast<float>(w / 200), static_cast<float>(w / 200), _forward,
             _behide);
}

void DragLogic::SetReForce(float ratio) {
    x_force = -(x_force * ratio);
    y_force = -(y_force * ratio);
    z_force = -(z_force * ratio);
}

glm::vec3 DragLogic::PointerWorld() const {
    engine::Camera* cam = engine::Camera::main();
    engine::GameObject* go = gameObject();
    if (!cam || !go) return glm::vec3(0);
    glm::vec3 w = cam->ScreenToWorldPoint(engine::Input::pointerPosition());
    w.z = go->transform().position().z;  // at the object's depth
    return w;
}

void DragLogic::OnDragStart() {
    isDown = false;
    engine::GameObject* go = gameObject();
    engine::Camera* cam = engine::Camera::main();
    if (!go || !cam) return;
    const glm::vec3 p = go->transform().position();
    screenPosition = glm::vec3(cam->WorldToScreenPoint(p), p.z);
    // Keeps the distance between the grab point and the object, so the object does not jump to the
    // pointer on the first move.
    offset = p - PointerWorld();
}

void DragLogic::OnDrag() {
    // Force changes made by Clamp here do not last, since OnDragEnd sets all three forces anew.
    if (engine::GameObject* go = gameObject()) go->transform().SetPosition(Clamp(PointerWorld() + offset));
}

void DragLogic::OnDragEnd(glm::vec2 d) {
    isDown = true;
    const float step = GameConfig::FixedDetalTime();
    // Forces are distances per step: with a step of 0.02 and the default ratios, a movement of 100
    // pixels gives 100 x 0.2 x 0.02 = 0.4.
    x_force = d.x * ForceRadioX * step * ForceRadio;
    if (d.y > 0) {
        z_force = d.y * ForceRadioZ * step * ForceRadio;
        y_force = d.y * ForceRadioY * step * ForceRadio;
    } else {
        z_force = d.y * ForceRadioY * step * ForceRadio;
        y_force = 0;
    }
}

void DragLogic::DoUpdate() {
    engine::GameObject* go = gameObject();
    if (!isDown || !go) return;
    // Gravity is added before the move, so a release without lift already sinks in its first step.
    y_force += y_a;
    glm::vec3 next = Clamp(go->transform().position() + glm::vec3(x_force, y_force, z_force));
    if (next.y <= bottom) {
        next.y = bottom;
        // The flag and position are settled before the event, so whatever the handler changes is
        // not overwritten.
        isDown = false;
        go->transform().SetPosition(next);
        DownInLandEvent(next);
        return;
    }
    go->transform().SetPosition(next);
}

glm::vec3 DragLogic::Clamp(glm::vec3 p) {
    auto wall = [this](float& v, float lo, float hi, float& force, bool rebound) {
        if (v < lo || v > hi) {
            v = v < lo ? lo : hi;
            // With rebound on and a ratio of 0.4, a force of 0.5 becomes -0.2; otherwise it stops
            // at 0.
            force = rebound ? -force * ReBoundForceRadio : 0;
        }
    };
    wall(p.x, left, right, x_force, UseReBoundForce);
    // The floor leaves y_force alone, because DoUpdate treats reaching it as the landing.
    if (p.y < bottom) p.y = bottom;
    if (p.y > top) {
        p.y = top;
        y_force = TopcanReBound ? -y_force * ReBoundForceRadio : 0;
    }
    wall(p.z, forward, behide, z_force, UseReBoundForce);
    return p;
}
