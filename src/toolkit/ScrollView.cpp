/*
 * Scrolls content by moving this object while shifting the panel's clip offset the opposite way.
 * Drags move it directly and build momentum; wheel steps and corrections become a spring distance,
 * and Update() spends either one over the following frames. Content bounds are cached in this
 * object's own space, so scrolling leaves them valid, but changed content needs them invalidated.
 * Corrections come from one calculation that compares those bounds with the clip rectangle.
 */
#include "toolkit/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "toolkit/Panel.h"
#include "toolkit/TemplateBinders.h"
#include "toolkit/UICamera.h"
#include "toolkit/UISystem.h"

namespace toolkit {
namespace {
// A rate per second: after 1/13 s about 63% of the distance is covered.
constexpr float kSpringStrength = 13.0f;
constexpr float kStopSpeed = 0.05f;
constexpr float kSpringRest = 1.0f;  // distance left at which a spring ends

// Exponential damping of a velocity over `dt`; returns the distance moved.
glm::vec2 SpringDampen(glm::vec2& velocity, float strength, float dt) {
    // A long stall counts as one second at most.
    dt = std::min(dt, 1.0f);
    const float factor = 1.0f - strength * 0.001f;
    const float ms = std::round(dt * 1000.0f);
    const float total = std::pow(factor, ms);
    // Sums the decaying velocity over the elapsed milliseconds, so the path hardly depends on the
    // frame rate. At strength 9 the factor is 0.991; over 16 ms a velocity of 10 moves about 8.9
    // and drops to about 8.7. A strength of 0 would divide by log(1) = 0.
    glm::vec2 moved = velocity * ((total - 1.0f) / std::log(factor)) * 0.06f;
    velocity *= total;
    return moved;
}
}  // namespace

ScrollView::ScrollView() { WantHooks(kUpdate); }

Panel* ScrollView::panel() const { return gameObject().GetComponent<Panel>(); }

// Returns min and max corners, measured again only after an invalidation. This object's own widget
// and disabled widgets don't count as content.
glm::vec4 ScrollView::bounds() {
    if (boundsValid_) return bounds_;
    glm::vec2 lo(1e30f), hi(-1e30f);
    const glm::mat4 toLocal = transform().worldToLocalMatrix();
    for (Widget* w : gameObject().GetComponentsInChildren<Widget>()) {
        if (&w->gameObject() == &gameObject() || !w->enabled()) continue;
        for (const glm::vec3& c : w->worldCorners()) {
            glm::vec2 l(toLocal * glm::vec4(c, 1));
            lo = glm::min(lo, l);
            hi = glm::max(hi, l);
        }
    }
    // The limits start inverted, so lo above hi means no widget was found, and the result is a
    // zero rectangle.
    bounds_ = lo.x > hi.x ? glm::vec4(0) : glm::vec4(lo, hi);
    boundsValid_ = true;
    return bounds_;
}

glm::vec4 ScrollView::ClipRect() const {
    Panel* p = panel();
    if (!p || !p->hasClipping()) return {-1e30f, -1e30f, 1e30f, 1e30f};
    glm::vec4 r = p->finalClipRegion();
    // Softness comes off both sides: a width of 300 with softness 10 leaves -140..140 around the
    // centre. Softness beyond half the size gives an empty rectangle, not an inverted one.
    glm::vec2 half = glm::max(glm::vec2(r.z, r.w) * 0.5f - p->clipSoftness, glm::vec2(0));
    return {r.x - half.x, r.y - half.y, r.x + half.x, r.y + half.y};
}

// Returns the move that brings bounds `b` back into the view, zero when they are fine. It changes
// nothing, so callers can also test bounds that are not reached yet.
glm::vec2 ScrollView::ConstrainOffset(const glm::vec4& b) const {
    const glm::vec4 c = ClipRect();
    const glm::vec2 po = PivotOffset(contentPivot);
    auto axis = [](float bMin, float bMax, float cMin, float cMax, float pivot) {
        float content = bMax - bMin, view = cMax - cMin;
        // Content that fits is placed by the pivot: in a view of -100..100, content 100 wide
        // starting at -30 with pivot 0.5 moves by -20, to -50..50.
        if (content <= view) return cMin + (view - content) * pivot - bMin;
        // Larger content must leave no gap at either end. In the same view, content at -150..90
        // moves by 10.
        if (bMin > cMin) return cMin - bMin;
        if (bMax < cMax) return cMax - bMax;
        return 0.0f;
    };
    return Allowed({axis(b.x, b.z, c.x, c.z, po.x), axis(b.y, b.w, c.y, c.w, po.y)});
}

glm::vec2 ScrollView::Allowed(glm::vec2 d) const {
    if (movement == Movement::Horizontal) d.y = 0;
    if (movement == Movement::Vertical) d.x = 0;
    return d;
}

bool ScrollView::shouldMoveHorizontally() {
    if (movement == Movement::Vertical) return false;
    glm::vec4 b = bounds(), c = ClipRect();
    // Half a unit of slack keeps rounding from making fitting content scrollable.
    return (b.z - b.x) > (c.z - c.x) + 0.5f;
}

bool ScrollView::shouldMoveVertically() {
    if (movement == Movement::Horizontal) return false;
    glm::vec4 b = bounds(), c = ClipRect();
    return (b.w - b.y) > (c.w - c.y) + 0.5f;
}

void ScrollView::MoveRelative(glm::vec2 d) {
    if (d == glm::vec2(0)) return;
    // The content moves with the object; the clip rectangle stays on screen.
    const engine::Engine* e = engine::Engine::Current();
    // Tested before the move, since the move itself can raise the change count and would make good
    // bounds look stale.
    const bool kept = e && keptBounds_ && boundsAt_ == e->visualChanges();
    glm::vec3 pos = transform().localPosition();
    transform().SetLocalPosition(pos + glm::vec3(d, 0));
    if (Panel* p = panel()) p->SetClipOffset(p->clipOffset() - d);
    // The content moved with this object: its bounds, in this object's own
    // space, are what they were. What listeners do next is theirs to report.
    if (kept) boundsAt_ = e->visualChanges();
    onMoved.Invoke();
}

// Returns true when a correction was needed, and then drops the momentum, which would otherwise
// work against it. Offsets under half a unit are ignored.
bool ScrollView::RestrictWithinBounds(bool instant) {
    glm::vec2 off = ConstrainOffset(bounds());
    if (glm::length(off) < 0.5f) return false;
    momentum_ = {0, 0};
    if (instant) {
        springing_ = false;
        MoveRelative(off);
    } else {
        SpringTo(off);
    }
    return true;
}

// Replaces the distance still to go; a caller that wants to add to it must include springLeft_.
void ScrollView::SpringTo(glm::vec2 offset) {
    springLeft_ = offset;
    springing_ = true;
}

void ScrollView::ResetPosition() {
    InvalidateBounds();
    momentum_ = {0, 0};
    springing_ = false;
    const glm::vec4 b = bounds(), c = ClipRect();
    const glm::vec2 po = PivotOffset(contentPivot);
    // As if the content fitted: its pivot corner at the view's.
    glm::vec2 off{c.x + ((c.z - c.x) - (b.z - b.x)) * po.x - b.x, c.y + ((c.w - c.y) - (b.w - b.y)) * po.y - b.y};
    // Content larger than the view lines up with the edge its pivot names, so a top pivot shows
    // the beginning of a list. A centred pivot keeps the centred offset from above.
    if ((b.z - b.x) > (c.z - c.x)) off.x = po.x < 0.5f ? c.x - b.x : po.x > 0.5f ? c.z - b.z : off.x;
    if ((b.w - b.y) > (c.w - c.y)) off.y = po.y > 0.5f ? c.w - b.w : po.y < 0.5f ? c.y - b.y : off.y;
    MoveRelative(Allowed(off));
}

// Here 0 means left or top and 1 means right or bottom; y is blended from the top edge because y
// runs up. An axis whose content fits is left alone.
void ScrollView::SetDragAmount(float x, float y) {
    x = std::clamp(x, 0.0f, 1.0f);
    y = std::clamp(y, 0.0f, 1.0f);
    momentum_ = {0, 0};
    springing_ = false;
    const glm::vec4 b = bounds(), c = ClipRect();
    glm::vec2 off{0, 0};
    // With a view of -100..100 and content at -100..300, the offsets at the two ends are 0 and
    // -200, so x = 0.5 moves by -100.
    if ((b.z - b.x) > (c.z - c.x)) off.x = (c.x - b.x) + x * ((c.z - b.z) - (c.x - b.x));
    if ((b.w - b.y) > (c.w - c.y)) off.y = (c.w - b.w) + y * ((c.y - b.y) - (c.w - b.w));
    MoveRelative(Allowed(off));
}

glm::vec4 ScrollView::Overhang() {
    // Anything that moves, sizes, adds or hides a widget is a visual change,
    // so an unchanged count means the same content in the same place.
    const engine::Engine* e = engine::Engine::Current();
    if (!e || !keptBounds_ || boundsAt_ != e->visualChanges()) {
        InvalidateBounds();  // items may have been added or laid out since
        bounds();
        keptBounds_ = e != nullptr;
        boundsAt_ = e ? e->visualChanges() : 0;
    }
    glm::vec4 b = bounds_;
    const glm::vec4 c = ClipRect();
    // Counts the unfinished spring as done, so the result describes where the content will rest.
    // Content at -100..300 in a view of -100..100 sticks out 200 on the right; with -50 still to
    // spring it is 150, and 50 on the left.
    if (springing_) b += glm::vec4(springLeft_, springLeft_);
    return glm::max(glm::vec4(c.x - b.x, c.y - b.y, b.z - c.z, b.w - c.w), glm::vec4(0));
}

void ScrollView::Press(bool down) {
    // Touching the view stops any motion, and the bounds are measured afresh for the drag to come.
    if (down) {
        pressed_ = true;
        dragging_ = false;
        momentum_ = {0, 0};
        springing_ = false;
        InvalidateBounds();
        return;
    }
    if (!pressed_) return;
    pressed_ = false;
    if (dragging_) {
        dragging_ = false;
        onDragFinished.Invoke();
    }
    // With the None effect the correction happens at once; otherwise it becomes a spring that
    // Update() finishes.
    if (restrictWithinPanel && RestrictWithinBounds(dragEffect == DragEffect::None)) return;
    // If momentum remains, Update() reports the stop later.
    if (momentum_ == glm::vec2(0)) Stopped();
}

void ScrollView::Drag(glm::vec2 screenDelta) {
    // A drag may arrive without a press, so it starts one itself.
    if (!pressed_) Press(true);
    if (disableDragIfFits && !shouldMoveHorizontally() && !shouldMoveVertically()) return;
    UICamera* cam = UICamera::currentCamera();
    if (!cam) cam = UISystem::Get().CameraFor(gameObject());
    if (!cam) return;
    const glm::vec2 p = UICamera::lastEventPosition();
    // The difference of two converted points turns a screen distance into a world distance.
    const glm::vec3 world = cam->ScreenToWorld(p) - cam->ScreenToWorld(p - screenDelta);
    const engine::Transform* parent = transform().parent();
    // The w of 0 leaves out the parent's translation, so only its rotation and scale act on the
    // distance.
    glm::vec2 d = parent ? glm::vec2(parent->worldToLocalMatrix() * glm::vec4(world, 0)) : glm::vec2(world);
    d = Allowed(d);
    // Raised with the first usable movement, not with the press, so a plain tap starts no drag.
    if (!dragging_) {
        dragging_ = true;
        onDragStarted.Invoke();
    }
    if (dragEffect == DragEffect::MomentumAndSpring && restrictWithinPanel &&
        glm::length(ConstrainOffset(bounds())) > 1.0f) {
        // Past an end the content follows at half speed, as a rubber band.
        d *= 0.5f;
    }
    MoveRelative(d);
    // The momentum terms cancel, leaving an addition of d * 0.01 * momentumAmount * 0.67: with an
    // amount of 100, a move of 10 adds 6.7.
    if (dragEffect != DragEffect::None) momentum_ = momentum_ + (momentum_ + d * (0.01f * momentumAmount) - momentum_) * 0.67f;
    // Without the spring effect the content can't be pulled past an end, so any excess is taken
    // back in the same call.
    if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) {
        glm::vec2 off = ConstrainOffset(bounds());
        if (glm::length(off) > 0.01f) MoveRelative(off);
    }
}

void ScrollView::Scroll(float wheel) {
    if (wheel == 0 || (disableDragIfFits && !shouldMoveHorizontally() && !shouldMoveVertically())) return;
    InvalidateBounds();
    momentum_ = {0, 0};
    // Wheel up shows what lies above (or to the left).
    glm::vec2 step = movement == Movement::Horizontal ? glm::vec2(wheel * scrollWheelStep, 0)
                                                      : glm::vec2(0, -wheel * scrollWheelStep);
    step = Allowed(step);
    // Quick wheel steps add up: with 40 still to go, a step of 50 in the same direction makes 90.
    glm::vec2 target = (springing_ ? springLeft_ : glm::vec2(0)) + step;
    if (restrictWithinPanel) {
        glm::vec4 b = bounds();
        // The limit is checked against the bounds as they would be after the whole glide, so the
        // spring ends at the edge instead of overshooting and returning.
        glm::vec4 moved{b.x + target.x, b.y + target.y, b.z + target.x, b.w + target.y};
        target += ConstrainOffset(moved);
    }
    SpringTo(target);
}

void ScrollView::Stopped() { onStoppedMoving.Invoke(); }

// Drops a drag or glide without raising the finished or stopped callbacks.
void ScrollView::OnDisable() {
    pressed_ = dragging_ = springing_ = false;
    momentum_ = {0, 0};
}

void ScrollView::Update() {
    if (!springing_ && momentum_ == glm::vec2(0)) return;
    const float dt = engine::Time::unscaledDeltaTime();
    // The returned distance is ignored, because during a press only Drag() moves the content. A
    // pause before release therefore weakens the fling.
    if (pressed_) {
        // Holding still drains the momentum.
        SpringDampen(momentum_, 9.0f, dt);
        if (glm::length(momentum_) < kStopSpeed) momentum_ = {0, 0};
        return;
    }
    if (springing_) {
        // The share of the remaining distance covered this frame: at 16 ms about 0.19, so 100
        // units left give a step of about 19.
        const float k = 1.0f - std::exp(-kSpringStrength * std::max(dt, 0.0f));
        glm::vec2 step = springLeft_ * k;
        // The glide's tail, under a unit a frame, is not worth a frame each:
        // the last unit is taken at once.
        if (glm::length(springLeft_ - step) < kSpringRest) step = springLeft_;
        // Reduced before the move, since onMoved listeners may ask for Overhang(), which adds what
        // is left.
        springLeft_ -= step;
        MoveRelative(step);
        // The exact comparison works because the last step equals the remaining distance.
        if (springLeft_ == glm::vec2(0)) {
            springing_ = false;
            Stopped();
        }
        return;
    }
    MoveRelative(Allowed(SpringDampen(momentum_, 9.0f, dt)));
    if (restrictWithinPanel) {
        glm::vec2 off = ConstrainOffset(bounds());
        // Momentum carried the content past an end: the spring effect glides back, the other
        // effects jump to the edge and come to a stop just below.
        if (glm::length(off) > 1.0f) {
            if (dragEffect == DragEffect::MomentumAndSpring) {
                momentum_ = {0, 0};
                SpringTo(off);
                return;
            }
            MoveRelative(off);
            momentum_ = {0, 0};
        }
    }
    if (glm::length(momentum_) < kStopSpeed) {
        momentum_ = {0, 0};
        Stopped();
    }
}

// Fields are stored directly and nothing moves here; contentPivot takes effect the next time a
// position is computed.
void ScrollView::BindTemplateFields(ScrollView& s, TemplateFields& f) {
    f.Read("movement", s.movement, {{"Horizontal", ScrollView::Movement::Horizontal},
                                    {"Vertical", ScrollView::Movement::Vertical},
                                    {"Unrestricted", ScrollView::Movement::Unrestricted}});
    f.Read("dragEffect", s.dragEffect, {{"None", ScrollView::DragEffect::None},
                                        {"Momentum", ScrollView::DragEffect::Momentum},
                                        {"MomentumAndSpring", ScrollView::DragEffect::MomentumAndSpring}});
    f.Read("restrictWithinPanel", s.restrictWithinPanel);
    f.Read("disableDragIfFits", s.disableDragIfFits);
    f.Read("momentumAmount", s.momentumAmount);
    f.Read("scrollWheelStep", s.scrollWheelStep);
    f.Read("contentPivot", s.contentPivot, kPivotNames);
}

}  // namespace toolkit
