/*
 * Finds or builds the component that shared routines run on. The handle is asked first, so a new
 * scene object is made only when it holds no live host.
 */
#include "core/MyCoroutine.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

MyCoroutine* MyCoroutine::inst() {
    if (MyCoroutine* live = inst_.Get()) return live;
    auto* e = engine::Engine::Current();
    if (!e) {
        engine::Log::Error("MyCoroutine: no engine is running");
        return nullptr;
    }
    auto* go = e->world().CreateGameObject("MyCoroutine");
    go->DontDestroyOnLoad();
    inst_ = go->AddComponent<MyCoroutine>();
    return inst_.Get();
}

engine::RoutineId MyCoroutine::StartCo(engine::Routine routine, std::string name) {
    return StartCoroutine(std::move(routine), std::move(name));
}
