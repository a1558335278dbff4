#pragma once
// Scrolls the content under a clipping panel (on the same object): drags
// move it (directly on the scroll view's own collider, or forwarded from
// items by DragScrollView), it keeps moving with momentum after release,
// springs back inside the clip rectangle when dragged past an end, and the
// wheel scrolls in steps of `scrollWheelStep`. The content is every widget
// below the object; the object moves and the panel's clip offset moves the
// other way, so the window stays in place.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "toolkit/Notification.h"
#include "toolkit/UIEventHandler.h"
#include "toolkit/Widget.h"

namespace toolkit {

class TemplateFields;
class Panel;

class ScrollView : public engine::Component, public UIEventHandler {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(ScrollView& scrollView, TemplateFields& fields);

    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    ScrollView();

    Movement movement = Movement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 35;
    float scrollWheelStep = 80;  // design units per wheel step
    // Where content smaller than the view sits, and where ResetPosition puts it.
    Pivot contentPivot = Pivot::TopLeft;
    Notification<> onDragStarted, onDragFinished, onStoppedMoving;
    // After every move of the content (drag, momentum, spring, wheel, reset).
    Notification<> onMoved;

    Panel* panel() const;
    // Content bounds (xMin, yMin, xMax, yMax) in this object's space.
    glm::vec4 bounds();
    void InvalidateBounds() { boundsValid_ = false; }
    bool shouldMoveHorizontally();
    bool shouldMoveVertically();
    bool isDragging() const { return dragging_; }
    bool isMoving() const { return pressed_ || springing_ || momentum_ != glm::vec2(0); }

    // Moves the content by a delta of this object's space.
    void MoveRelative(glm::vec2 delta);
    // Brings the content inside the clip rectangle (springing unless
    // instant); false when it already was.
    bool RestrictWithinBounds(bool instant);
    // Back to the start: content's top-left (by contentPivot) at the view's.
    void ResetPosition();
    // 0..1 along each axis of the scrollable range (0: left / top).
    void SetDragAmount(float x, float y);
    // How far the content reaches past the view on each side (left, bottom,
    // right, top), where a spring in progress will leave it; never negative.
    // 0 on a side means scrolling that way brings nothing new in.
    glm::vec4 Overhang();

    // Input, also forwarded by DragScrollView.
    void Press(bool pressed);
    void Drag(glm::vec2 screenDelta);
    void Scroll(float wheel);

    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(glm::vec2 delta) override { Drag(delta); }
    void OnScroll(float wheel) override { Scroll(wheel); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    glm::vec4 ClipRect() const;
    glm::vec2 ConstrainOffset(const glm::vec4& b) const;
    glm::vec2 Allowed(glm::vec2 d) const;
    void SpringTo(glm::vec2 offset);
    void Stopped();

    glm::vec4 bounds_{0};
    bool boundsValid_ = false;
    bool pressed_ = false;
    bool dragging_ = false;
    glm::vec2 momentum_{0};
    bool springing_ = false;
    glm::vec2 springLeft_{0};  // distance still to travel

    // The engine's visual change count the content's bounds were measured
    // at (valid while `keptBounds_`): the arrows ask every frame.
    bool keptBounds_ = false;
    std::uint64_t boundsAt_ = 0;
};

}  // namespace toolkit
