#pragma once
// Moves a progress bar to a target value in equal steps, one per fixed step.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/ProgressBar.h"
#include "util/Callback.h"

class CgTweenerBar : public engine::Component {
public:
    CgTweenerBar() { WantHooks(kFixedUpdate); }

    engine::Handle<toolkit::ProgressBar> bar;
    Callback<> OnFinish;
    bool isPlaying = false;
    float curTimes = 0;
    float step = 0;
    float targetValue = 0;
    int stepTimes = 0;

    // To `val` over `seconds` (at once for 0 or less).
    void Play(float val, float seconds);
    void PlayAndSetFinish(float val, float seconds, Callback<> callBack) {
        OnFinish = std::move(callBack);
        Play(val, seconds);
    }
    // The bar at the target exactly, then OnFinish.
    void DoFinish();
    bool IsPlaying() const { return isPlaying; }

protected:
    void FixedUpdate() override;
};
