/*
 * Counts down after each Reset and switches the object off at zero.
 */
#include "assets/pools/EffectLife.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "toolkit/SpriteAnimation.h"

EffectLife::EffectLife() { WantHooks(kUpdate); }

void EffectLife::Reset() {
    curLife = life;
    // Inactive children are searched too.
    if (!spAni) spAni = gameObject().GetComponentInChildren<toolkit::SpriteAnimation>(true);
    if (toolkit::SpriteAnimation* animation = spAni.Get()) {
        animation->ResetToBeginning();
        animation->Play();
    }
}

void EffectLife::Update() {
    // A stopped effect keeps its remaining time; Reset does not lift the stop.
    if (isStop) return;
    // Tested before subtracting, so the object goes off one update after the time runs out.
    if (curLife <= 0) {
        gameObject().SetActive(false);
        OnEnd();
        return;
    }
    curLife -= engine::Time::deltaTime();
}
