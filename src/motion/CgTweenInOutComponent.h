#pragma once
// Plays a window's in tween (forward) and out tween (back, or forward in
// reverse when there is none) with an input mask shown while they run.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/Tweener.h"
#include "util/Callback.h"

class CgTweenInOutComponent : public engine::Component {
public:
    CgTweenInOutComponent() { WantHooks(0); }

    engine::Handle<toolkit::Tweener> forward;
    engine::Handle<toolkit::Tweener> back;
    engine::Handle<engine::GameObject> mask;
    Callback<> OnForwardEndEvent;
    Callback<> OnBackEndEvent;

    void PlayForward();
    void PlayBack();

protected:
    void Awake() override;
};

// Plays every tween on its object and below each time it is enabled.
class TweenEffectComponent : public engine::Component {
public:
    TweenEffectComponent() { WantHooks(0); }

    std::vector<engine::Handle<toolkit::Tweener>> tws;

protected:
    void OnEnable() override;

private:
    bool collected_ = false;
};
