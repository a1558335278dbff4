#pragma once
// Base of game-world components that honour the application pause. For now
// it holds only the pause test; pointer and drag wiring join it later.
#include "core/EnginePower.h"
#include "engine/Component.h"

class GameElement : public engine::Component {
public:
    // The stored owner, else the application root (DefaultPower); nullptr
    // when neither exists.
    EnginePower* PowerOwner() const;
    void SetPowerOwner(EnginePower* power) { power_ = power; }

    // The owner's IsStop() when there is an owner, else the element's own flag.
    bool _isStop() const;
    bool BaseIsStop() const { return _isStop(); }

    // The owner of every element without one of its own: the application
    // root, which registers itself here when it starts (GameEntry). Held
    // weakly: it reads nullptr once the root is destroyed.
    static EnginePower* DefaultPower();
    static void SetDefaultPower(EnginePower* power);

protected:
    // Clears the own stop flag. Subclasses that override it call this first.
    void OnDisable() override { isStopSelf = false; }

    // The stop flag used while no owner exists.
    bool isStopSelf = false;

private:
    EnginePowerRef power_;
};
