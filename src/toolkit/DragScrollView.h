#pragma once
// On an item with a collider inside a scroll view: presses, drags and wheel
// steps on the item scroll the view (the nearest one above when none is set).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/UIEventHandler.h"

namespace toolkit {

class ScrollView;

class DragScrollView : public engine::Component, public UIEventHandler {
public:
    DragScrollView() { WantHooks(0); }

    engine::Handle<ScrollView> scrollView;

    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 delta) override;
    void OnScroll(float wheel) override;

private:
    ScrollView* Target();
};

}  // namespace toolkit
