#include "ui/components/drag/CgUIDragFollowComponent.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "ui/widget/UtilsWidget.h"

namespace {
// The one follow component a finger holds; the UI follows one touch at a
// time, so a second one never starts while this is set.
engine::Handle<CgUIDragFollowComponent>& HeldSlot() {
    static engine::Handle<CgUIDragFollowComponent> held;
    return held;
}

std::pair<int, int> ScreenSize() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->screenSize() : std::pair<int, int>{0, 0};
}
}  // namespace

CgUIDragFollowComponent::CgUIDragFollowComponent() { WantHooks(kUpdate); }

CgUIDragFollowComponent::~CgUIDragFollowComponent() = default;

CgUIDragFollowComponent* CgUIDragFollowComponent::Held() { return HeldSlot().Get(); }

bool CgUIDragFollowComponent::PointerInsideScreen() const {
    glm::vec2 p = Pointer();
    auto [w, h] = ScreenSize();
    return p.x > 0 && p.y > 0 && p.x < static_cast<float>(w) && p.y < static_cast<float>(h);
}

void CgUIDragFollowComponent::OnDragStarted() {
    if (!IsActive) return;
    if (CgUIDragFollowComponent* other = Held(); other && other != this) return;
    HeldSlot() = this;
    dragging_ = true;
    startWorld_ = transform().position();
    screenAtStart_ = ScreenSize();
    pos = Pointer();
    offset = IsCenter ? glm::vec3(0) : UtilsWidget::PositionWhereScreenToWidget(pos) - startWorld_;
    DoDragStart();
}

void CgUIDragFollowComponent::OnDragged(glm::vec2 /*delta*/) {
    if (!IsActive || !dragging_) return;
    if (!PointerInsideScreen()) {
        CancelDrag();
        return;
    }
    pos = Pointer();
    glm::vec3 p = UtilsWidget::PositionWhereScreenToWidget(pos) - offset;
    p.z = transform().position().z;
    transform().SetPosition(p);
}

void CgUIDragFollowComponent::OnDragEnded() {
    if (!dragging_) return;
    if (!IsActive) {
        Release();
        return;
    }
    if (!PointerInsideScreen()) {
        CancelDrag();
        return;
    }
    Release();
    DoDragEnd(Pointer() - pos);
}

void CgUIDragFollowComponent::Release() {
    dragging_ = false;
    if (Held() == this) HeldSlot().Reset();
}

void CgUIDragFollowComponent::CancelDrag() {
    if (!dragging_) return;
    Release();
    DoDragCancel(startWorld_);
}

void CgUIDragFollowComponent::Update() {
    if (!dragging_) return;
    // The back key or a new window size end the touch as far as we care.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) || ScreenSize() != screenAtStart_) CancelDrag();
    // The finger went away without a release reaching this widget.
    else if (!engine::Input::GetPointer()) CancelDrag();
}

void CgUIDragFollowComponent::OnDisable() { CancelDrag(); }

void CgUIDragFollowComponent::OnApplicationPause(bool paused) {
    if (paused) CancelDrag();
}
