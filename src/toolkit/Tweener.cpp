/*
 * Moves a factor between 0 and 1 on each Update, eases it in Sample and gives the result to the
 * subclass's OnUpdate. The sign of amountPerDelta_ is the direction and its size the speed per
 * second. While started_ is false the clock has not begun; Play or the next Update sets startTime_
 * with the delay. A Once tween disables itself before raising onFinished, so a handler can play it
 * again.
 */
#include "toolkit/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "toolkit/TemplateBinders.h"

namespace toolkit {
namespace {
Tweener* g_current = nullptr;  // set only while onFinished is raised

// Four parabolas: the value climbs from 0 to about 1, dips to 0.75, 0.9375 and 0.984375 in turn,
// and ends at 1.
float BounceLogic(float v) {
    if (v < 0.363636f) return 7.5685f * v * v;
    if (v < 0.727272f) {
        v -= 0.545454f;
        return 7.5625f * v * v + 0.75f;
    }
    if (v < 0.90909f) {
        v -= 0.818181f;
        return 7.5625f * v * v + 0.9375f;
    }
    v -= 0.9545454f;
    return 7.5625f * v * v + 0.984375f;
}
}  // namespace

Tweener::Tweener() { WantHooks(kUpdate); }

Tweener* Tweener::current() { return g_current; }

// Expects t in 0..1. At 0.5, EaseIn gives about 0.29 and EaseOut about 0.71.
float Tweener::Ease(Method m, float t) {
    constexpr float pi = 3.14159265f;
    switch (m) {
        case Method::Linear: return t;
        case Method::EaseIn: return 1.0f - std::sin(0.5f * pi * (1.0f - t));
        case Method::EaseOut: return std::sin(0.5f * pi * t);
        case Method::EaseInOut: return t - std::sin(t * 2 * pi) / (2 * pi);
        case Method::BounceIn: return BounceLogic(t);
        case Method::BounceOut: return 1.0f - BounceLogic(1.0f - t);
    }
    return t;
}

void Tweener::SetDuration(float seconds) {
    duration_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    // 2 seconds give 0.5 per second. A zero duration still needs a nonzero speed, since its sign
    // holds the direction.
    float a = duration_ > 0 ? 1.0f / duration_ : 1000.0f;
    amountPerDelta_ = amountPerDelta_ < 0 ? -a : a;
}

void Tweener::Sample(float factor, bool isFinished) {
    float t = std::clamp(factor, 0.0f, 1.0f);
    float v = Ease(method, t);
    if (curve) v = curve(v);
    OnUpdate(v, isFinished);
}

void Tweener::Play(bool forward) {
    SetDuration(duration_);
    amountPerDelta_ = std::abs(amountPerDelta_) * (forward ? 1.0f : -1.0f);
    SetEnabled(true);
    // Enabled on an inactive object: the clock waits for the first Update.
    if (!isActiveAndEnabled()) return;
    // Start the clock now and show the current value; time advances from the next Update.
    if (!started_) {
        started_ = true;
        startTime_ = (ignoreTimeScale ? engine::Time::unscaledTime() : engine::Time::time()) + delay;
    }
    Sample(factor_, false);
}

void Tweener::Toggle() {
    // At 0 there is nothing to run back through, so it goes forward.
    if (factor_ > 0)
        amountPerDelta_ = -amountPerDelta_;
    else
        amountPerDelta_ = std::abs(amountPerDelta_);
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    started_ = false;
    factor_ = amountPerDelta_ < 0 ? 1.0f : 0.0f;
    Sample(factor_, false);
}

void Tweener::Finish() {
    factor_ = amountPerDelta_ < 0 ? 0.0f : 1.0f;
    Sample(factor_, true);
    SetEnabled(false);
    // Saved and restored because a handler may finish another tween, which sets g_current itself.
    Tweener* previous = g_current;
    g_current = this;
    onFinished.Invoke();
    g_current = previous;
}

void Tweener::BeginNow(float duration) {
    started_ = false;
    SetDuration(duration);
    factor_ = 0;
    amountPerDelta_ = std::abs(amountPerDelta_);
    style = Style::Once;
    // Applies the end value at once, so the caller must have set the target already. onFinished is
    // not raised on this path.
    if (duration <= 0) {
        Sample(1.0f, true);
        SetEnabled(false);
        return;
    }
    SetEnabled(true);
}

void Tweener::OnDisable() { started_ = false; }

void Tweener::Update() {
    const double now = ignoreTimeScale ? engine::Time::unscaledTime() : engine::Time::time();
    float delta = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (!started_) {
        delta = 0;
        started_ = true;
        startTime_ = now + delay;
    }
    // With the delay ending at 10.00, a frame at 10.01 with a delta of 0.016 advances by only
    // 0.01.
    if (now < startTime_) return;
    // The first frame after the delay moves by the part of the frame past it.
    delta = std::min(delta, static_cast<float>(now - startTime_));
    factor_ += duration_ == 0 ? 1.0f : amountPerDelta_ * delta;
    if (style == Style::Loop) {
        // 1.25 wraps to 0.25, and -0.25 to 0.75.
        if (factor_ > 1.0f) factor_ -= std::floor(factor_);
        if (factor_ < 0.0f) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1.0f) {
            // Reflects the overshoot: 1.25 becomes 0.75 and the direction turns.
            factor_ = 1.0f - (factor_ - std::floor(factor_));
            amountPerDelta_ = -amountPerDelta_;
        } else if (factor_ < 0.0f) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            amountPerDelta_ = -amountPerDelta_;
        }
    }
    // The comparison is strict: landing exactly on 1 is sampled as unfinished, and the next
    // advance ends it.
    if (style == Style::Once && (duration_ == 0 || factor_ > 1.0f || factor_ < 0.0f)) {
        factor_ = std::clamp(factor_, 0.0f, 1.0f);
        Sample(factor_, true);
        SetEnabled(false);
        Tweener* previous = g_current;
        g_current = this;
        onFinished.Invoke();
        g_current = previous;
        return;
    }
    Sample(factor_, false);
}

void BindTweenerFields(Tweener& t, TemplateFields& f) {
    f.Read("method", t.method,
           {{"Linear", Tweener::Method::Linear}, {"EaseIn", Tweener::Method::EaseIn},
            {"EaseOut", Tweener::Method::EaseOut}, {"EaseInOut", Tweener::Method::EaseInOut},
            {"BounceIn", Tweener::Method::BounceIn}, {"BounceOut", Tweener::Method::BounceOut}});
    f.Read("style", t.style,
           {{"Once", Tweener::Style::Once}, {"Loop", Tweener::Style::Loop}, {"PingPong", Tweener::Style::PingPong}});
    float d = t.duration();
    // Set through SetDuration so that the speed follows the new duration.
    if (f.Read("duration", d)) t.SetDuration(d);
    f.Read("delay", t.delay);
    f.Read("ignoreTimeScale", t.ignoreTimeScale);
    f.Read("tweenGroup", t.tweenGroup);
}

}  // namespace toolkit
