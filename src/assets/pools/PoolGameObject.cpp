/*
 * Hands out scene objects by group name and takes them back for reuse. getObject looks in the
 * group's queue first and turns to NewObject only when no live object is left there. returnPool
 * deactivates an object and puts it at the back of the same queue. The queues hold handles, so a
 * queued object destroyed elsewhere reads as null and is dropped at the next request.
 */
#include "assets/pools/PoolGameObject.h"

#include "assets/AssetManager.h"
#include "assets/ObjectCloner.h"
#include "engine/Engine.h"
#include "toolkit/Widget.h"
#include "engine/RunInstances.h"

PoolGameObject& PoolGameObject::inst() {
    return engine::RunInstance<PoolGameObject>();
}

// Tries the sources in order: a live template is cloned and then `cla` is not loaded, even with
// `isResouce`. If the chosen source yields nothing, an empty object stands in, so the result is
// null only without a running engine.
engine::GameObject* PoolGameObject::NewObject(const std::string& cla, engine::GameObject* gameObject,
                                              bool isResouce) {
    engine::GameObject* go = nullptr;
    if (engine::IsLive(gameObject)) {
        go = ObjectCloner::Clone(gameObject);
    } else if (isResouce) {
        go = AssetManager::LoadGameObject(cla);
    }
    if (!go) {
        engine::Engine* e = engine::Engine::Current();
        if (!e) return nullptr;
        go = e->world().CreateGameObject(Null);
    }
    go->SetActive(true);
    return go;
}

engine::GameObject* PoolGameObject::getObject(const std::string& cla, engine::GameObject* gameObject, bool isResouce) {
    auto group = ht.find(cla);
    if (group == ht.end()) {
        // The empty group marks the name as known: the template overload of getObject logs its
        // missing-source error only for names not yet in `ht`.
        ht.emplace(cla, std::deque<engine::Handle<engine::GameObject>>{});
        return NewObject(cla, gameObject, isResouce);
    }
    // Oldest first. With a queue of destroyed, A, B, the first entry is discarded, A is returned
    // and B stays queued.
    while (!group->second.empty()) {
        engine::GameObject* go = group->second.front().Get();
        group->second.pop_front();
        if (!go) continue;
        go->SetActive(true);
        return go;
    }
    return NewObject(cla, gameObject, isResouce);
}

void PoolGameObject::returnPool(engine::GameObject* obj, const std::string& cla, bool isClearComponent) {
    if (!engine::IsLive(obj)) return;
    obj->SetActive(false);
    if (isClearComponent) {
        for (engine::Component* c : obj->components())
            if (!dynamic_cast<toolkit::Widget*>(c)) obj->world().Destroy(c);
    }
    // Creates the group when needed, so an object can be returned under a name never requested
    // before.
    ht[cla].emplace_back(obj);
}

void PoolGameObject::returnPool(engine::Component* com, const std::string& cla) {
    if (!engine::IsLive(com)) {
        engine::Log::Warning("回收物体为空");
        return;
    }
    returnPool(&com->gameObject(), cla, false);
}

// Objects handed out at the moment are not in the queue and so survive; returning one later starts
// the group anew.
void PoolGameObject::CleanGroup(const std::string& cla) {
    auto group = ht.find(cla);
    if (group == ht.end()) return;
    for (const auto& ref : group->second) AssetManager::Destroy(ref.Get());
    ht.erase(group);
}
