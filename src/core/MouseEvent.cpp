/*
 * Turns the polled pointer state into callbacks once per update. Update takes one pointer position
 * and one ray hit, then handles press, release, hover and drag in that order, so the steps of a
 * frame agree on where the pointer is. A press arms the drag through IsDown and prevMouse, and
 * StepDrag carries it on without looking at the hit again, so a drag goes on after the pointer
 * leaves the collider.
 */
#include "core/MouseEvent.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "util/UtilsTime.h"

std::int64_t MouseEvent::Now() { return UtilsTime::SystemTime(); }

void MouseEvent::setCollider(glm::vec3 /*boundsSize*/, ColliderType /*type*/, bool reset) {
    engine::BoxCollider* old = gameObject().GetComponent<engine::BoxCollider>();
    if (old && !reset) return;
    if (old) gameObject().world().Destroy(old);
    gameObject().AddComponent<engine::BoxCollider>();
}

bool MouseEvent::PointerOnThis(glm::vec2 screen) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    auto hit = engine::Physics::Raycast(cam->ScreenPointToRay(screen), 1e9f, cam->cullingMask);
    return hit && hit->collider && &hit->collider->gameObject() == &gameObject();
}

void MouseEvent::Update() {
    const glm::vec2 p = engine::Input::pointerPosition();
    engine::GameObject* self = &gameObject();
    const bool on = PointerOnThis(p);
    if (engine::Input::GetPointerDown() && on) {
        pressedHere_ = true;
        if (IsUseDrag) {
            IsDown = true;
            prevMouse = p;
            startDragPoint_ = p;
        }
        mouseDown(self);
        downTime = Now();
    }
    if (engine::Input::GetPointerUp()) {
        if (on) {
            mouseUp(self);
            // With the default clickTime of 500, a press at 1000 and a release at 1400 click,
            // while a release at 1500 does not, since the comparison is strict.
            if (Now() - downTime < clickTime) click(self);
        }
        pressedHere_ = false;
    }
    if (on) {
        over_ = true;
        // Raised on every update while the pointer stays on the object; over_ remembers this so
        // that mouseOut is raised just once on leaving.
        mouseOver(self);
    } else if (over_) {
        over_ = false;
        mouseOut(self);
    }
    if (IsUseDrag) StepDrag(p);
}

void MouseEvent::StepDrag(glm::vec2 p) {
    engine::GameObject* self = &gameObject();
    if (!engine::Input::GetPointer()) {
        if (IsDragStart) onDragEnd(p - prevMouse, self);
        IsDragStart = false;
        IsDown = false;
        return;
    }
    if (IsDragStart) {
        downTime = 0;  // the release gives no click
        // Without an engine the size is 0 by 0, no point counts as inside, and a running drag
        // ends.
        auto size = engine::Engine::Current() ? engine::Engine::Current()->screenSize() : std::pair<int, int>{0, 0};
        const bool inside = p.x > 0 && p.y > 0 && p.x < static_cast<float>(size.first) &&
                            p.y < static_cast<float>(size.second);
        if (inside) {
            onDrag(p - prevMouse, self);
            prevMouse = p;
        } else {
            onDragEnd(p - prevMouse, self);
            IsDown = false;
            IsDragStart = false;
        }
        return;
    }
    // The first movement raises onDragStart and leaves prevMouse at the press point, so the first
    // onDrag includes that movement: press at x 100, start at 104, next frame at 110 gives a delta
    // of 10.
    if (IsDown && p != prevMouse) {
        IsDragStart = true;
        onDragStart(self);
    }
}
