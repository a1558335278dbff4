#pragma once
// A tween moving its object along a quadratic Bezier curve from `from`
// through the control point `center` to `to`, in world or local space. An
// anchored widget is moved with its anchors.
#include <glm/glm.hpp>

#include "engine/Handle.h"
#include "toolkit/Tweener.h"
#include "toolkit/Widget.h"

class TweenBezier : public toolkit::Tweener {
public:
    glm::vec3 from{0}, to{0}, center{0};
    bool worldSpace = false;

    glm::vec3 value() const;
    glm::vec3 position() const { return value(); }
    void SetValue(const glm::vec3& v);

    // From the current position to `pos` through `centerPos`; a duration of
    // 0 or less puts it at the end at once (and disabled).
    static TweenBezier* Begin(engine::GameObject& go, float duration, const glm::vec3& pos,
                              const glm::vec3& centerPos);
    static TweenBezier* Begin(engine::GameObject& go, float duration, const glm::vec3& pos,
                              const glm::vec3& centerPos, bool worldSpace);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    toolkit::Widget* Rect();
    bool rectLooked_ = false;
    engine::Handle<toolkit::Widget> mRect;
};
