#pragma once
// Scene-object operations. Every operation does nothing, or answers nothing
// (nullptr, false, -1, an empty list or text), for a missing or destroyed
// object.
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "util/MyUtils.h"

class UtilsGameObject {
public:
    static void SetActive(engine::GameObject* go, bool flag);
    static void SetActive(engine::Component* obj, bool flag);
    // The object's own active flag.
    static bool IsActive(const engine::GameObject* go);
    static bool IsActive(const engine::Component* com);

    // Makes `obj` a child of `par` keeping its world placement; with
    // `sameLayer` it first takes `par`'s layer; with `Lock` it then resets
    // local position, rotation and scale.
    static void SetParent(engine::GameObject* obj, engine::GameObject* par, bool Lock = true, bool sameLayer = false);
    // The same, keeping `obj`'s local position, rotation and scale values.
    static void SetParentAndTransformNoChange(engine::GameObject* obj, engine::GameObject* par, bool sameLayer = false);
    // Copies `target`'s local position, rotation and scale (and first its parent).
    static void SameTransform(engine::GameObject* obj, engine::GameObject* target, bool isSameParent = false);
    // Puts `new_obj` where `old_obj` was (parent, layer, local placement),
    // destroys `old_obj` and clears the reference.
    static void ReplaceOnlyBase(engine::GameObject* new_obj, engine::GameObject*& old_obj);

    // The descendant at the "/"-separated path `_name` below `go`.
    static engine::GameObject* GetChildByName(std::string_view _name, engine::GameObject* go, bool IsShowError = true);
    static engine::GameObject* GetChild(std::string_view _name, engine::GameObject* go, bool IsShowError = true) {
        return GetChildByName(_name, go, IsShowError);
    }
    template <class T>
    static T* GetChild(std::string_view _name, engine::GameObject* go, bool IsShowError = true) {
        engine::GameObject* child = GetChildByName(_name, go, IsShowError);
        return child ? child->GetComponent<T>() : nullptr;
    }
    // Every descendant in depth-first order, without `go`; inactive ones
    // (and those below them) only when `includeHide`.
    static std::vector<engine::GameObject*> GetChildren(engine::GameObject* go, bool includeHide = false);
    static std::vector<engine::Transform*> GetChildrenTransform(engine::GameObject* go, bool includeHide = false);
    // Destroys every descendant, inactive ones included.
    static void CleanChildren(engine::GameObject* go);

    static engine::GameObject* GetParent(engine::GameObject* go);
    // The topmost ancestor; the object itself when it has no parent.
    static engine::GameObject* GetRootParent(engine::GameObject* go);
    // The T of the parent of the descendant `_name` (of `go` itself for an empty name).
    template <class T>
    static T* GetParent(std::string_view _name, engine::GameObject* go) {
        engine::GameObject* from = _name.empty() ? Live(go) : GetChildByName(_name, go, false);
        engine::GameObject* parent = GetParent(from);
        return parent ? parent->GetComponent<T>() : nullptr;
    }

    // "root/child/object".
    static std::string GetScenePath(const engine::GameObject* go);
    // GetScenePath followed by "/" and `startName`; no trailing "/" for an empty one.
    static std::string GetObjectPath(const engine::GameObject* go, std::string_view startName);

    template <class T>
    static T* GetComponent(engine::GameObject* go) {
        return Live(go) ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* GetComponent(engine::Component* com) {
        return engine::IsLive(com) ? GetComponent<T>(&com->gameObject()) : nullptr;
    }
    // The T on `go`, else the first T among its active descendants.
    template <class T>
    static T* GetComponetFromSelfOrChirlen(engine::GameObject* go) {
        return Live(go) ? go->GetComponentInChildren<T>() : nullptr;
    }
    template <class T>
    static T* MayComponent(engine::GameObject* parent) {
        return MyUtils::MayCompenont<T>(parent);
    }

    // Distance of the world (or local) positions; -1 for a missing object.
    static float GetDistance(const engine::GameObject* go1, const engine::GameObject* go2, bool isWorld = true);
    static void SetPosition(engine::GameObject* go, const glm::vec3& pos, bool isLocal = true);
    static void SetLayer(engine::GameObject* go, int lay, bool inclubeChildren = false);
    static void SetLayer(engine::Component* com, int lay);
    static void SetTag(engine::GameObject* go, const std::string& _tag);
    static void SetTag(engine::Component* com, const std::string& _tag);

private:
    static engine::GameObject* Live(engine::GameObject* go) { return engine::IsLive(go) ? go : nullptr; }
};
