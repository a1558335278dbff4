#pragma once
// Sets the playback speed of the first sprite animation on its object or
// below when the object starts (its first frame, after a template has set
// the fields): a factor (Scale), or so that one run
// through the frames lasts `time` seconds (FixedTime).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/SpriteAnimation.h"

class AnimatorSpeed : public engine::Component {
public:
    enum class SpeedType { Scale = 0, FixedTime = 1 };

    AnimatorSpeed() { WantHooks(0); }

    SpeedType speedType = SpeedType::Scale;
    float speed = 1;
    float time = 1;
    engine::Handle<toolkit::SpriteAnimation> animator;

    void Apply();

protected:
    void Start() override { Apply(); }
};
