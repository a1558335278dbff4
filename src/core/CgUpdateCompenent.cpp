/*
 * Forwards the engine's per-frame and fixed-step hooks to registered callbacks. Both hooks go
 * through Pass, which calls the single callback and then the keyed lists belonging to that hook.
 */
#include "core/CgUpdateCompenent.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"

CgUpdateCompenent::CgUpdateCompenent() { WantHooks(kUpdate | kFixedUpdate); }

CgUpdateCompenent* CgUpdateCompenent::Create(std::string name) {
    auto* go = engine::Engine::Get().world().CreateGameObject(std::move(name));
    return go->AddComponent<CgUpdateCompenent>();
}

CgUpdateCompenent* CgUpdateCompenent::CreateGlobal(std::string name) {
    CgUpdateCompenent* c = Create(std::move(name));
    c->gameObject().DontDestroyOnLoad();
    return c;
}

void CgUpdateCompenent::Update() { Pass(OnUpdate, allUpdateEvents); }

void CgUpdateCompenent::FixedUpdate() { Pass(OnFixedUpdate, allFixedUpdateEvents); }

void CgUpdateCompenent::Pass(const Callback<>& single, TickLists& lists) {
    // The lambda lets the run notice that a callback has destroyed this dispatcher and stop.
    single();
    // Most dispatchers use one of their lists only; an empty one costs no pass.
    if (!lists.Empty()) lists.Run([this] { return IsAlive(); });
}
