/*
 * Moves objects between two records per key: a queue of idle ones and a list of those handed out.
 * Getting takes from the front of the queue or clones the source, and returning puts the object at
 * the back and switches it off. Both hold handles and not ownership, so an object destroyed
 * elsewhere leaves an empty handle that the methods skip or drop.
 */
#include "assets/pools/GameObjectPoolManager.h"

#include <algorithm>

#include "assets/ObjectCloner.h"
#include "engine/Log.h"

void GameObjectPoolManager::EnsureKey(const std::string& key) {
    pools.try_emplace(key);
    useds.try_emplace(key);
}

// A linear search, so each return costs time in proportion to the idle queue.
bool GameObjectPoolManager::IsQueued(const std::deque<Ref>& queue, const engine::GameObject* obj) {
    return std::any_of(queue.begin(), queue.end(), [obj](const Ref& r) { return r.Get() == obj; });
}

engine::GameObject* GameObjectPoolManager::GetGameObjectFromPool(engine::GameObject* source, const std::string& key) {
    if (key.empty()) {
        engine::Log::Error("key == null");
        return ObjectCloner::Clone(source);
    }
    EnsureKey(key);
    auto& queue = pools[key];
    while (!queue.empty()) {
        // Copied before the pop, which would end the life of a reference to the front.
        Ref oldest = queue.front();
        queue.pop_front();
        engine::GameObject* go = oldest.Get();
        if (!go) continue;  // destroyed while it waited
        go->SetActive(true);
        useds[key].push_back(oldest);
        return go;
    }
    engine::GameObject* clone = ObjectCloner::Clone(source);
    if (!clone) return nullptr;
    // The source is often a hidden object, so the clone is switched on explicitly.
    clone->SetActive(true);
    useds[key].emplace_back(clone);
    return clone;
}

engine::GameObject* GameObjectPoolManager::GetGameObjectFromPool(engine::GameObject* source, const std::string& key,
                                                                 engine::GameObject* parent) {
    engine::GameObject* go = GetGameObjectFromPool(source, key);
    // Without a live parent the object is still handed out, but keeps its current parent and
    // placement.
    if (!go || !engine::IsLive(parent)) return go;
    go->SetParent(parent, false);
    go->transform().SetLocalPosition(glm::vec3(0));
    go->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    go->transform().SetLocalScale(glm::vec3(1));
    return go;
}

void GameObjectPoolManager::ReturnGameObjectPool(engine::GameObject* obj, const std::string& key) {
    if (!engine::IsLive(obj)) return;
    if (key.empty()) {
        engine::Log::Error("key == null");
        return;
    }
    EnsureKey(key);
    auto& queue = pools[key];
    // Returning twice must not queue twice, or two later callers would be given the same object.
    if (!IsQueued(queue, obj)) queue.emplace_back(obj);
    // Also clears out handles of destroyed objects. An object that was never handed out under this
    // key is accepted and pooled all the same.
    std::erase_if(useds[key], [obj](const Ref& r) { return r.Get() == obj || !r; });
    obj->SetActive(false);
}

void GameObjectPoolManager::ReturnAllObjes(const std::string& key) {
    if (key.empty()) {
        engine::Log::Error("key == null");
        return;
    }
    auto used = useds.find(key);
    // A key never used has nothing to return, and no records are made for it.
    if (used == useds.end()) return;
    auto& queue = pools[key];
    for (const Ref& r : used->second) {
        engine::GameObject* go = r.Get();
        // Skips destroyed objects and those already waiting, which keeps the queue free of
        // duplicates.
        if (!go || IsQueued(queue, go)) continue;
        queue.push_back(r);
        go->SetActive(false);
    }
    // Cleared only after the loop, which walks this same list.
    used->second.clear();
}

void GameObjectPoolManager::CleanAllObjs(const std::string& key) {
    if (key.empty()) {
        engine::Log::Error("key == null");
        return;
    }
    // Objects still in use stay in the scene, and returning one later starts the key afresh.
    pools.erase(key);
    useds.erase(key);
}
