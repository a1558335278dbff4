/*
 * Looks up the animation and writes its speed once per Apply call.
 */
#include "motion/AnimatorSpeed.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

void AnimatorSpeed::Apply() {
    toolkit::SpriteAnimation* a = gameObject().GetComponentInChildren<toolkit::SpriteAnimation>(true);
    animator = a;
    if (!a) {
        engine::Log::Error("没有找到animator");
        return;
    }
    if (speedType == SpeedType::Scale) {
        a->speed = speed;
        return;
    }
    float length = a->length();
    if (length <= 0) length = 1;
    // A 2 second run with time 0.5 gives speed 4; a time of 0 or less gives 1.
    a->speed = time > 0 ? length / time : 1;
}
