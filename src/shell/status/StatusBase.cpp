#include "shell/status/StatusBase.h"

#include "assets/AssetManager.h"
#include "core/MyCoroutine.h"
#include "core/EnginePower.h"
#include "engine/Log.h"
#include "shell/status/StatusManagerBase.h"

void StatusBase::DoStartLoad() {
    if (MyCoroutine* host = MyCoroutine::inst()) host->StartCo(LoadPreResource(), "LoadPreResource");
}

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
    if (Manager && Manager->Owner) {
        if (Manager->Owner->IsStop()) DoUpdateWhenStop();
        else DoUpdateNoStop();
    }
    DoUpdateNoMatterStop();
}

void StatusBase::DoExit() { AssetManager::DisposeNoUseResource(); }
