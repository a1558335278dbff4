#pragma once
// A general pool of scene objects by group name (no game uses it).
#include <deque>
#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"

class PoolGameObject {
public:
    // The name of the empty object made when there is nothing to clone.
    static constexpr const char* Null = "nullByFromPool";

    static PoolGameObject& inst();

    std::map<std::string, std::deque<engine::Handle<engine::GameObject>>> ht;

    // A live queued object of the group, activated; else a new one: a clone
    // of `gameObject`, else (with `isResouce`) of the resources template
    // named `cla`, else an empty object named Null.
    engine::GameObject* getObject(const std::string& cla, engine::GameObject* gameObject, bool isResouce);
    // The same from `source`; the result also gets a T when it lacks one.
    template <class T>
    engine::GameObject* getObject(const std::string& cla, engine::GameObject* source, T* com) {
        (void)com;
        if (!engine::IsLive(source) && !ht.contains(cla)) engine::Log::Error("source is null~~");
        engine::GameObject* go = getObject(cla, source, false);
        if (go) go->GetOrAddComponent<T>();
        return go;
    }
    template <class T>
    engine::GameObject* getObjectFromMono(const std::string& cla, T* com) {
        return getObject(cla, engine::IsLive(com) ? &com->gameObject() : nullptr, false);
    }

    // Deactivates and queues `obj`; with `isClearComponent` every component
    // but the drawn widgets is destroyed first.
    void returnPool(engine::GameObject* obj, const std::string& cla, bool isClearComponent = false);
    void returnPool(engine::Component* com, const std::string& cla);
    // Destroys the group's queued objects and forgets the group.
    void CleanGroup(const std::string& cla);

private:
    engine::GameObject* NewObject(const std::string& cla, engine::GameObject* gameObject, bool isResouce);
};
