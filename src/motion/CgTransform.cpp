/*
 * Runs a transform change as a countdown of fixed steps. StartTransform fixes the step count, then
 * StartLogic lets the subclass divide its whole change by it; FixedUpdate waits out the delay and
 * calls TranformStep until the count is used up. Both ways of ending a run go through Finish.
 */
#include "motion/CgTransform.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "engine/Transform.h"

CgTransform::CgTransform() { WantHooks(kFixedUpdate); }

void CgTransform::StartTransform() {
    IsEnd = false;
    if (IsOpen) return;
    IsOpen = true;
    curTime = 0;
    isDelayed = false;
    // Must be set before StartLogic, which divides by it; the minimum of 1 keeps that division
    // valid for a Time of 0.
    stepCount = std::max(1, static_cast<int>(Time / GameConfig::FixedDetalTime()));
    StartLogic();
    OnStart(&gameObject());
}

void CgTransform::StopTransform() { Finish(false); }

void CgTransform::BeBreakTransform() { Finish(true); }

void CgTransform::Finish(bool broken) {
    IsEnd = true;
    if (!IsOpen) return;
    // Cleared before the callbacks, so OnEnd or OnBreak can start a new run.
    IsOpen = false;
    EndLogic();
    (broken ? OnBreak : OnEnd)(&gameObject());
}

void CgTransform::FixedUpdate() {
    if (!IsOpen) return;
    if (DelayTime > 0 && !isDelayed) {
        curTime += GameConfig::FixedDetalTime();
        // The comparison is strict and this step does not move: with a 0.125 s step and a
        // DelayTime of 0.25, three steps pass and the fourth moves first.
        if (curTime > DelayTime) isDelayed = true;
        return;
    }
    TranformStep();
    if (--stepCount <= 0) StopTransform();
}

void CgTransformPosition::StartLogic() { stepDistance = Distance / static_cast<float>(stepCount); }

void CgTransformPosition::TranformStep() {
    auto& t = transform();
    t.SetPosition(t.position() + stepDistance);
}

void CgTransformPositionLocal::StartLogic() { stepDistance = Distance / static_cast<float>(stepCount); }

void CgTransformPositionLocal::TranformStep() {
    auto& t = transform();
    t.SetLocalPosition(t.localPosition() + stepDistance);
}

void CgTransformPositionAndScale::StartLogic() {
    stepDistance = Distance / static_cast<float>(stepCount);
    // Only x is measured, and one step is added to every axis: from (1, 2, 1) to Scale 3 the
    // result is (3, 4, 3).
    stepScale = (Scale - transform().localScale().x) / static_cast<float>(stepCount);
}

void CgTransformPositionAndScale::TranformStep() {
    auto& t = transform();
    t.SetPosition(t.position() + stepDistance);
    t.SetLocalScale(t.localScale() + glm::vec3(stepScale));
}

void CgTransformScale::StartLogic() {
    stepScale = (Scale - transform().localScale()) / static_cast<float>(stepCount);
}

void CgTransformScale::TranformStep() {
    auto& t = transform();
    t.SetLocalScale(t.localScale() + stepScale);
}

void CgTransformRotation::StartLogic() {
    angles_ = transform().localEulerAngles();
    // The difference is taken as it stands, not the shorter way round: from 350 to 10 the object
    // turns back 340 degrees.
    stepRotation = (Rotation - angles_) / static_cast<float>(stepCount);
}

void CgTransformRotation::TranformStep() {
    angles_ += stepRotation;
    transform().SetLocalEulerAngles(angles_);
}
