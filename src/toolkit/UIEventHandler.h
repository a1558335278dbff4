#pragma once
// The pointer and key events the UI camera sends to the object it hit. A
// component that wants them derives from UIEventHandler next to
// engine::Component; every enabled handler on the hit object receives them.
// Positions are screen pixels (origin top-left, y down); UICamera tells the
// camera and position of the event being sent.
//
// Contract: handlers run inside the frame's event dispatch (after input is
// read, before Update). They may create, destroy or deactivate objects; a
// handler whose object was destroyed or deactivated by an earlier handler of
// the same event is skipped.
#include <glm/glm.hpp>

#include "engine/Input.h"

namespace engine {
class GameObject;
}

namespace toolkit {

class UIEventHandler {
public:
    virtual ~UIEventHandler() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(glm::vec2 /*screenDelta*/) {}
    virtual void OnDragEnd() {}
    // Sent to the object under the pointer when a drag ends over it.
    virtual void OnDrop(engine::GameObject* /*dragged*/) {}
    // Wheel steps, up positive.
    virtual void OnScroll(float /*delta*/) {}
    // Keys pressed this frame, sent to the selected (last pressed) object.
    virtual void OnKey(engine::KeyCode /*key*/) {}
};

}  // namespace toolkit
