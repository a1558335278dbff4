/*
 * Builds one picture of the board and moves it. Create copies the data into the item before
 * Individuation sets up picture, place, collider and, for fruits alone, dragging. A release is
 * reported through OnDragEnd; the window then asks CheckIsSame for a silhouette and calls FullTo,
 * which glides by GlideTo and reports back through OnFullEnd.
 */
#include "games/fruit/drag/DragDrogItem.h"

#include <string>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "games/fruit/drag/FruitDragRules.h"
#include "games/fruit/drag/FruitDragWindow.h"
#include "ui/widget/UtilsWidget.h"

engine::GameObject* DragDrogItem::MakeObject(const DragDrogItemData& data, engine::GameObject* parent) {
    engine::GameObject* go = parent->world().CreateGameObject(std::to_string(data.assetId));
    go->SetParent(parent, false);
    go->SetLayer(parent->layer());
    return go;
}

void DragDrogItem::Individuation() {
    texture = gameObject().AddComponent<toolkit::Texture>();
    SetTexture();
    transform().SetLocalPosition(glm::vec3(data->originPosition, 0));
    transform().SetLocalEulerAngles(data->rotation);
    // Both kinds take taps (tap a fruit, then its silhouette); only fruits drag.
    auto* box = gameObject().AddComponent<engine::BoxCollider>();
    // Uses the size SetTexture has just set, so that call has to come before the collider is
    // sized.
    box->size = {static_cast<float>(texture->width()), static_cast<float>(texture->height()), 1};
    texture->autoResizeBoxCollider = true;
    if (!data->isDrag) {
        texture->SetDepth(defaultDepth);
        return;
    }
    follow_ = gameObject().AddComponent<CgUIDragFollowComponent>();
    follow_->DoDragEnd = [h = engine::Handle<DragDrogItem>(this)](glm::vec2) {
        if (DragDrogItem* self = h.Get()) self->OnDragEnd();
    };
    // With defaultDepth 10, silhouettes lie at 10 and loose fruits at 12; FullTo lowers a placed
    // fruit to 11, between the two.
    texture->SetDepth(defaultDepth + 2);
}

void DragDrogItem::SetTexture() {
    toolkit::Texture* t = texture.Get();
    if (!t) return;
    t->SetColor(data->color());
    // A picture that failed once is not asked for again (it would log again).
    FruitDragWindow* board = gameObject().GetComponentInParent<FruitDragWindow>();
    // Without a board above it the picture is requested each time, as there is nowhere to note a
    // failure.
    if (!board || !board->IsMissingPicture(data->assetId)) {
        UtilsWidget::SetTexture(t, static_cast<std::int64_t>(data->assetId));
        if (board && !t->mainTexture()) board->NoteMissingPicture(data->assetId);
    }
    // Both sizes must be set to count. Deal leaves them 0, so dealt pieces are 150 x 150.
    if (data->width != 0 && data->height != 0) t->SetDimensions(data->width, data->height);
    else t->SetDimensions(kDefaultSize, kDefaultSize);
}

// Goes up through this piece's container and down into the other's by adding and subtracting local
// positions. That holds only while both containers share a parent and neither is scaled or
// rotated. A piece at (0, 40) in a container at (200, 0) is at (400, 40) for a container at (-200,
// 0).
glm::vec3 DragDrogItem::PositionIn(const DragDrogItem& other) const {
    glm::vec3 p = transform().localPosition();
    const engine::Transform* mine = transform().parent();
    const engine::Transform* theirs = other.transform().parent();
    if (mine) p += mine->localPosition();
    if (theirs) p -= theirs->localPosition();
    return p;
}

DragDrogItem* DragDrogItem::CheckIsSame(const std::vector<engine::Handle<DragDrogItem>>* drops) const {
    if (!drops || !data) return nullptr;
    const glm::vec2 here(transform().localPosition());
    for (const auto& h : *drops) {
        DragDrogItem* drop = h.Get();
        if (!drop || !drop->data) continue;
        // The silhouette is converted into the fruit's container, because `here` is local to that
        // container and Takes compares plain distances.
        if (FruitDragRules::Takes(*data, here, *drop->data, glm::vec2(drop->PositionIn(*this)), sameOffset)) return drop;
    }
    return nullptr;
}

CgTransformPosition* DragDrogItem::tp() { return gameObject().GetOrAddComponent<CgTransformPosition>(); }

void DragDrogItem::FullTo(DragDrogItem* drop) {
    if (!engine::IsLive(drop) || !drop->data) return;
    if (CgUIDragFollowComponent* f = follow()) f->IsActive = false;
    // Marked full before the glide starts, so no other fruit can take this silhouette during the
    // 0.2 seconds until OnFullEnd.
    drop->data->isFull = true;
    if (texture) texture->SetDepth(defaultDepth + 1);
    GlideTo(drop->transform().position(), [h = engine::Handle<DragDrogItem>(this)] {
        if (DragDrogItem* self = h.Get()) self->OnFullEnd();
    });
}

void DragDrogItem::GlideTo(const glm::vec3& world, Callback<> onEnd) {
    // One motion component is reused per piece, so a new glide replaces the fields of the previous
    // one.
    CgTransformPosition* move = tp();
    move->BeBreakTransform();
    move->Distance = world - transform().position();
    // Movement stays in the board's plane, even when the target lies at another z.
    move->Distance.z = 0;
    move->Time = kGlideSeconds;
    move->OnEnd = [onEnd](engine::GameObject*) { onEnd(); };
    move->StartTransform();
}
