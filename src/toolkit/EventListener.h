#pragma once
// The widget event listener: notifications for each pointer and key event
// that reaches its object. Each takes the object first.
//   toolkit::EventListener::Get(go)->onClick.Add([](engine::GameObject* g) { ... });
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Input.h"
#include "toolkit/Notification.h"
#include "toolkit/UIEventHandler.h"

namespace toolkit {

class EventListener : public engine::Component, public UIEventHandler {
public:
    EventListener() { WantHooks(0); }

    // The listener of `go`, added when missing; nullptr for no object.
    static EventListener* Get(engine::GameObject* go);

    Notification<engine::GameObject*, bool> onPress;
    Notification<engine::GameObject*> onClick;
    Notification<engine::GameObject*> onDoubleClick;
    Notification<engine::GameObject*, bool> onHover;
    Notification<engine::GameObject*, bool> onSelect;
    Notification<engine::GameObject*> onDragStart;
    Notification<engine::GameObject*, glm::vec2> onDrag;  // screen pixels moved
    Notification<engine::GameObject*> onDragEnd;
    Notification<engine::GameObject*, engine::GameObject*> onDrop;  // (this, dragged)
    Notification<engine::GameObject*, float> onScroll;
    Notification<engine::GameObject*, engine::KeyCode> onKey;

    void OnPress(bool pressed) override { onPress.Invoke(&gameObject(), pressed); }
    void OnClick() override { onClick.Invoke(&gameObject()); }
    void OnDoubleClick() override { onDoubleClick.Invoke(&gameObject()); }
    void OnHover(bool over) override { onHover.Invoke(&gameObject(), over); }
    void OnSelect(bool selected) override { onSelect.Invoke(&gameObject(), selected); }
    void OnDragStart() override { onDragStart.Invoke(&gameObject()); }
    void OnDrag(glm::vec2 delta) override { onDrag.Invoke(&gameObject(), delta); }
    void OnDragEnd() override { onDragEnd.Invoke(&gameObject()); }
    void OnDrop(engine::GameObject* dragged) override { onDrop.Invoke(&gameObject(), dragged); }
    void OnScroll(float delta) override { onScroll.Invoke(&gameObject(), delta); }
    void OnKey(engine::KeyCode key) override { onKey.Invoke(&gameObject(), key); }
};

}  // namespace toolkit
