/*
 * Turns the listener's raw clicks and presses into the button's own events. Click filters by the
 * time of the last accepted click, while Press passes straight through.
 */
#include "ui/widget/CgButton.h"

#include "engine/Log.h"
#include "toolkit/EventListener.h"
#include "engine/Time.h"

void CgButton::Init(bool mustHasUIButton, bool isUI) {
    if (isInit) return;
    // A second Init does nothing, whatever its arguments; adding the handlers twice would report
    // each click twice.
    isInit = true;
    if (mustHasUIButton) mySelf_ = gameObject().GetOrAddComponent<toolkit::Button>();
    if (!isUI) {
        // Scene-object pointer events have no source yet; UI events serve both.
        engine::Log::Warning("CgButton: scene pointer events are not available, using UI events");
    }
    auto* listener = toolkit::EventListener::Get(&gameObject());
    engine::Handle<CgButton> self(this);
    listener->onClick.Add([self](engine::GameObject*) {
        if (self) self->Click();
    });
    listener->onKey.Add([](engine::GameObject*, engine::KeyCode) {});
    listener->onPress.Add([self](engine::GameObject*, bool pressed) {
        if (self) self->Press(pressed);
    });
}

std::int64_t CgButton::NowMilliseconds() {
    // Never 0: that is "no click yet".
    return engine::Time::realtimeMilliseconds() + 1;
}

bool CgButton::Cding() const {
    // With 500 ms and a last click at 1000, a click at 1499 is dropped and one at 1500 passes.
    // Double clicking turns the cooldown off, as it would swallow the second click.
    return prevTime != 0 && NowMilliseconds() - prevTime < cdMilSecond && !CanDoubelClick;
}

void CgButton::Click() {
    if (HasCd && Cding()) return;
    std::int64_t now = NowMilliseconds();
    if (CanDoubelClick && prevTime != 0 && now - prevTime <= kDoubleClickMs && !OnDoubleClick.Empty()) {
        // Clearing the time makes a third quick click count as a first one, not as another double
        // click.
        prevTime = 0;
        OnDoubleClick.Invoke(&gameObject());
        return;
    }
    prevTime = now;
    OnClick.Invoke(&gameObject());
}

void CgButton::Press(bool pressed) { OnPress.Invoke(&gameObject(), pressed); }
