/*
 * Turns pointer presses, drags and arrow keys into the bar's value. Pointer input, on the slider
 * itself or on its hooked thumb, ends in SetFromPointer, which stores what ValueAt finds under the
 * last event position; keys step the current value instead.
 */
#include "toolkit/Slider.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "toolkit/EventListener.h"
#include "toolkit/UICamera.h"
#include "toolkit/UISystem.h"
#include "toolkit/Widget.h"

namespace toolkit {

void Slider::Awake() {
    ProgressBar::Awake();
    HookThumb();
}

void Slider::Start() { HookThumb(); }

void Slider::HookThumb() {
    // The thumb forwards its presses and drags to the slider.
    engine::GameObject* t = thumb.Get();
    // Awake and Start both come here, so a thumb already hooked is skipped, or its listeners would
    // be added twice.
    if (!t || t == &gameObject() || t == hookedThumb_.Get()) return;
    hookedThumb_ = t;
    engine::Handle<Slider> self(this);
    auto* l = EventListener::Get(t);
    l->onPress.Add([self](engine::GameObject*, bool down) {
        if (self && down) self->SetFromPointer();
    });
    l->onDrag.Add([self](engine::GameObject*, glm::vec2) {
        if (self) self->SetFromPointer();
    });
}

float Slider::ValueAt(glm::vec2 screen) const {
    Widget* range = RangeWidget();
    UICamera* cam = UICamera::currentCamera();
    if (!cam) cam = UISystem::Get().CameraFor(gameObject());
    if (!range || !cam) return value();
    glm::vec3 local = range->transform().InverseTransformPoint(cam->ScreenToWorld(screen));
    glm::vec4 r = range->localRect();
    // With r running from x -50 to 150, local.x 30 gives 80 / 200 = 0.4, or 0.6 when inverted. The
    // 1e-3 floor avoids dividing by zero on an empty range.
    float f = isHorizontal() ? (local.x - r.x) / std::max(r.z - r.x, 1e-3f) : (local.y - r.y) / std::max(r.w - r.y, 1e-3f);
    f = std::clamp(f, 0.0f, 1.0f);
    return isInverted() ? 1 - f : f;
}

void Slider::SetFromPointer() { SetValue(ValueAt(UICamera::lastEventPosition())); }

void Slider::OnPress(bool pressed) {
    if (pressed) SetFromPointer();
}

void Slider::OnDrag(glm::vec2) { SetFromPointer(); }

void Slider::OnKey(engine::KeyCode key) {
    // Five steps have four gaps, so a key moves by 0.25.
    float step = numberOfSteps > 1 ? 1.0f / static_cast<float>(numberOfSteps - 1) : 0.125f;
    bool up = isHorizontal() ? key == engine::KeyCode::RightArrow : key == engine::KeyCode::UpArrow;
    bool down = isHorizontal() ? key == engine::KeyCode::LeftArrow : key == engine::KeyCode::DownArrow;
    if (isInverted()) std::swap(up, down);
    if (up) SetValue(value() + step);
    if (down) SetValue(value() - step);
}

}  // namespace toolkit
