/*
 * Moves a single marker object with the pointer and tells drag components when it comes over them.
 * Update tracks press and release, places the marker, then lets TouchDragComponents compare its
 * position with every drag component's box. The set found in one frame is kept in inside_ for the
 * next, so that only new arrivals are reported.
 */
#include "ui/components/drag/CgUIDragNeedComponent.h"

#include <algorithm>

#include "engine/BoxCollider.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "toolkit/UIRoot.h"
#include "toolkit/Widget.h"
#include "ui/components/drag/CgUIDragComponent.h"
#include "ui/widget/UtilsWidget.h"

CgUIDragNeedComponent* CgUIDragNeedComponent::inst() {
    if (_inst) return _inst.Get();
    toolkit::UIRoot* root = UtilsWidget::GetUIRoot();
    // Nothing is cached without a UI root, so a later call tries again.
    if (!root) return nullptr;
    engine::GameObject* go = root->gameObject().world().CreateGameObject("CgUIDragNeedComponent");
    go->SetParent(&root->gameObject(), false);
    go->SetLayer(root->gameObject().layer());
    RePosition(go);
    auto* w = go->AddComponent<toolkit::Widget>();
    w->SetDimensions(10, 10);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = {10, 10, 1};
    _inst = go->AddComponent<CgUIDragNeedComponent>();
    return _inst.Get();
}

void CgUIDragNeedComponent::RePosition(engine::GameObject* go) {
    if (!engine::IsLive(go)) return;
    go->transform().SetLocalPosition({kFarAway, kFarAway, kFarAway});
}

void CgUIDragNeedComponent::Update() {
    if (engine::Input::GetPointerDown()) isDown = true;
    if (engine::Input::GetPointerUp()) {
        isDown = false;
        RePosition(&gameObject());
        // Forgotten on release, so the next press over the same widget counts as a new entry.
        inside_.clear();
    }
    // A press and release seen in the same frame end up here with isDown false, and touch nothing.
    if (!isDown) return;
    transform().SetPosition(UtilsWidget::PositionWhereScreenToWidget(engine::Input::pointerPosition()));
    TouchDragComponents();
}

void CgUIDragNeedComponent::TouchDragComponents() {
    const glm::vec3 at = transform().position();
    std::vector<engine::Handle<CgUIDragComponent>> now;
    for (CgUIDragComponent* d : gameObject().world().FindObjectsOfType<CgUIDragComponent>()) {
        auto* box = d->gameObject().GetComponent<engine::BoxCollider>();
        if (!box || !box->isActiveAndEnabled()) continue;
        // Compared in the widget's own space, so its scale and rotation count. Depth is ignored.
        glm::vec3 local = d->transform().InverseTransformPoint(at) - box->center;
        // A 100 x 60 box gives half sizes 55 and 35: a local x of 52 touches, 56 does not.
        glm::vec3 half = box->size * 0.5f + glm::vec3(5, 5, 0);  // the marker's own 10 x 10
        if (std::abs(local.x) > half.x || std::abs(local.y) > half.y) continue;
        now.emplace_back(d);
    }
    // Runs after the search is complete, because a callback may destroy components; the handles in
    // the list then come back empty and are skipped.
    for (auto& h : now) {
        bool was = std::any_of(inside_.begin(), inside_.end(), [&](auto& o) { return o.Get() == h.Get(); });
        if (!was)
            if (CgUIDragComponent* d = h.Get()) d->TriggerEnter();
    }
    inside_ = std::move(now);
}
