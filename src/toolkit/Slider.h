#pragma once
// A progress bar the user sets: pressing or dragging on its collider (or
// its thumb's) puts the value under the pointer; arrow keys step it.
#include "toolkit/ProgressBar.h"
#include "toolkit/UIEventHandler.h"

namespace toolkit {

class Slider : public ProgressBar, public UIEventHandler {
public:
    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 delta) override;
    void OnKey(engine::KeyCode key) override;

    // The value at a screen point (through the camera of the current event).
    float ValueAt(glm::vec2 screen) const;

protected:
    void Awake() override;
    // Again on the first frame: code that adds a slider sets its thumb after Awake.
    void Start() override;

private:
    void SetFromPointer();
    void HookThumb();

    engine::Handle<engine::GameObject> hookedThumb_;
};

}  // namespace toolkit
