/*
 * Gives a scene state its default life: load in a routine, tell the machine, run per-frame hooks
 * by pause state, and release unused assets on leaving. StartRoutine records the ids it starts so
 * the destructor can stop them before the state they refer to is gone.
 */
#include "shell/status/StatusBase.h"

#include "assets/AssetManager.h"
#include "core/MyCoroutine.h"
#include "core/EnginePower.h"
#include "engine/Log.h"
#include "shell/status/StatusManagerBase.h"

StatusBase::~StatusBase() {
    if (engine::Component* host = routineHost_.Get())
        for (engine::RoutineId id : routines_) host->StopCoroutine(id);
}

engine::RoutineId StatusBase::StartRoutine(engine::Routine routine, std::string name) {
    engine::Component* host = Manager ? dynamic_cast<engine::Component*>(Manager->Owner.Get()) : nullptr;
    if (!host) host = MyCoroutine::inst();
    if (!host) return 0;
    if (routineHost_.Get() != host) routines_.clear();
    routineHost_ = host;
    // Finished routines are dropped, so the list keeps only ids the destructor may still have to
    // stop.
    std::erase_if(routines_, [host](engine::RoutineId id) { return !host->IsCoroutineRunning(id); });
    engine::RoutineId id = host->StartCoroutine(std::move(routine), std::move(name));
    routines_.push_back(id);
    return id;
}

void StatusBase::DoStartLoad() { StartRoutine(LoadPreResource(), "LoadPreResource"); }

engine::Routine StatusBase::LoadPreResource() {
    co_await engine::NextFrame{};
    DoLoadCompleted();
}

void StatusBase::DoLoadCompleted() {
    if (Manager) Manager->DoLoadCompleted();
}

void StatusBase::DoStart() {
    engine::Log::Info("==========================场景开始运作(类型是" + StatusManagerBase::TypeName(Type) +
                      ")==========================");
}

void StatusBase::DoUpdate() {
    // Without an owner neither pause hook runs, only DoUpdateNoMatterStop.
    if (Manager && Manager->Owner) {
        if (Manager->Owner->IsStop()) DoUpdateWhenStop();
        else DoUpdateNoStop();
    }
    DoUpdateNoMatterStop();
}

void StatusBase::DoExit() { AssetManager::DisposeNoUseResource(); }
