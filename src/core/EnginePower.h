#pragma once
// The pause interface of the application root, consulted by the state
// machine, controllers, game elements and count-downs.
#include "engine/Handle.h"

class EnginePower {
public:
    virtual ~EnginePower() = default;
    // True while the application is paused.
    virtual bool IsStop() const = 0;
    // True while game-level input must be ignored.
    virtual bool IsCannotControl() const = 0;
};

// A weak reference to an EnginePower: when the power is also a scene object
// or component (the root is), it reads as nullptr once that is destroyed.
class EnginePowerRef {
public:
    EnginePowerRef() = default;
    EnginePowerRef(EnginePower* power)  // NOLINT: implicit from a pointer, like a handle
        : power_(power), object_(dynamic_cast<engine::Object*>(power)), tracked_(object_.Get() != nullptr) {}

    EnginePower* Get() const {
        if (tracked_ && !object_) return nullptr;
        return power_;
    }
    EnginePower* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    EnginePower* power_ = nullptr;
    engine::Handle<engine::Object> object_;
    bool tracked_ = false;
};
