#pragma once
// A scene state: hooks for loading its resources, starting, per-frame work
// and leaving. The machine (StatusManagerBase) calls them in a fixed order.
#include <any>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "shell/status/StatusType.h"

class StatusManagerBase;

class StatusBase {
public:
    virtual ~StatusBase();

    StatusManagerBase* Manager = nullptr;
    StatusType Type = StatusType::Main;
    std::vector<std::any> Paramas;

    void SetManager(StatusManagerBase* statusManagerBase) { Manager = statusManagerBase; }

    // Starts LoadPreResource (see StartRoutine).
    virtual void DoStartLoad();
    // Runs as a timed routine; must end with DoLoadCompleted().
    virtual engine::Routine LoadPreResource();
    // Tells the machine that loading is done: it starts the state next frame.
    virtual void DoLoadCompleted();
    virtual void DoStart();
    virtual void DoGUI() {}
    virtual void DoUpdateNoStop() {}
    virtual void DoUpdateWhenStop() {}
    virtual void DoUpdateNoMatterStop() {}
    // The pause-dependent hook, then DoUpdateNoMatterStop.
    virtual void DoUpdate();
    virtual void DoFixedUpdate() {}
    virtual void DoLateUpdate() {}
    // Leaving the state: releases the resources nobody uses any more.
    virtual void DoExit();

protected:
    // Runs `routine` on the component that owns the state machine (the
    // application root), or on the shared host when the owner is no
    // component. Either way it ends when this state is destroyed, so it may
    // touch `this` after its waits.
    engine::RoutineId StartRoutine(engine::Routine routine, std::string name);

private:
    engine::Handle<engine::Component> routineHost_;
    std::vector<engine::RoutineId> routines_;
};

class MainStatusBase : public StatusBase {
public:
    MainStatusBase() { Type = StatusType::Main; }
    void DoGUI() override {}
};
