/*
 * Play turns a duration into a number of fixed steps and an equal increment; FixedUpdate adds it
 * until the last step, where DoFinish writes the exact target, so rounding in the sum doesn't
 * show.
 */
#include "ui/components/bars/CgTweenerBar.h"

#include <algorithm>

#include "core/GameConfig.h"

void CgTweenerBar::Play(float val, float seconds) {
    targetValue = val;
    if (seconds <= 0) {
        DoFinish();
        return;
    }
    stepTimes = std::max(1, static_cast<int>(seconds / GameConfig::FixedDetalTime()));
    float current = bar ? bar->value() : 0;
    step = (val - current) / static_cast<float>(stepTimes);
    curTimes = 0;
    isPlaying = true;
}

void CgTweenerBar::DoFinish() {
    if (bar) bar->SetValue(targetValue);
    // Cleared before OnFinish, so a Play called from the callback keeps running.
    isPlaying = false;
    OnFinish();
}

void CgTweenerBar::FixedUpdate() {
    if (!isPlaying) return;
    curTimes += 1;
    // With stepTimes 4, three calls add step and the fourth lands on the target.
    if (curTimes >= static_cast<float>(stepTimes)) {
        DoFinish();
        return;
    }
    if (bar) bar->SetValue(bar->value() + step);
}
