/*
 * Forwards static calls to one shared host component found through a handle. Starting a routine
 * goes through inst() and may build the host, while the stop calls use only a host that already
 * exists.
 */
#include "core/ThreadAsyncManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

ThreadAsyncMono* ThreadAsyncManager::inst() {
    if (ThreadAsyncMono* live = inst_.Get()) return live;
    auto* e = engine::Engine::Current();
    if (!e) {
        engine::Log::Error("ThreadAsyncManager: no engine is running");
        return nullptr;
    }
    auto* go = e->world().CreateGameObject("ThreadAsyncManager");
    go->DontDestroyOnLoad();
    inst_ = go->GetOrAddComponent<ThreadAsyncMono>();
    return inst_.Get();
}

engine::RoutineId ThreadAsyncManager::StartCoro(engine::Routine routine, std::string name) {
    ThreadAsyncMono* host = inst();
    return host ? host->StartCoroutine(std::move(routine), std::move(name)) : 0;
}

void ThreadAsyncManager::StopCoro(engine::RoutineId routine) {
    // Reads the handle and not inst(), so a stop with no host does nothing: it makes no scene
    // object and logs no error.
    if (ThreadAsyncMono* host = inst_.Get()) host->StopCoroutine(routine);
}

void ThreadAsyncManager::StopCoro(std::string_view name) {
    if (ThreadAsyncMono* host = inst_.Get()) host->StopCoroutine(name);
}

void ThreadAsyncManager::StopAllCoros() {
    if (ThreadAsyncMono* host = inst_.Get()) host->StopAllCoroutines();
}
