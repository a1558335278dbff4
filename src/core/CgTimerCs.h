#pragma once
// A repeating or counted timer stepped by one shared fixed-step dispatcher
// ("CsTimer", made on the first Start and kept across scene loads).
//
//   CgTimerCs blink(0.5f, [this] { Toggle(); }, 0);  // every 0.5 s until Stop
//   blink.Start();
//
// A timer fires on the first fixed step that begins with `time` at or below
// 0, then waits `setTime` again; a count of N fires N times and then idles
// (still registered, until Stop); a count of 0 or less fires until Stop.
// The timer is its own key on the dispatcher, so it cannot be copied; it
// stops itself when destroyed, even from inside its own callback.
#include <memory>

#include "core/CgUpdateCompenent.h"
#include "engine/Handle.h"
#include "util/Callback.h"

class CgTimerCs {
public:
    CgTimerCs(float time, Callback<> callBack, int times);
    ~CgTimerCs();
    CgTimerCs(const CgTimerCs&) = delete;
    CgTimerCs& operator=(const CgTimerCs&) = delete;

    // The shared dispatcher, once a timer has started.
    static inline engine::Handle<CgUpdateCompenent> updateCom;

    bool running = false;
    float time;          // seconds left before the next firing
    Callback<> callBack;
    int times;           // firings left; 0 or less: unlimited
    float setTime;
    int setTimes;

    // The construction assignments again; running or not is unchanged.
    void Reset(float time, Callback<> callBack, int times);
    // Registers the step unless already running.
    void Start();
    // Back to the set interval and count, then Start.
    void ReStart();
    void Stop();
    // One fixed step.
    void DoUpdate();

private:
    engine::LifetimeOwner alive_;
};
