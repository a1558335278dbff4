#pragma once
// A count-up / count-down clock on fixed steps, with per-step, per-second
// and completion events. Stands still while its pause owner (see
// GameElement) is paused or while stopped itself.
//
//   auto* cd = MyUtils::MayCompenont<CutDown>(go);
//   cd->IsLoop = true;
//   cd->oneSeceondEvent = [this](CutDown&) { Tick(); };
//   cd->start(0);  // length 0: counts up for ever
#include "core/GameElement.h"
#include "engine/Handle.h"
#include "util/Callback.h"

class CutDown : public GameElement {
public:
    CutDown();

    // The count-down created most recently (nullptr once it is destroyed).
    static CutDown* inst() { return inst_.Get(); }

    bool IsLoop = false;  // start again from 0 when the time is up
    bool iStop = true;
    Callback<CutDown&> heartBeat;        // every counted step
    Callback<CutDown&> oneSeceondEvent;  // once per whole second counted, and on a loop's restart
    Callback<CutDown&> completedEvent;   // when the time is up
    float allTime = 0;      // length in seconds; 0 or less: no end
    float currentTime = 0;  // seconds counted so far

    // Runs from 0 for `allTime` seconds.
    void start(float allTime);
    void stop() { iStop = true; }
    void continues() { iStop = false; }
    void reset() {
        iStop = true;
        currentTime = 0;
    }
    // Whole seconds counted.
    int CurrentTime() const { return static_cast<int>(currentTime); }
    void stopHeartBeatEvent() {}

protected:
    void FixedUpdate() override;

private:
    static inline engine::Handle<CutDown> inst_;
};
