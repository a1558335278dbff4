#pragma once
// Two operations for tweens and animations to call: switch this object on or off.
#include "engine/Component.h"
#include "engine/GameObject.h"

class CgWidgetGetMonoFunction : public engine::Component {
public:
    CgWidgetGetMonoFunction() { WantHooks(0); }
    void SetActiveTrue() { gameObject().SetActive(true); }
    void SetActiveFalse() { gameObject().SetActive(false); }
};
