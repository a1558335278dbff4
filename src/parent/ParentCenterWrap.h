#pragma once
// Starts the parent center once per run and turns its status into windows:
// the sleep window while asleep, the rest window while resting, neither
// while playing. Also tells the manager when a launched game's window is
// open (for the minutes played per day) and shows the rest warning.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "parent/ParentCenterManager.h"
#include "ui/window/Window.h"

class ParentCenterWrap {
public:
    static ParentCenterWrap& inst();

    bool isInit = false;
    ParentCenterManager::StatisticsBuilder InitStatisticsEvent;

    void Init();
    void Save();
    // The next window put on the stack is the game being launched.
    void GameLaunching();
    bool IsGameOpen() const;
    // Opens the parent gate, to the parent center (or, given `onPassed`, to that).
    void OpenGate(std::function<void()> onPassed = {});

    static void SwitchWindows(ParentCenterManager::Status status);

private:
    ParentCenterWrap() = default;

    bool launching_ = false;
    engine::Handle<Window> game_;
};
