#pragma once
// Scene objects recycled by key instead of destroyed: handed out from the
// key's queue of idle objects (oldest first), or cloned from a source when
// the queue is empty; returned objects are deactivated and queued again.
#include <deque>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/SingerObject.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class GameObjectPoolManager : public SingerObject<GameObjectPoolManager> {
public:
    using Ref = engine::Handle<engine::GameObject>;

    std::map<std::string, std::deque<Ref>> pools;
    std::map<std::string, std::vector<Ref>> useds;

    // An active object for `key`: a queued one when there is one, else a
    // clone of `source`. An empty key logs "key == null" and gives a plain,
    // unpooled clone.
    engine::GameObject* GetGameObjectFromPool(engine::GameObject* source, const std::string& key);
    // The same, placed as a child of `parent` at zero position, no rotation, scale one.
    engine::GameObject* GetGameObjectFromPool(engine::GameObject* source, const std::string& key,
                                              engine::GameObject* parent);
    // Deactivates `obj` and queues it (once).
    void ReturnGameObjectPool(engine::GameObject* obj, const std::string& key);
    // Queues every object of the key still handed out.
    void ReturnAllObjes(const std::string& key);
    // Forgets the key's objects without destroying them.
    void CleanAllObjs(const std::string& key);

    // The same for a component type: the key is the type's name, the
    // objects handled are the components' scene objects.
    template <class T>
    T* GetFromPool(T* sources) {
        engine::GameObject* go = GetGameObjectFromPool(sources ? &sources->gameObject() : nullptr, TypeKey<T>());
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    void ReturnPool(T* obj) {
        if (engine::IsLive(obj)) ReturnGameObjectPool(&obj->gameObject(), TypeKey<T>());
    }
    template <class T>
    void ReturnAllObjes() {
        ReturnAllObjes(TypeKey<T>());
    }
    template <class T>
    void CleanAllObjs() {
        CleanAllObjs(TypeKey<T>());
    }

    template <class T>
    static std::string TypeKey() {
        return typeid(T).name();
    }

private:
    void EnsureKey(const std::string& key);
    static bool IsQueued(const std::deque<Ref>& queue, const engine::GameObject* obj);
};
