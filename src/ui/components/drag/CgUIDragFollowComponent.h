#pragma once
// Makes a UI widget follow the finger while it is dragged: from the grab
// point, or centred on the finger with IsCenter. Reports the release with the
// movement since the last drag step (DoDragEnd). Press and release alone do
// nothing; with IsActive false it neither moves nor reports.
//
// A drag that cannot end as a release (the pointer leaves the window, the
// back key, the window losing focus or changing size) is cancelled instead:
// the widget stops following, DoDragCancel runs with the world position it
// had when the drag started, and the rest of that touch is ignored.
//
// One finger at a time: only one follow component follows the pointer; a
// drag start while another one is held is ignored.
#include <glm/glm.hpp>
#include <utility>

#include "engine/Handle.h"
#include "ui/components/drag/CgUIDragComponent.h"

class CgUIDragFollowComponent : public CgUIDragComponent {
public:
    CgUIDragFollowComponent();
    ~CgUIDragFollowComponent() override;

    bool IsActive = true;
    bool IsCenter = false;
    glm::vec3 offset{0};
    // The drag ended without a release: the world position at its start.
    Callback<glm::vec3> DoDragCancel;

    bool isDragging() const { return dragging_; }
    // Ends a running drag as cancelled (nothing when none runs).
    void CancelDrag();
    // The follow component holding the pointer now, or nullptr.
    static CgUIDragFollowComponent* Held();

    void OnDragEnd() override { OnDragEnded(); }

protected:
    void OnPressed(bool /*pressed*/) override {}
    void OnDragStarted() override;
    void OnDragged(glm::vec2 delta) override;
    virtual void OnDragEnded();

    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    bool PointerInsideScreen() const;
    void Release();

    bool dragging_ = false;
    glm::vec3 startWorld_{0};
    std::pair<int, int> screenAtStart_{0, 0};
};
