/*
 * Starts tweens on request and, for the window component, turns their finish events into its own
 * end events. Awake attaches the listeners once, so forward and back must be assigned before it
 * runs.
 */
#include "motion/CgTweenInOutComponent.h"

#include "engine/GameObject.h"

namespace {
void PlayFromStart(toolkit::Tweener* tw, bool forward) {
    tw->SetEnabled(true);
    tw->ResetToBeginning();
    tw->Play(forward);
}
}  // namespace

void CgTweenInOutComponent::Awake() {
    engine::Handle<CgTweenInOutComponent> self(this);
    if (forward)
        forward->onFinished.Add([self] {
            if (!self) return;
            if (self->mask) self->mask->SetActive(false);
            self->OnForwardEndEvent();
        });
    if (back)
        back->onFinished.Add([self] {
            if (!self) return;
            if (self->mask) self->mask->SetActive(false);
            self->OnBackEndEvent();
        });
    if (mask) mask->SetActive(false);
}

void CgTweenInOutComponent::PlayForward() {
    if (forward) {
        // With a separate out tween, forward restarts from its beginning. Without one, the same
        // tween is played both ways, so it goes on from wherever the last reverse play left it.
        if (back)
            PlayFromStart(forward.Get(), true);
        else
            forward->PlayForward();
    }
    if (mask) mask->SetActive(true);
}

void CgTweenInOutComponent::PlayBack() {
    if (back)
        PlayFromStart(back.Get(), true);
    else if (forward)
        forward->PlayReverse();
    if (mask) mask->SetActive(true);
}

void TweenEffectComponent::OnEnable() {
    // The tweens are gathered at the first enable only; one added to the object later is not
    // played, and one whose handle has become empty is skipped below.
    if (!collected_) {
        collected_ = true;
        tws.clear();
        for (toolkit::Tweener* t : gameObject().GetComponentsInChildren<toolkit::Tweener>(true)) tws.emplace_back(t);
    }
    for (auto& t : tws)
        if (t) PlayFromStart(t.Get(), true);
}
