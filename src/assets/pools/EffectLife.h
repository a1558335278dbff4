#pragma once
// A short visual effect that switches its own object off after `life`
// seconds; enabling the object again replays it from the start.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "util/Callback.h"

namespace toolkit {
class SpriteAnimation;
}

class EffectLife : public engine::Component {
public:
    EffectLife();

    Callback<> OnEnd;
    float life = 0;     // seconds; set in the object template
    float curLife = 0;  // seconds left
    bool isStop = false;

    void Reset();
    void Stop() { isStop = true; }
    void Continue() { isStop = false; }

protected:
    void OnEnable() override { Reset(); }
    void Update() override;

private:
    // The first sprite animation in the object's tree, found on first need.
    engine::Handle<toolkit::SpriteAnimation> spAni;
};
