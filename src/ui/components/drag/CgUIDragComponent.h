#pragma once
// Makes a UI widget report a drag: the whole movement from press to release
// (DoDragEnd), the start of a drag (DoDragStart), and a pointer marker
// (CgUIDragNeedComponent) touching its collider (DoTriggerCgUIDragNeedComponent).
// Fed by the UI camera's press, drag and release on the widget's collider.
//
//   auto* d = go->AddComponent<CgUIDragComponent>();
//   d->DoDragEnd = [](glm::vec2 delta) { ... };
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "toolkit/UIEventHandler.h"
#include "util/Callback.h"

class CgUIDragComponent : public engine::Component, public toolkit::UIEventHandler {
public:
    CgUIDragComponent() { WantHooks(0); }

    glm::vec2 pos{0, 0};  // screen point of the press (or of the last drag step)
    Callback<glm::vec2> DoDragEnd;
    Callback<> DoDragStart;
    Callback<> DoHover;  // kept for templates; nothing raises it
    Callback<> DoTriggerCgUIDragNeedComponent;
    // A tap (press and release without a drag) on the widget.
    Callback<> DoClick;

    // The marker entered this widget's collider (run by the marker).
    void TriggerEnter() { DoTriggerCgUIDragNeedComponent(); }

    // --- the UI camera's events ---
    void OnPress(bool pressed) override { OnPressed(pressed); }
    void OnDragStart() override { OnDragStarted(); }
    void OnDrag(glm::vec2 delta) override { OnDragged(delta); }
    void OnClick() override { DoClick(); }

protected:
    // Press: remembers the pointer; release: DoDragEnd with the movement since.
    virtual void OnPressed(bool pressed);
    virtual void OnDragged(glm::vec2 /*delta*/) {}
    virtual void OnDragStarted() { DoDragStart(); }

    // A collider on the object becomes a trigger (ours have no physics; the
    // marker tests overlaps itself).
    void Awake() override;

    // The pointer's screen position of the event being sent.
    static glm::vec2 Pointer();
};
