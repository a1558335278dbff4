#pragma once
// Base of input controllers: they work only while their pause owner runs.
#include "core/EnginePower.h"
#include "engine/Component.h"

class ControllerBase : public engine::Component {
public:
    EnginePower* Power() const { return Power_.Get(); }
    void SetPower(EnginePower* power) { Power_ = power; }
    // True without an owner, otherwise while the owner is not paused.
    bool CanUpdate() const {
        EnginePower* p = Power_.Get();
        return !p || !p->IsStop();
    }

private:
    EnginePowerRef Power_;
};
