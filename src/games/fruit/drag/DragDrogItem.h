#pragma once
// One picture of the fruit-dragging board on its own scene object: a
// draggable fruit (follows the finger, reports its release) or a silhouette.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "games/fruit/drag/DragDrogItemData.h"
#include "motion/CgTransform.h"
#include "toolkit/Texture.h"
#include "ui/components/drag/CgUIDragFollowComponent.h"
#include "util/Callback.h"

class DragDrogItem : public engine::Component {
public:
    static constexpr int kDefaultSize = 150;
    static constexpr float kGlideSeconds = 0.2f;

    DragDrogItem() { WantHooks(0); }

    int defaultDepth = 10;
    engine::Handle<toolkit::Texture> texture;
    std::unique_ptr<DragDrogItemData> data;
    Callback<> OnDragEnd, OnFullEnd;
    float sameOffset = 50;  // snapping distance

    // A new object named by the asset id under `parent`; nullptr without data.
    template <class T = DragDrogItem>
    static T* Create(const DragDrogItemData* data, engine::GameObject* parent, int defaultDepth) {
        if (!data || !engine::IsLive(parent)) return nullptr;
        engine::GameObject* go = MakeObject(*data, parent);
        T* item = go->AddComponent<T>();
        item->data = std::make_unique<DragDrogItemData>(*data);
        item->defaultDepth = defaultDepth;
        item->IndividuationPrivate();
        return item;
    }

    void IndividuationPrivate() {
        if (data) Individuation();
    }
    virtual void Individuation();
    virtual void SetTexture();

    // The first silhouette of `drops` that takes this fruit here, or nullptr.
    DragDrogItem* CheckIsSame(const std::vector<engine::Handle<DragDrogItem>>* drops) const;
    // Glides onto `drop` and stays: dragging off, the silhouette full.
    void FullTo(DragDrogItem* drop);
    // Glides to a world position (the end of a cancelled drag, a tapped target).
    void GlideTo(const glm::vec3& world, Callback<> onEnd = {});

    CgTransformPosition* tp();
    CgUIDragFollowComponent* follow() const { return follow_.Get(); }
    // This picture's position in the space of `other`'s container.
    glm::vec3 PositionIn(const DragDrogItem& other) const;

private:
    static engine::GameObject* MakeObject(const DragDrogItemData& data, engine::GameObject* parent);
    engine::Handle<CgUIDragFollowComponent> follow_;
};
