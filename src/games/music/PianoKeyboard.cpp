/*
 * Turns pointer positions into key sounds. Update takes fingers from the touch events and polls
 * the mouse after MousePressed has announced it; KeyAt finds the key under a point, and touches_
 * decides whether that key is to sound. last_ keeps each pointer's previous position and is filled
 * and erased alongside touches_, so that Slide knows where a movement began.
 */
#include "games/music/PianoKeyboard.h"

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "toolkit/UICamera.h"

namespace {
// Slides are sampled this often (window pixels); a key is about 120 wide.
constexpr float kSlideStep = 24.0f;
}  // namespace

PianoKeyboard::PianoKeyboard() { WantHooks(kUpdate); }

void PianoKeyboard::OnEnable() {
    if (engine::Engine* e = engine::Engine::Current()) {
        e->HoldWakeOnPress();
        e->audio().HoldPrompt();
    }
}

void PianoKeyboard::OnDisable() {
    // Pointers are forgotten here, because a release that happens while the component is off would
    // not be seen.
    touches_.Clear();
    last_.clear();
    if (engine::Engine* e = engine::Engine::Current()) {
        e->ReleaseWakeOnPress();
        e->audio().ReleasePrompt();
    }
}

int PianoKeyboard::KeyAt(glm::vec2 screen) const {
    std::optional<toolkit::UIHit> hit = toolkit::UICamera::Raycast(screen);
    if (!hit || !hit->object || !KeyOfObject) return KeyboardTouches::kNoKey;
    return KeyOfObject(hit->object);
}

void PianoKeyboard::Sound(int key) const {
    if (key != KeyboardTouches::kNoKey && PlayKey) PlayKey(key);
}

void PianoKeyboard::MousePressed(int index) {
    touches_.Down(KeyboardTouches::kMouse, index);
    last_[KeyboardTouches::kMouse] = engine::Input::pointerPosition();
    Sound(index);
}

void PianoKeyboard::Slide(std::int64_t pointer, glm::vec2 to) {
    auto it = last_.find(pointer);
    const glm::vec2 from = it == last_.end() ? to : it->second;
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    // A move of 100 pixels gives 5 steps of 20. A pointer at rest still gets one step, which
    // sounds nothing while the key under it is unchanged.
    const int steps = std::max(1, static_cast<int>(std::ceil(distance / kSlideStep)));
    for (int s = 1; s <= steps; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(steps);
        Sound(touches_.Move(pointer, KeyAt(from + (to - from) * t)));
    }
    last_[pointer] = to;
}

void PianoKeyboard::Update() {
    for (const engine::TouchEvent& touch : engine::Input::touchEvents()) {
        switch (touch.phase) {
            case engine::TouchEvent::Phase::Began:
                last_[touch.finger] = touch.position;
                // A finger that lands beside the keys is recorded too, so it can slide onto one
                // later.
                Sound(touches_.Down(touch.finger, KeyAt(touch.position)));
                break;
            case engine::TouchEvent::Phase::Moved:
                if (touches_.IsDown(touch.finger)) Slide(touch.finger, touch.position);
                break;
            case engine::TouchEvent::Phase::Ended:
                touches_.Up(touch.finger);
                last_.erase(touch.finger);
                break;
        }
    }
    if (!touches_.IsDown(KeyboardTouches::kMouse)) return;
    // When the pointer is a finger, the loop above already follows it, so the mouse entry is
    // dropped to keep one touch from being tracked twice.
    if (!engine::Input::GetPointer() || engine::Input::isTouch()) {
        touches_.Up(KeyboardTouches::kMouse);
        last_.erase(KeyboardTouches::kMouse);
        return;
    }
    Slide(KeyboardTouches::kMouse, engine::Input::pointerPosition());
}
