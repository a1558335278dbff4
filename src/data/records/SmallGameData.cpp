/*
 * Keeps the flags and clock of one play; each change is made before its callback runs, so
 * listeners see the new state.
 */
#include "data/records/SmallGameData.h"

#include "util/UtilsTime.h"

void SmallGameData::Again() {
    currentTime = 0;
    startTime = UtilsTime::SystemTime();
    stopStartTime = 0;
    IsWin = false;
    IsLose = false;
    OnStartEvent();
}

void SmallGameData::Over(bool flag) {
    if (flag) {
        IsWin = true;
    } else {
        IsLose = true;
    }
    OnOverEvent(flag);
}

void SmallGameData::Stop() {
    IsStop = true;
    stopStartTime = UtilsTime::SystemTime();
    OnStopEvent();
}

void SmallGameData::Continue() {
    IsStop = false;
    // Zero means no stop is pending. Started at 1000, stopped at 5000, continued at 8000:
    // startTime becomes 4000.
    if (stopStartTime != 0) startTime += UtilsTime::SystemTime() - stopStartTime;
    stopStartTime = 0;
    OnContinueEvent();
}
