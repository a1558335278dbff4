#pragma once
// Moves a pointing finger from `from` to `to` (local positions) with the
// position tween on this object, `playOnceTimes` runs in a row, optionally
// again after `replayTime` seconds. Only the local mode exists: with
// `isLocal` false the play operations do nothing.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/Tweens.h"
#include "util/Callback.h"

class CgTweenFinger : public engine::Component {
public:
    CgTweenFinger();

    glm::vec3 from{0}, to{0};
    float duration = 1;
    bool isLocal = true;
    float replayTime = -1;
    int playOnceTimes = 1;
    Callback<CgTweenFinger*> OnFinish;
    int curPlayTimes = 0;
    engine::Handle<toolkit::TweenPosition> tp;
    engine::Handle<engine::GameObject> finger;
    bool isPlay = false;  // waiting to replay
    float curSecond = 0;

    // playOnceTimes runs, then OnFinish and the finger hidden.
    void PlayOnce();
    // The same, then waits replayTime and plays again.
    void PlayNow();
    // Waits replayTime, then PlayNow.
    void Play();
    void Stop();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    enum class Rule { Once, Now };
    void Run(Rule rule);
    void Completed();

    Rule rule_ = Rule::Once;  // the rule of the operation that made the tween
};
