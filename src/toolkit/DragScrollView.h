#pragma once
// On an item with a collider inside a scroll view: presses, drags and wheel
// steps on the item scroll the view (the nearest one above when none is set).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/UIEventHandler.h"

namespace toolkit {

class TemplateFields;
class ScrollView;

class DragScrollView : public engine::Component, public UIEventHandler {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(DragScrollView& dragScrollView, TemplateFields& fields);

    DragScrollView() { WantHooks(0); }

    engine::Handle<ScrollView> scrollView;

    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 delta) override;
    void OnScroll(float wheel) override;

private:
    ScrollView* Target();
};

}  // namespace toolkit
