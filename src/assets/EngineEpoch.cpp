/*
 * Counts engine runs through a static handle: while its scene object lives the epoch stands, and
 * once it is gone the next call makes another and adds one.
 */
#include "assets/EngineEpoch.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

std::uint64_t EngineEpoch::Current() {
    static engine::Handle<engine::GameObject> sentinel;
    static std::uint64_t epoch = 0;
    if (sentinel) return epoch;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return 0;
    engine::GameObject* go = e->world().CreateGameObject("AssetManager");
    go->DontDestroyOnLoad();
    sentinel = go;
    return ++epoch;
}
