#pragma once
// What the asset manager hands out: a shared asset (texture, audio clip,
// text, atlas, object template), or a scene object cloned from a template.
// Shared assets are immutable, so callers share them; a clone of a template
// is a new scene object that belongs to the caller.
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Handle.h"

class Asset {
public:
    Asset() = default;
    Asset(std::shared_ptr<void> shared, std::type_index type) : shared_(std::move(shared)), type_(type) {}
    static Asset Instance(engine::GameObject* go) {
        Asset a;
        a.instance_ = go;
        a.type_ = typeid(engine::GameObject);
        return a;
    }

    // The shared asset when it is a T, else null.
    template <class T>
    std::shared_ptr<T> As() const {
        return shared_ && type_ == std::type_index(typeid(T)) ? std::static_pointer_cast<T>(shared_) : nullptr;
    }
    // The cloned scene object; null when this is not a clone or it was destroyed.
    engine::GameObject* gameObject() const { return instance_.Get(); }
    bool IsInstance() const { return type_ == std::type_index(typeid(engine::GameObject)); }

    std::type_index type() const { return type_; }
    const std::shared_ptr<void>& shared() const { return shared_; }
    explicit operator bool() const { return shared_ != nullptr || instance_.Get() != nullptr; }

private:
    std::shared_ptr<void> shared_;
    engine::Handle<engine::GameObject> instance_;
    std::type_index type_ = typeid(void);
};
