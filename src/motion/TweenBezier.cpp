/*
 * Feeds the tween's factor through the Bezier formula and writes the resulting point to the
 * transform or the widget. Both Begin functions fill in the curve on the object's existing
 * TweenBezier, or on a new one, before the base class starts it.
 */
#include "motion/TweenBezier.h"

#include "engine/GameObject.h"
#include "motion/UtilsBezier.h"

glm::vec3 TweenBezier::value() const {
    return worldSpace ? transform().position() : transform().localPosition();
}

toolkit::Widget* TweenBezier::Rect() {
    // The flag also remembers a failed lookup, so objects without a widget are searched once and
    // not at every update.
    if (!rectLooked_) {
        rectLooked_ = true;
        mRect = gameObject().GetComponent<toolkit::Widget>();
    }
    return mRect.Get();
}

void TweenBezier::SetValue(const glm::vec3& v) {
    toolkit::Widget* rect = Rect();
    if (!rect || !rect->isAnchored() || worldSpace) {
        worldSpace ? transform().SetPosition(v) : transform().SetLocalPosition(v);
        return;
    }
    // MoveRect takes an offset, not a position: from (10, 20) to (13, 24) it gets (3, 4). The z of
    // v is not applied on this path.
    glm::vec3 d = v - transform().localPosition();
    rect->MoveRect({d.x, d.y});
}

void TweenBezier::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(UtilsBezier::CalculateCubicBezierPoint(factor, from, center, to));
}

TweenBezier* TweenBezier::Begin(engine::GameObject& go, float duration, const glm::vec3& pos,
                                const glm::vec3& centerPos) {
    auto* t = go.GetComponent<TweenBezier>();
    if (!t) {
        t = go.AddComponent<TweenBezier>();
        t->SetEnabled(false);
    }
    t->from = t->value();
    t->to = pos;
    t->center = centerPos;
    return Tweener::Begin<TweenBezier>(go, duration);
}

TweenBezier* TweenBezier::Begin(engine::GameObject& go, float duration, const glm::vec3& pos,
                                const glm::vec3& centerPos, bool worldSpace) {
    auto* t = go.GetComponent<TweenBezier>();
    if (!t) {
        t = go.AddComponent<TweenBezier>();
        t->SetEnabled(false);
    }
    // Set before the other Begin runs, because value() reads the start point in the space this
    // flag selects.
    t->worldSpace = worldSpace;
    return Begin(go, duration, pos, centerPos);
}
