/*
 * Forwards pointer events to a scroll view, dropping them when there is none or it is not active
 * and enabled.
 */
#include "toolkit/DragScrollView.h"

#include "engine/GameObject.h"
#include "toolkit/ScrollView.h"
#include "toolkit/TemplateFields.h"

namespace toolkit {

ScrollView* DragScrollView::Target() {
    // The view found is kept in the handle, so the search up the parents repeats only while the
    // handle is empty.
    if (!scrollView) scrollView = gameObject().GetComponentInParent<ScrollView>();
    ScrollView* sv = scrollView.Get();
    return (sv && sv->isActiveAndEnabled()) ? sv : nullptr;
}

void DragScrollView::OnPress(bool pressed) {
    if (ScrollView* sv = Target()) sv->Press(pressed);
}

void DragScrollView::OnDrag(glm::vec2 delta) {
    if (ScrollView* sv = Target()) sv->Drag(delta);
}

void DragScrollView::OnScroll(float wheel) {
    if (ScrollView* sv = Target()) sv->Scroll(wheel);
}

void DragScrollView::BindTemplateFields(DragScrollView& d, TemplateFields& f) {
    f.ReadRef("scrollView", d.scrollView);
}

}  // namespace toolkit
