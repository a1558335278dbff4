#include "core/CgTimerCs.h"

#include "engine/Time.h"

namespace {
// Float steps of 0.02 s drift: after fifty of them a 1 s interval is still a
// few millionths above 0. Counting such a remainder as "elapsed" keeps the
// firing on the step the interval names.
constexpr float kStepTolerance = 1e-3f;
}  // namespace

CgTimerCs::CgTimerCs(float time, Callback<> callBack, int times)
    : time(time), callBack(std::move(callBack)), times(times), setTime(time), setTimes(times) {}

CgTimerCs::~CgTimerCs() {
    alive_.End();
    Stop();
}

void CgTimerCs::Reset(float t, Callback<> cb, int n) {
    time = setTime = t;
    times = setTimes = n;
    callBack = std::move(cb);
}

void CgTimerCs::Start() {
    if (running) return;
    running = true;
    if (!updateCom) updateCom = CgUpdateCompenent::CreateGlobal("CsTimer");
    updateCom->AddFixedUpdate(BindMethod<&CgTimerCs::DoUpdate>(this), this);
}

void CgTimerCs::ReStart() {
    time = setTime;
    times = setTimes;
    Start();
}

void CgTimerCs::Stop() {
    running = false;
    if (updateCom) updateCom->RemoveAllFixedUpdate(this);
}

void CgTimerCs::DoUpdate() {
    if (!running) return;
    if (time > kStepTolerance) {
        time -= engine::Time::fixedDeltaTime();
        return;
    }
    const engine::LifetimeWatch alive = alive_.Watch();
    callBack();
    if (!alive) return;  // the callback destroyed this timer
    if (times > 0 && times-- == 1) {
        running = false;
        return;
    }
    time = setTime;
}
