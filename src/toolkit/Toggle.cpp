/*
 * Keeps an on/off value and shows it by fading a widget's alpha. A click goes through Set, which
 * applies the group rule, turns off the other members found in UISystem's toggles(), starts the
 * fades and raises onChange. Awake writes the value directly, so nobody is notified of it.
 */
#include "toolkit/Toggle.h"

#include "engine/GameObject.h"
#include "toolkit/TemplateFields.h"
#include "toolkit/Tweens.h"
#include "toolkit/UISystem.h"
#include "toolkit/Widget.h"

namespace toolkit {

Toggle::Toggle() { WantHooks(0); }

Toggle::~Toggle() {
    registration_.Leave(this);
}

void Toggle::Awake() {
    // The starting value shows without notifying anyone.
    value_ = startsActive;
    ShowState(true);
}

// Fields set in code after the component was added are known by now.
void Toggle::Start() { ShowState(true); }

void Toggle::OnEnable() {
    registration_.Enter(this);
}

void Toggle::OnDisable() {
    registration_.Leave(this);
}

Toggle* Toggle::GetActiveToggle(int group) {
    // Group 0 means no group, so there is no single active toggle to return.
    if (group == 0) return nullptr;
    for (Toggle* t : UISystem::Get().toggles())
        if (t->IsAlive() && t->group == group && t->value_) return t;
    return nullptr;
}

void Toggle::ShowState(bool instant) {
    Widget* w = activeSprite.Get();
    if (!w) return;
    TweenAlpha::Begin(w->gameObject(), (instant || instantTween) ? 0.0f : 0.15f, value_ ? 1.0f : 0.0f);
}

void Toggle::Set(bool on, bool notify) {
    if (on == value_) return;
    // The rule holds only while this toggle is active and enabled; a disabled one can be turned
    // off.
    if (!on && group != 0 && !optionCanBeNone && isActiveAndEnabled()) {
        // A radio group keeps one on unless it may be empty.
        bool another = false;
        for (Toggle* t : UISystem::Get().toggles())
            if (t != this && t->IsAlive() && t->group == group && t->value_) another = true;
        if (!another) return;
    }
    // Set before the others are cleared, so their onChange handlers already see this one on.
    value_ = on;
    if (on && group != 0) {
        // Loops over a copy because a handler may enable or disable toggles and so alter the list.
        for (Toggle* t : std::vector<Toggle*>(UISystem::Get().toggles()))
            if (t != this && t->IsAlive() && t->group == group && t->value_) {
                t->value_ = false;
                t->ShowState(false);
                if (notify) t->onChange.Invoke(*t);
            }
    }
    ShowState(false);
    if (notify) onChange.Invoke(*this);
}

void Toggle::OnClick() {
    if (group != 0 && value_ && !optionCanBeNone) return;
    Set(!value_);
}

void Toggle::BindTemplateFields(Toggle& t, TemplateFields& f) {
    f.Read("group", t.group);
    f.ReadRef("activeSprite", t.activeSprite);
    f.Read("startsActive", t.startsActive);
    f.Read("optionCanBeNone", t.optionCanBeNone);
    f.Read("instantTween", t.instantTween);
}

}  // namespace toolkit
