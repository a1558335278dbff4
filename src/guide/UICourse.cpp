/*
 * Switches one overlay between tip, click and drag steps by turning its child objects on or off
 * and moving them to the target. A step records its type and, for clicks and drags, its target in
 * curTrigger, which the manager compares with the object a window asks about. Both drag forms
 * share StartDrag for the layout, then fill in the finger tween and play it. Hide resets the type,
 * stops the tween and switches the whole overlay off.
 */
#include "guide/UICourse.h"

#include "toolkit/Widget.h"
#include "ui/widget/UtilsWidget.h"

namespace {
// Template handles may be empty or their objects destroyed; these helpers skip both, so callers
// can pass Get() straight in.
void SetActive(engine::GameObject* go, bool on) {
    if (engine::IsLive(go)) go->SetActive(on);
}
void SetActive(engine::Component* c, bool on) {
    if (engine::IsLive(c)) c->gameObject().SetActive(on);
}
void PlaceAt(engine::GameObject* go, const glm::vec3& world) {
    if (engine::IsLive(go)) go->transform().SetPosition(world);
}
}  // namespace

void UICourse::Start() {
    // The flag keeps the tap handler from being bound twice. Without a background there is nothing
    // to bind and the flag stays false.
    if (bgBound_ || !allBg) return;
    bgBound_ = true;
    if (auto* box = allBg->GetComponent<engine::BoxCollider>())
        UtilsWidget::SetOnClick(box, Callback<engine::GameObject*>([h = engine::Handle<UICourse>(this)](engine::GameObject*) {
                                    if (UICourse* c = h.Get()) c->DoClickTip();
                                }));
}

void UICourse::ShowOverlay(bool show) { gameObject().SetActive(show); }

glm::vec2 UICourse::TipOffset(DirType dir, glm::ivec2 target, glm::ivec2 tipSize, int space) {
    // Halves truncate toward zero, as integer division does.
    switch (dir) {
        // For a target 101 wide, a tip 60 wide and a space of 20, Left gives -50 - 30 - 20 = -100
        // and Right gives 100.
        case DirType::Left: return {static_cast<float>(-(target.x / 2) - (tipSize.x / 2) - space), 0};
        case DirType::Right: return {static_cast<float>((tipSize.x / 2) + space + (target.x / 2)), 0};
        case DirType::Top: return {0, static_cast<float>(space + (tipSize.y / 2) + (target.y / 2))};
        case DirType::Bottom: return {0, static_cast<float>(-(target.y / 2) - (tipSize.y / 2) - space)};
    }
    // Reached only by a value outside the enum; the tip then gets no shift from its target.
    return {0, 0};
}

void UICourse::ShowTip(const std::string& text, glm::vec3 position, bool isLocal, bool hasBackGround,
                       Callback<> doClick) {
    SetType(CourseType::Tip);
    if (text.empty()) return;
    if (toolkit::Label* t = tip.Get()) {
        t->SetText(text);
        if (isLocal) t->transform().SetLocalPosition(position);
        else t->transform().SetPosition(position);
    }
    ShowOverlay(true);
    SetActive(tip.Get(), true);
    SetActive(tweenFinger.Get(), false);
    SetActive(clickFinger.Get(), false);
    SetActive(cube.Get(), false);
    SetActive(allBg.Get(), hasBackGround);
    DoClickTip = std::move(doClick);
}

void UICourse::ShowTip(const std::string& text, engine::GameObject* anchor, bool hasBackGround, Callback<> doClick) {
    SetType(CourseType::Tip);
    if (text.empty() || !engine::IsLive(anchor)) return;
    // The anchor's world position is read once, so the tip does not follow an anchor that moves
    // later.
    ShowTip(text, anchor->transform().position(), false, hasBackGround, std::move(doClick));
}

void UICourse::ShowClickUnForce(toolkit::Widget* target) {
    // With type None, isCoursing does not count this overlay as a running step although the finger
    // is visible.
    SetType(CourseType::None);
    curTrigger.Reset();
    ShowOverlay(true);
    SetActive(clickFinger.Get(), true);
    SetActive(tweenFinger.Get(), false);
    SetActive(cube.Get(), false);
    SetActive(allBg.Get(), false);
    if (!engine::IsLive(target)) return;
    PlaceAt(clickFinger.Get(), target->transform().position());
    if (cube) PlaceAt(&cube->gameObject(), target->transform().position());
}

void UICourse::ShowCube(bool show, toolkit::Widget* sizedTo) {
    toolkit::Widget* c = cube.Get();
    if (!c) return;
    c->gameObject().SetActive(show);
    // The box takes the target's size only when shown; a hidden one keeps its last size.
    if (show && sizedTo) c->SetDimensions(sizedTo->width(), sizedTo->height());
}

void UICourse::ShowClick(toolkit::Widget* target, bool hasBackGround, const std::string& text, DirType dir) {
    SetType(CourseType::Click);
    // Set before the early return, so a dead target clears the previous trigger and the old object
    // no longer matches in isCourseTarget.
    curTrigger = engine::IsLive(target) ? &target->gameObject() : nullptr;
    if (!engine::IsLive(target)) return;
    ShowOverlay(true);
    SetActive(clickFinger.Get(), true);
    SetActive(tweenFinger.Get(), false);
    ShowCube(hasBackGround, target);
    PlaceTip(text, target, dir);
    SetActive(allBg.Get(), false);
    PlaceAt(clickFinger.Get(), target->transform().position());
    if (cube) PlaceAt(&cube->gameObject(), target->transform().position());
}

// Dereferences `from` unchecked; both ShowDrag forms return before this call when it is not live.
void UICourse::StartDrag(toolkit::Widget* from, bool hasBackGround, const std::string& text, DirType dir) {
    ShowOverlay(true);
    SetActive(tweenFinger.Get(), true);
    SetActive(clickFinger.Get(), false);
    ShowCube(hasBackGround, from);
    PlaceTip(text, from, dir);
    SetActive(allBg.Get(), false);
    // The finger must stand on the piece before StartDrag returns, because both callers read its
    // position as the start of the tween.
    if (CgTweenFinger* f = tweenFinger.Get()) f->transform().SetPosition(from->transform().position());
    if (cube) PlaceAt(&cube->gameObject(), from->transform().position());
}

void UICourse::ShowDrag(toolkit::Widget* from, engine::GameObject* to, bool hasBackGround, const std::string& text,
                        DirType dir) {
    SetType(CourseType::Drag);
    curTrigger = engine::IsLive(from) ? &from->gameObject() : nullptr;
    if (!engine::IsLive(from)) return;
    StartDrag(from, hasBackGround, text, dir);
    CgTweenFinger* f = tweenFinger.Get();
    // Without a live destination the finger is shown on the piece, but no new tween starts.
    if (!f || !engine::IsLive(to)) return;
    // The finger tween moves in local space only: both world points are
    // taken into the finger's parent space, so the finger really moves.
    engine::Transform* parent = f->transform().parent();
    glm::vec3 start = f->transform().position(), end = to->transform().position();
    // With no parent, local and world space are the same and the points go in unchanged. With an
    // unrotated, unscaled parent at x 100, a world x of 150 becomes 50.
    f->from = parent ? parent->InverseTransformPoint(start) : start;
    f->to = parent ? parent->InverseTransformPoint(end) : end;
    f->isLocal = true;
    f->PlayNow();
}

void UICourse::ShowDrag(toolkit::Widget* target, glm::vec3 endLocal, bool hasBackGround, const std::string& text,
                        DirType dir) {
    SetType(CourseType::Drag);
    curTrigger = engine::IsLive(target) ? &target->gameObject() : nullptr;
    if (!engine::IsLive(target)) return;
    StartDrag(target, hasBackGround, text, dir);
    CgTweenFinger* f = tweenFinger.Get();
    if (!f) return;
    // StartDrag placed the finger in world space; reading the local position back gives a start in
    // the same space as `endLocal`.
    f->from = f->transform().localPosition();
    f->to = endLocal;
    f->isLocal = true;
    f->PlayNow();
}

void UICourse::Hide() {
    SetType(CourseType::None);
    if (CgTweenFinger* f = tweenFinger.Get()) f->Stop();
    ShowOverlay(false);
}

void UICourse::PlaceTip(const std::string& text, toolkit::Widget* target, DirType dir) {
    toolkit::Label* t = tip.Get();
    if (!t) return;
    // An empty text, such as DragGuide passes, also switches off a tip left from an earlier step.
    if (text.empty() || !engine::IsLive(target)) {
        t->gameObject().SetActive(false);
        return;
    }
    t->gameObject().SetActive(true);
    t->SetText(text);
    t->transform().SetPosition(target->transform().position());
    glm::vec2 d = TipOffset(dir, {target->width(), target->height()}, {t->width(), t->height()}, space);
    // The tip is first put on the target in world space, then shifted in its parent's local units,
    // because TipOffset is worked out from widget sizes.
    t->transform().SetLocalPosition(t->transform().localPosition() + glm::vec3(d, 0));
}
