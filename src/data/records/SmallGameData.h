#pragma once
// The state of one play of a small game: started, won or lost, stopped and
// continued, with wall-clock times in milliseconds.
#include <cstdint>

#include "util/Callback.h"

class SmallGameData {
public:
    virtual ~SmallGameData() = default;

    Callback<> OnStartEvent;
    Callback<bool> OnOverEvent;  // won
    Callback<> OnStopEvent;
    Callback<> OnContinueEvent;
    int currentTime = 0;
    std::int64_t startTime = 0;
    std::int64_t stopStartTime = 0;
    bool IsWin = false;
    bool IsLose = false;
    bool IsStop = false;

    virtual bool isOver() const { return IsWin || IsLose; }
    virtual void Again();
    virtual void Over(bool flag);
    virtual void Stop();
    // The time spent stopped does not count: startTime moves later by it.
    virtual void Continue();
};
