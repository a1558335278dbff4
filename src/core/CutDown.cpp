#include "core/CutDown.h"

#include <cmath>

#include "engine/Time.h"

namespace {
// Float steps of 0.02 s drift (fifty of them sum to 0.9999996); within this
// margin a whole second or the length counts as reached, so events come on
// the step that reaches them.
constexpr float kStepTolerance = 1e-3f;
}  // namespace

CutDown::CutDown() {
    WantHooks(kFixedUpdate);
    inst_ = this;
}

void CutDown::start(float length) {
    allTime = length;
    currentTime = 0;
    iStop = false;
}

void CutDown::FixedUpdate() {
    // The own flag first: a stopped clock asks its pause owner nothing.
    if (iStop || _isStop()) return;
    const float step = engine::Time::fixedDeltaTime();
    heartBeat(*this);
    if (!IsAlive()) return;
    if (allTime <= 0 || allTime > currentTime + kStepTolerance) {
        currentTime += step;
    } else {
        currentTime = allTime;
        completedEvent(*this);
        if (!IsAlive()) return;
        if (IsLoop) {
            currentTime = 0;
        } else {
            iStop = true;
            completedEvent = nullptr;
            oneSeceondEvent = nullptr;
        }
    }
    // The fraction of a second past a whole one: what fmod gives, exactly,
    // at a fraction of its cost.
    const float t = currentTime + kStepTolerance;
    if (step > t - std::trunc(t)) oneSeceondEvent(*this);
}
