#pragma once
// Turns the engine's pointer, wheel and key state into UI events, once per
// frame after input is read: press and release to the object pressed, click
// when released over it without dragging, drag start once the pointer moved
// past the camera's threshold, then drag and drag end, drop on the object
// under the pointer, hover for the mouse, wheel to the object under the
// pointer, keys to the selected (last pressed) object.
#include <glm/glm.hpp>

#include "engine/Handle.h"
#include "engine/Input.h"

namespace engine {
class GameObject;
}

namespace toolkit {

class UICamera;
class UIEventHandler;
class UISystem;

class EventSystem {
public:
    explicit EventSystem(UISystem& system) : system_(system) {}

    void Process();
    void Reset();

    UICamera* currentCamera() const { return camera_.Get(); }
    glm::vec2 lastPosition() const { return position_; }
    engine::KeyCode currentKey() const { return key_; }
    engine::GameObject* hovered() const { return hovered_.Get(); }
    engine::GameObject* pressed() const { return pressed_.Get(); }
    engine::GameObject* selected() const { return selected_.Get(); }
    bool dragging() const { return dragStarted_ && pressed_; }

    // Calls `fn` on every enabled handler of `go` (skipped when it is gone or
    // inactive; handlers removed by an earlier one are skipped).
    template <class Fn>
    static void Send(engine::GameObject* go, Fn&& fn);

private:
    void Press(glm::vec2 p);
    void Move(glm::vec2 p);
    void Release(glm::vec2 p);
    void Hover(glm::vec2 p);
    engine::GameObject* HitObject(glm::vec2 p);
    static void SendTo(engine::GameObject* go, void (*call)(UIEventHandler&, const void*), const void* arg);

    UISystem& system_;
    engine::Handle<UICamera> camera_;
    engine::Handle<engine::GameObject> pressed_, hovered_, selected_, lastClicked_;
    glm::vec2 position_{0, 0}, pressPosition_{0, 0};
    bool dragStarted_ = false;
    double lastClickTime_ = -1e9;
    engine::KeyCode key_ = engine::KeyCode::None;
};

template <class Fn>
void EventSystem::Send(engine::GameObject* go, Fn&& fn) {
    SendTo(go, [](UIEventHandler& h, const void* f) { (*static_cast<const std::remove_reference_t<Fn>*>(f))(h); },
           &fn);
}

}  // namespace toolkit
