/*
 * Turns pointer events into one of four states and shows that state on the target widget through
 * tweens. The handlers and SetInteractable all go through SetState, which sets colour, sprite and
 * scale together. Everything is worked out from the normal look, which CaptureDefaults must record
 * before the first tween changes the widget.
 */
#include "toolkit/Button.h"

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "toolkit/Sprite.h"
#include "toolkit/Tweens.h"
#include "toolkit/Widget.h"

namespace toolkit {

Button::Button() { WantHooks(0); }

// Null when the chosen object has no Widget; callers then skip colour and sprite, while the scale
// still works, as it belongs to the button's own object.
Widget* Button::Target() const {
    engine::GameObject* go = tweenTarget ? tweenTarget.Get() : &gameObject();
    return go->GetComponent<Widget>();
}

// Records the look only once: a later call could find a hovered or half-faded colour and take it
// for the normal one.
void Button::CaptureDefaults() {
    if (captured_) return;
    captured_ = true;
    if (Widget* w = Target()) {
        normalColor_ = w->color();
        if (auto* s = dynamic_cast<Sprite*>(w)) normalSprite_ = s->spriteName();
    }
    normalScale_ = transform().localScale();
}

void Button::Awake() { CaptureDefaults(); }

const Color& Button::defaultColor() {
    CaptureDefaults();
    return normalColor_;
}

// Captures first, or a later capture would overwrite the colour given here. Another state than
// Normal picks the new colour up at its next change.
void Button::SetDefaultColor(const Color& c) {
    CaptureDefaults();
    normalColor_ = c;
    if (state_ == State::Normal) SetState(State::Normal, true);
}

// The collider is switched along with the flag, and the look changes at once, without a fade.
void Button::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
    SetState(on ? State::Normal : State::Disabled, true);
}

// Tint example: a normal colour of (1, 0.5, 0.5, 1) under the default pressed colour gives (0.72,
// 0.38, 0.42, 1).
void Button::SetState(State s, bool instant) {
    CaptureDefaults();
    state_ = s;
    const float d = instant ? 0.0f : duration;
    if (Widget* w = Target()) {
        const Color& c = s == State::Hover ? hover : s == State::Pressed ? pressed
                       : s == State::Disabled ? disabledColor : normalColor_;
        // Hover and pressed tint the normal colour, so a coloured button keeps its hue;
        // disabled is plain grey.
        Color tint = (s == State::Normal || s == State::Disabled) ? c : c * normalColor_;
        TweenColor::Begin(w->gameObject(), d, tint);
        // Without state sprites the sprite is left alone: a game may have set
        // it since (a song button showing its song).
        const bool swapsSprites = !hoverSprite.empty() || !pressedSprite.empty() || !disabledSprite.empty();
        if (auto* sp = swapsSprites ? dynamic_cast<Sprite*>(w) : nullptr) {
            const std::string& name = s == State::Hover ? hoverSprite : s == State::Pressed ? pressedSprite
                                    : s == State::Disabled ? disabledSprite : normalSprite_;
            // A state without a sprite of its own falls back to the normal one, so leaving a state
            // that has one restores the picture.
            sp->SetSpriteName(name.empty() ? normalSprite_ : name);
        }
    }
    const glm::vec3 scale = s == State::Pressed ? pressedScale : s == State::Hover ? hoverScale : glm::vec3(1.0f);
    // With both scales at 1 no tween starts, leaving the object's scale to others. Otherwise a
    // normal scale of 2 and a pressed scale of 0.9 give 1.8.
    if (pressedScale != glm::vec3(1.0f) || hoverScale != glm::vec3(1.0f))
        TweenScale::Begin(gameObject(), d, normalScale_ * scale);
}

void Button::OnPress(bool down) {
    if (!interactable_) return;
    SetState(down ? State::Pressed : (over_ ? State::Hover : State::Normal), false);
}

// The flag is kept even while pressed or disabled, because the release in OnPress reads it to
// choose between Hover and Normal.
void Button::OnHover(bool over) {
    over_ = over;
    if (!interactable_ || state_ == State::Pressed) return;
    SetState(over ? State::Hover : State::Normal, false);
}

void Button::OnDragStart() {
    // A drag (scrolling a list) is not a press of this button any more.
    if (interactable_ && state_ == State::Pressed) SetState(State::Normal, false);
}

void Button::OnClick() {
    if (interactable_) onClick.Invoke();
}

// Drops a hover or press at once, so the button does not come back still looking held; Disabled
// stays.
void Button::OnDisable() {
    over_ = false;
    if (state_ == State::Pressed || state_ == State::Hover) SetState(State::Normal, true);
}

}  // namespace toolkit
