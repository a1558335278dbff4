#include "ui/components/feedback/CgUIScrollArrow.h"

#include "engine/GameObject.h"
#include "toolkit/Button.h"
#include "toolkit/ScrollView.h"

bool CgUIScrollArrow::HasMore() const {
    toolkit::ScrollView* view = scrollView.Get();
    if (!view) return true;
    // Overhang is (left, bottom, right, top).
    const glm::vec4 o = view->Overhang();
    const float more = side == Side::Left ? o.x : side == Side::Down ? o.y : side == Side::Right ? o.z : o.w;
    return more > slack;
}

void CgUIScrollArrow::LateUpdate() {
    toolkit::Button* button = button_.Get();
    if (!button) {
        button = gameObject().GetComponent<toolkit::Button>();
        if (!button) return;
        button_ = button;
    }
    // Only a change reaches the button, so a resting list redraws nothing.
    button->SetInteractable(HasMore());
}
