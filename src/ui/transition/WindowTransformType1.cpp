/*
 * Chains three strip tweens into a cover, swap and uncover sequence. Each part starts all its
 * strips at once with staggered delays and hangs its action on the strip with the longest delay.
 * PlayAuto joins the two parts by starting the end part from the first part's callback. The
 * callbacks hold handles to the transition, because the caller's actions may destroy it.
 */
#include "ui/transition/WindowTransformType1.h"

const Callback<>& WindowTransformType1Unit::NullEvent() {
    static const Callback<> none = [] {};
    return none;
}

void WindowTransformType1Unit::StartTw(float delay, toolkit::Tweener* tw, Callback<> OnCompleteEvent) {
    if (!engine::IsLive(tw)) return;
    // An empty callback is replaced by one that does nothing, so the finish handler can call it
    // without a check.
    Callback<> done = OnCompleteEvent ? std::move(OnCompleteEvent) : NullEvent();
    tw->onFinished.Set([done] { done(); });
    tw->SetEnabled(true);
    tw->ResetToBeginning();
    tw->delay = delay;
    tw->PlayForward();
}

void WindowTransformType1::Play(WindowTransformType1Unit* unit, bool in, float delay, Callback<> done) {
    if (!engine::IsLive(unit)) return;
    if (in)
        unit->PlayTw1(delay, std::move(done));
    else
        unit->PlayTw2(delay, std::move(done));
}

void WindowTransformType1::PlayFirstPart(Callback<> OnMiddleEvent) {
    // Switches the object on before the strips start, since it is parked switched off between
    // runs.
    IWindowTransform::PlayFirstPart(nullptr);
    Play(unit1.Get(), true, 0.0f, nullptr);
    Play(unit2.Get(), true, 0.2f, nullptr);
    Play(unit3.Get(), true, 0.4f, [OnMiddleEvent] { OnMiddleEvent(); });
}

void WindowTransformType1::PlayEndPart(Callback<> OnEndEvent) {
    engine::Handle<WindowTransformType1> self(this);
    Play(unit3.Get(), false, 0.0f, nullptr);
    Play(unit2.Get(), false, 0.2f, nullptr);
    Play(unit1.Get(), false, 0.4f, [self, OnEndEvent] {
        OnEndEvent();
        // Checked after the end action, which may have destroyed this object; otherwise it is
        // switched off until the next run.
        if (self) self->gameObject().SetActive(false);
    });
}

void WindowTransformType1::PlayAuto(Callback<> OnMiddleEvent, Callback<> OnEndEvent) {
    engine::Handle<WindowTransformType1> self(this);
    PlayFirstPart([self, OnMiddleEvent, OnEndEvent] {
        OnMiddleEvent();
        if (self) self->PlayEndPart(OnEndEvent);
    });
}
