#pragma once
// A scene object: name, active flag, layer, tag, transform, children and
// components. It owns its components and children; the world owns the roots.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine {

class World;

// A kind with a lookup slot of its own (see lookup_slot in Component.h).
template <class T>
concept LookupSlotKind = requires {
    { T::kLookupSlot } -> std::convertible_to<int>;
    typename T::LookupKind;
} && std::is_same_v<T, typename T::LookupKind>;
// That kind or one derived from it: only components holding the slot's bit can be one.
template <class T>
concept InLookupSlotKind = requires { typename T::LookupKind; } && LookupSlotKind<typename T::LookupKind> &&
                           std::is_base_of_v<typename T::LookupKind, T>;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }

    // Hierarchy. A null parent makes the object a scene root.
    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // Live (not destroyed) children in order.
    std::vector<GameObject*> children() const;
    // The same, walked in place for passes that only read: `fn` must not
    // add, remove or move children of this object.
    template <class Fn>
    void ForEachChild(Fn&& fn) const {
        for (auto& child : children_)
            if (!child->destroyed_) fn(child.get());
    }
    std::size_t childCount() const;
    GameObject* GetChild(std::size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Finds a descendant by a "/"-separated path of names ("a/b/c").
    // Inactive objects are found too.
    GameObject* Find(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        if constexpr (InLookupSlotKind<T>)
            static_cast<Component*>(raw)->lookupSlots_ = SlotBit<typename T::LookupKind>();
        // A kind may tell, from the type added, which of its hooks would do
        // nothing (a base whose hook only forwards to an empty virtual).
        if constexpr (requires { T::template UnusedHooks<T>(); })
            static_cast<Component*>(raw)->hooks_ &= ~T::template UnusedHooks<T>();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        if constexpr (LookupSlotKind<T>) {
            return static_cast<T*>(slots_[T::kLookupSlot]);
        } else {
            for (auto& c : components_)
                if (!c->destroyed_)
                    if (auto* t = As<T>(c.get())) return t;
            return nullptr;
        }
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = As<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* t = GetComponent<T>()) return t;
        // Only reads, so the children are walked in place, without a copy.
        for (auto& child : children_) {
            if (child->destroyed_ || (!includeInactive && !child->activeInHierarchy())) continue;
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    std::vector<Component*> components() const;

    // Survives scene loads (only meaningful for roots; a child follows its root).
    void DontDestroyOnLoad();
    bool persistent() const;

private:
    friend class World;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        // Only reads: components and children are walked in place, without copies.
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = As<T>(c.get())) out.push_back(t);
        for (auto& child : children_)
            if (!child->destroyed_) child->CollectInChildren<T>(out, includeInactive);
    }

    template <class Kind>
    static constexpr unsigned char SlotBit() {
        static_assert(Kind::kLookupSlot >= 0 && Kind::kLookupSlot < lookup_slot::kCount);
        return static_cast<unsigned char>(1u << Kind::kLookupSlot);
    }
    // The component as a T, or nullptr; kinds under a lookup slot are told
    // by the slot's bit before any cast.
    template <class T>
    static T* As(Component* c) {
        if constexpr (LookupSlotKind<T>) {
            return (c->lookupSlots_ & SlotBit<T>()) ? static_cast<T*>(c) : nullptr;
        } else if constexpr (InLookupSlotKind<T>) {
            return (c->lookupSlots_ & SlotBit<typename T::LookupKind>()) ? dynamic_cast<T*>(c) : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    // Points every slot of `c`'s kind that is empty at it.
    void FillSlots(Component& c);
    // After `c` was marked destroyed: its slots go to the next live one of the kind.
    void RefillSlots(const Component& c);
    void UpdateActiveInHierarchy(bool parentActive);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void MarkDestroyed();                   // self, components and children
    void MarkComponentDestroyed(Component& c);
    void FreeDestroyedComponents();
    std::unique_ptr<GameObject> TakeChild(GameObject* child);

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // The first live component of each lookup slot's kind, or nullptr.
    Component* slots_[lookup_slot::kCount] = {};
};

}  // namespace engine
