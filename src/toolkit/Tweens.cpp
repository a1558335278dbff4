/*
 * Tweens for single properties of a game object: each OnUpdate blends `from` and `to` by the eased
 * factor and writes the result through SetValue. The Begin functions find or add the component,
 * take the current value as `from`, store the target and then call Tweener::Begin. That call comes
 * last because a duration of 0 or less applies the end value immediately.
 */
#include "toolkit/Tweens.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "toolkit/Panel.h"
#include "toolkit/TemplateBinders.h"
#include "toolkit/Widget.h"

namespace toolkit {
namespace {
// `f` is not clamped here, so a curve that returns more than 1 carries the value past `b`.
template <class T>
T Lerp(const T& a, const T& b, float f) {
    return a + (b - a) * f;
}

// The widget or panel an alpha tween acts on: whichever comes first.
engine::Component* AlphaTarget(const engine::GameObject& go) {
    // Component order decides when an object has both; null means it has neither.
    for (engine::Component* c : go.components())
        if (dynamic_cast<Widget*>(c) || dynamic_cast<Panel*>(c)) return c;
    return nullptr;
}
}  // namespace

// --- position ---
glm::vec3 TweenPosition::value() const {
    return worldSpace ? transform().position() : transform().localPosition();
}
void TweenPosition::SetValue(const glm::vec3& v) {
    auto* w = gameObject().GetComponent<Widget>();
    // An anchored widget is moved by an offset: from local x 10 to a target of 25 it shifts by 15.
    // The offset is taken from the current position at every step, and the z of `v` is not
    // applied.
    if (!worldSpace && w && w->isAnchored()) {
        glm::vec3 d = v - transform().localPosition();
        w->MoveRect({d.x, d.y});
        return;
    }
    worldSpace ? transform().SetPosition(v) : transform().SetLocalPosition(v);
}
void TweenPosition::OnUpdate(float f, bool) { SetValue(Lerp(from, to, f)); }
TweenPosition* TweenPosition::Begin(engine::GameObject& go, float duration, const glm::vec3& pos, bool world) {
    auto* t = go.GetComponent<TweenPosition>();
    if (!t) {
        t = go.AddComponent<TweenPosition>();
        // Kept disabled until the restart below, so it can't run before `from` and `to` are set.
        t->SetEnabled(false);
    }
    // Must precede value(), which reads worldSpace to choose between world and local position.
    t->worldSpace = world;
    t->from = t->value();
    t->to = pos;
    return Tweener::Begin<TweenPosition>(go, duration);
}

// --- scale ---
glm::vec3 TweenScale::value() const { return transform().localScale(); }
void TweenScale::SetValue(const glm::vec3& v) { transform().SetLocalScale(v); }
void TweenScale::OnUpdate(float f, bool) { SetValue(Lerp(from, to, f)); }
TweenScale* TweenScale::Begin(engine::GameObject& go, float duration, const glm::vec3& scale) {
    auto* t = go.GetComponent<TweenScale>();
    if (!t) {
        t = go.AddComponent<TweenScale>();
        t->SetEnabled(false);
    }
    // Starting from the present scale lets a new call replace a running tween without a jump.
    t->from = t->value();
    t->to = scale;
    return Tweener::Begin<TweenScale>(go, duration);
}

// --- rotation ---
glm::vec3 TweenRotation::value() const { return transform().localEulerAngles(); }
void TweenRotation::SetValue(const glm::vec3& d) { transform().SetLocalEulerAngles(d); }
void TweenRotation::OnUpdate(float f, bool) {
    // Slerp takes the shorter arc: from 350 to 10 degrees about one axis it turns 20 degrees,
    // while blending the angles sweeps back through 340. A full turn from 0 to 360 therefore needs
    // the angle blend, as both ends are the same orientation.
    if (quaternionLerp) {
        glm::quat a(glm::radians(from)), b(glm::radians(to));
        transform().SetLocalRotation(glm::slerp(a, b, f));
    } else {
        SetValue(Lerp(from, to, f));
    }
}
TweenRotation* TweenRotation::Begin(engine::GameObject& go, float duration, const glm::vec3& degrees) {
    auto* t = go.GetComponent<TweenRotation>();
    if (!t) {
        t = go.AddComponent<TweenRotation>();
        t->SetEnabled(false);
    }
    t->from = t->value();
    t->to = degrees;
    return Tweener::Begin<TweenRotation>(go, duration);
}

// --- alpha ---
float TweenAlpha::value() const {
    engine::Component* c = AlphaTarget(gameObject());
    if (auto* w = dynamic_cast<Widget*>(c)) return w->alpha();
    if (auto* p = dynamic_cast<Panel*>(c)) return p->alpha();
    // With neither a widget nor a panel the object counts as opaque, and SetValue does nothing.
    return 1.0f;
}
void TweenAlpha::SetValue(float a) {
    engine::Component* c = AlphaTarget(gameObject());
    if (auto* w = dynamic_cast<Widget*>(c)) w->SetAlpha(a);
    if (auto* p = dynamic_cast<Panel*>(c)) p->SetAlpha(a);
}
void TweenAlpha::OnUpdate(float f, bool) { SetValue(Lerp(from, to, f)); }
TweenAlpha* TweenAlpha::Begin(engine::GameObject& go, float duration, float alpha) {
    auto* t = go.GetComponent<TweenAlpha>();
    if (!t) {
        t = go.AddComponent<TweenAlpha>();
        t->SetEnabled(false);
    }
    // A fade reversed at alpha 0.4 continues from 0.4, but still takes the whole duration.
    t->from = t->value();
    t->to = alpha;
    return Tweener::Begin<TweenAlpha>(go, duration);
}

// --- colour ---
Color TweenColor::value() const {
    auto* w = gameObject().GetComponent<Widget>();
    // Only a widget has a colour here; without one the tween reads white and its writes are
    // dropped.
    return w ? w->color() : colors::white;
}
void TweenColor::SetValue(const Color& c) {
    if (auto* w = gameObject().GetComponent<Widget>()) w->SetColor(c);
}
void TweenColor::OnUpdate(float f, bool) { SetValue(Lerp(from, to, f)); }
TweenColor* TweenColor::Begin(engine::GameObject& go, float duration, const Color& color) {
    auto* t = go.GetComponent<TweenColor>();
    if (!t) {
        t = go.AddComponent<TweenColor>();
        t->SetEnabled(false);
    }
    t->from = t->value();
    t->to = color;
    return Tweener::Begin<TweenColor>(go, duration);
}

// --- width and height ---
int TweenWidth::value() const {
    auto* w = gameObject().GetComponent<Widget>();
    return w ? w->width() : 0;
}
void TweenWidth::SetValue(int v) {
    if (auto* w = gameObject().GetComponent<Widget>()) w->SetWidth(v);
}
void TweenWidth::OnUpdate(float f, bool) {
    // Rounded, not truncated: 10 to 15 at 0.5 is 12.5 and gives 13. Truncation could also stop a
    // pixel short when the float falls just below the target.
    SetValue(static_cast<int>(std::lround(Lerp(static_cast<float>(from), static_cast<float>(to), f))));
}
TweenWidth* TweenWidth::Begin(engine::GameObject& go, float duration, int width) {
    auto* t = go.GetComponent<TweenWidth>();
    if (!t) {
        t = go.AddComponent<TweenWidth>();
        t->SetEnabled(false);
    }
    t->from = t->value();
    t->to = width;
    return Tweener::Begin<TweenWidth>(go, duration);
}

int TweenHeight::value() const {
    auto* w = gameObject().GetComponent<Widget>();
    // Without a widget the tween starts from 0 and its steps have no effect.
    return w ? w->height() : 0;
}
void TweenHeight::SetValue(int v) {
    if (auto* w = gameObject().GetComponent<Widget>()) w->SetHeight(v);
}
void TweenHeight::OnUpdate(float f, bool) {
    SetValue(static_cast<int>(std::lround(Lerp(static_cast<float>(from), static_cast<float>(to), f))));
}
TweenHeight* TweenHeight::Begin(engine::GameObject& go, float duration, int height) {
    auto* t = go.GetComponent<TweenHeight>();
    if (!t) {
        t = go.AddComponent<TweenHeight>();
        t->SetEnabled(false);
    }
    t->from = t->value();
    // Whole pixels, like the width; the fraction exists only inside OnUpdate, so rounding errors
    // do not add up between frames.
    t->to = height;
    return Tweener::Begin<TweenHeight>(go, duration);
}

void TweenPosition::BindTemplateFields(TweenPosition& t, TemplateFields& f) {
    BindTweenFromTo(t, f);
    // Read again at each step, so it decides whether `from` and `to` are taken as world or local
    // positions.
    f.Read("worldSpace", t.worldSpace);
}

void TweenRotation::BindTemplateFields(TweenRotation& t, TemplateFields& f) {
    BindTweenFromTo(t, f);
    // OnUpdate checks this each time and builds both quaternions from the degrees in `from` and
    // `to`, so the stored angles are the same for either mode.
    f.Read("quaternionLerp", t.quaternionLerp);
}

}  // namespace toolkit
