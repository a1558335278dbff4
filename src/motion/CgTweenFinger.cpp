/*
 * Drives a TweenPosition in counted runs and shows the finger while they last. Each play operation
 * zeroes the run counter; Run starts the tween, and its finish event leads to Completed, which
 * either runs again or ends the round. FixedUpdate only times the wait between rounds, while
 * isPlay is set.
 */
#include "motion/CgTweenFinger.h"

#include "core/GameConfig.h"
#include "engine/GameObject.h"

CgTweenFinger::CgTweenFinger() { WantHooks(kFixedUpdate); }

void CgTweenFinger::Awake() {
    if (finger) finger->SetActive(false);
}

void CgTweenFinger::PlayOnce() {
    curPlayTimes = 0;
    Run(Rule::Once);
}

void CgTweenFinger::PlayNow() {
    curPlayTimes = 0;
    Run(Rule::Now);
}

void CgTweenFinger::Play() {
    curPlayTimes = 0;
    // Nothing moves yet: this only arms the wait. With a replayTime of 0 or less, the next fixed
    // step ends it.
    curSecond = 0;
    isPlay = true;
}

void CgTweenFinger::Stop() {
    isPlay = false;
    if (tp) tp->SetEnabled(false);
    if (finger) finger->SetActive(false);
}

void CgTweenFinger::Run(Rule rule) {
    if (!isLocal) return;
    isPlay = false;
    if (!tp) {
        tp = gameObject().GetComponent<toolkit::TweenPosition>();
        if (!tp) {
            tp = gameObject().AddComponent<toolkit::TweenPosition>();
            // Kept off until its end points and duration are set below.
            tp->SetEnabled(false);
        }
        // Only the operation that first makes the tween attaches its rule.
        rule_ = rule;
        engine::Handle<CgTweenFinger> self(this);
        tp->onFinished.Add([self] {
            if (self) self->Completed();
        });
    }
    tp->from = from;
    tp->to = to;
    tp->SetDuration(duration);
    tp->SetEnabled(true);
    tp->ResetToBeginning();
    tp->PlayForward();
    if (finger) finger->SetActive(true);
}

void CgTweenFinger::Completed() {
    // Counts the run that just ended: with playOnceTimes 3, the first two finishes start another
    // run and the third ends the round.
    if (++curPlayTimes < playOnceTimes) {
        Run(rule_);
        return;
    }
    curPlayTimes = 0;
    OnFinish(this);
    // Hidden after OnFinish, so the finger is still shown while that callback runs.
    if (finger) finger->SetActive(false);
    if (rule_ == Rule::Now) {
        curSecond = 0;
        isPlay = true;
    }
}

void CgTweenFinger::FixedUpdate() {
    if (!isPlay) return;
    curSecond += GameConfig::FixedDetalTime();
    if (curSecond >= replayTime) {
        curPlayTimes = 0;
        Run(Rule::Now);
    }
}
