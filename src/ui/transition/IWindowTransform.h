#pragma once
// Base of the window transitions, a component on the root of the
// transition's own template: cover the screen (first part), let the caller
// swap what is underneath (middle action), uncover (end part).
#include "engine/Component.h"
#include "util/Callback.h"

class IWindowTransform : public engine::Component {
public:
    IWindowTransform() { WantHooks(0); }

    virtual void PlayAuto(Callback<> /*OnMiddleEvent*/, Callback<> /*OnEndEvent*/) {}
    // The base switches the transition's object on.
    virtual void PlayFirstPart(Callback<> /*OnMiddleEvent*/) { gameObject().SetActive(true); }
    virtual void PlayEndPart(Callback<> /*OnEndEvent*/) {}
};
