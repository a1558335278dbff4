#pragma once
// One star of a rating: the filled star over the empty one, and a scale
// tween that pops it when it fills.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/Tweens.h"

class CgStarReviewItem : public engine::Component {
public:
    enum class UnShowType { showUnActive = 0, unShowUnActive = 1 };

    CgStarReviewItem() { WantHooks(0); }

    engine::Handle<engine::GameObject> active;    // the filled star
    engine::Handle<engine::GameObject> unActive;  // the empty star
    engine::Handle<toolkit::TweenScale> ts;
    UnShowType unShowType = UnShowType::showUnActive;

    // Stops and rewinds the tween (scale back to 1), then shows the filled
    // star (true) or hides it and shows or hides the empty one (false).
    void Active(bool flag);
    // Restarts the scale tween from its start.
    void PlayTween();
};
