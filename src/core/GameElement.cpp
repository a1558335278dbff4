#include "core/GameElement.h"

namespace {
// The application root, as registered; the one shared owner.
EnginePowerRef& RootPower() {
    static EnginePowerRef root;
    return root;
}
}  // namespace

EnginePower* GameElement::DefaultPower() { return RootPower().Get(); }

void GameElement::SetDefaultPower(EnginePower* power) { RootPower() = power; }

EnginePower* GameElement::PowerOwner() const {
    if (EnginePower* p = power_.Get()) return p;
    return DefaultPower();
}

bool GameElement::_isStop() const {
    EnginePower* owner = PowerOwner();
    return owner ? owner->IsStop() : isStopSelf;
}
