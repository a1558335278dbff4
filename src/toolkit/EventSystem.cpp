/*
 * Turns each frame's input into calls on the handlers of scene objects. Process compares the
 * pointer with its previous position, runs the press, move, release and hover steps in that order,
 * then sends wheel and keys. Press records the object that Move and Release go on addressing,
 * wherever the pointer has gone since. Objects remembered between frames are held by handle, so
 * one destroyed meanwhile is passed over.
 */
#include "toolkit/EventSystem.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "toolkit/UICamera.h"
#include "toolkit/UIEventHandler.h"
#include "toolkit/UISystem.h"

namespace toolkit {
namespace {
constexpr double kDoubleClickSeconds = 0.35;
}

void EventSystem::SendTo(engine::GameObject* go, void (*call)(UIEventHandler&, const void*), const void* arg) {
    if (!engine::IsLive(go) || !go->activeInHierarchy()) return;
    // Snapshot by handle: a handler may add or remove components of the
    // object. As DispatchList's rule: one added now is not called, one
    // removed (destroyed or disabled) by an earlier handler is skipped.
    std::vector<engine::Handle<engine::Component>> handlers;
    for (engine::Component* c : go->components())
        if (dynamic_cast<UIEventHandler*>(c)) handlers.emplace_back(c);
    for (auto& h : handlers) {
        engine::Component* c = h.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // UIEventHandler is a base apart from Component, so the cast goes across, again on the
        // component the handle gives now.
        call(*dynamic_cast<UIEventHandler*>(c), arg);
    }
}

// position_ stays, so the next frame still measures movement from it.
void EventSystem::Reset() {
    camera_.Reset();
    pressed_.Reset();
    hovered_.Reset();
    selected_.Reset();
    lastClicked_.Reset();
    dragStarted_ = false;
}

// A miss keeps the camera hit last; the first camera stands in only when there is none yet.
engine::GameObject* EventSystem::HitObject(glm::vec2 p) {
    auto hit = system_.Raycast(p);
    if (hit) {
        camera_ = hit->camera;
        return hit->object;
    }
    if (!camera_ && !system_.cameras().empty()) camera_ = system_.cameras().front();
    return nullptr;
}

void EventSystem::Process() {
    auto* engine = engine::Engine::Current();
    if (!engine || system_.cameras().empty()) return;
    const engine::Input& in = engine->input();
    const glm::vec2 p = in.position();
    // Read before the steps below, which overwrite position_.
    const bool moved = p != position_;
    if (in.pointerDown()) Press(p);
    if (in.pointerHeld() && !in.pointerDown() && moved) Move(p);
    // A press and release within one frame still make a click, since Press has already run.
    if (in.pointerUp()) Release(p);
    if (!in.pointerHeld() && !in.touch() && moved) Hover(p);
    position_ = p;
    if (float wheel = in.scroll(); wheel != 0) {
        engine::GameObject* target = in.touch() ? nullptr : hovered_.Get();
        if (!target) target = HitObject(p);
        Send(target, [&](UIEventHandler& h) { h.OnScroll(wheel); });
    }
    if (in.anyDown()) {
        for (int k = 1; k < engine::kKeyCodeCount; ++k) {
            auto code = static_cast<engine::KeyCode>(k);
            if (!in.keyDown(code)) continue;
            // currentKey() names the key only while its handlers run. The selection is read again
            // for each key, as a handler may change it.
            key_ = code;
            Send(selected_.Get(), [&](UIEventHandler& h) { h.OnKey(code); });
        }
        key_ = engine::KeyCode::None;
    }
}

void EventSystem::Press(glm::vec2 p) {
    position_ = p;
    pressPosition_ = p;
    dragStarted_ = false;
    engine::GameObject* target = HitObject(p);
    pressed_ = target;
    // The old object hears of its loss while still selected. Pressing empty space deselects.
    if (selected_.Get() != target) {
        Send(selected_.Get(), [](UIEventHandler& h) { h.OnSelect(false); });
        selected_ = target;
        Send(target, [](UIEventHandler& h) { h.OnSelect(true); });
    }
    Send(target, [](UIEventHandler& h) { h.OnPress(true); });
}

void EventSystem::Move(glm::vec2 p) {
    engine::GameObject* target = pressed_.Get();
    const glm::vec2 delta = p - position_;
    position_ = p;
    if (!target) return;
    if (!dragStarted_) {
        UICamera* cam = camera_.Get();
        auto* engine = engine::Engine::Current();
        bool touch = engine && engine->input().touch();
        float threshold = cam ? (touch ? cam->touchDragThreshold : cam->mouseDragThreshold) : 6.0f;
        // Measured from the press point, so slow movement adds up. With threshold 6, a press at
        // x=100 and moves to 104 and 107 start the drag at 107 (distance 7), and the first OnDrag
        // carries 3, not 7.
        if (glm::length(p - pressPosition_) <= threshold) return;
        dragStarted_ = true;
        Send(target, [](UIEventHandler& h) { h.OnDragStart(); });
    }
    Send(pressed_.Get(), [&](UIEventHandler& h) { h.OnDrag(delta); });
}

void EventSystem::Release(glm::vec2 p) {
    position_ = p;
    engine::GameObject* target = pressed_.Get();
    const bool dragged = dragStarted_;
    // Cleared before any handler runs, so pressed() and dragging() already read as released there.
    pressed_.Reset();
    dragStarted_ = false;
    if (!target) return;
    engine::Handle<engine::GameObject> keep(target);
    Send(target, [](UIEventHandler& h) { h.OnPress(false); });
    engine::GameObject* under = HitObject(p);
    if (dragged) {
        Send(keep.Get(), [](UIEventHandler& h) { h.OnDragEnd(); });
        if (under && under != keep.Get())
            Send(under, [&](UIEventHandler& h) { h.OnDrop(keep.Get()); });
        return;
    }
    if (under != keep.Get()) return;
    Send(under, [](UIEventHandler& h) { h.OnClick(); });
    const double now = engine::Time::unscaledTime();
    if (lastClicked_.Get() == under && now - lastClickTime_ < kDoubleClickSeconds) {
        Send(under, [](UIEventHandler& h) { h.OnDoubleClick(); });
        // A third quick click counts as a first one: clicks at 1.0, 1.2 and 1.4 seconds give one
        // double click, at 1.2.
        lastClickTime_ = -1e9;
    } else {
        lastClicked_ = under;
        lastClickTime_ = now;
    }
}

void EventSystem::Hover(glm::vec2 p) {
    engine::GameObject* target = HitObject(p);
    if (target == hovered_.Get()) return;
    Send(hovered_.Get(), [](UIEventHandler& h) { h.OnHover(false); });
    hovered_ = target;
    Send(target, [](UIEventHandler& h) { h.OnHover(true); });
}

}  // namespace toolkit
