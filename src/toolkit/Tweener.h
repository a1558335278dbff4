#pragma once
// Base of the tweens: a value moved from `from` to `to` over `duration`
// seconds after `delay`, eased by `method`, once, looping or back and forth.
// A tween runs while its component is enabled: playing enables it, and a
// tween played once disables itself when it reaches its end, then raises
// `onFinished`. Disabling pauses it; enabling continues (the delay counts
// again). Time is unscaled unless `ignoreTimeScale` is false.
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "toolkit/Notification.h"

namespace toolkit {

class Tweener : public engine::Component {
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse = -1, Forward = 1 };

    Tweener();

    Method method = Method::Linear;
    Style style = Style::Once;
    // Optional curve applied after the easing (0..1 to 0..1).
    std::function<float(float)> curve;
    float delay = 0;
    bool ignoreTimeScale = true;
    int tweenGroup = 0;
    // Raised when a Once tween reaches its end; `current()` is this tween then.
    Notification<> onFinished;

    float duration() const { return duration_; }
    void SetDuration(float seconds);
    float tweenFactor() const { return factor_; }
    Direction direction() const { return amountPerDelta_ < 0 ? Direction::Reverse : Direction::Forward; }
    bool isPlaying() const { return isActiveAndEnabled(); }

    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Plays in the other direction from where it is.
    void Toggle();
    // Back to the start of the current direction, showing the start value.
    void ResetToBeginning();
    // Jumps to the end of the current direction and finishes.
    void Finish();
    // Shows the value at `factor` (0..1) without changing the play state.
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // The tween whose onFinished is being raised.
    static Tweener* current();

    // Gets or adds a T on `go`, restarted from its beginning with `duration`;
    // a duration of 0 or less jumps to the end at once.
    template <class T>
    static T* Begin(engine::GameObject& go, float duration);

    static float Ease(Method m, float t);

protected:
    // Applies the value for an eased factor.
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    void Update() override;
    void OnDisable() override;

private:
    void BeginNow(float duration);

    float duration_ = 1.0f;
    float factor_ = 0;
    float amountPerDelta_ = 1.0f;
    bool started_ = false;
    double startTime_ = 0;
};

template <class T>
T* Tweener::Begin(engine::GameObject& go, float duration) {
    T* t = go.GetComponent<T>();
    if (!t) {
        t = go.AddComponent<T>();
        t->SetEnabled(false);
    }
    t->BeginNow(duration);
    return t;
}

}  // namespace toolkit
