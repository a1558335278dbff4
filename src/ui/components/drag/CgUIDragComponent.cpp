/*
 * Keeps the press point in pos, so a press at (10, 10) released at (40, 15) reports (30, 5).
 */
#include "ui/components/drag/CgUIDragComponent.h"

#include "toolkit/UICamera.h"

glm::vec2 CgUIDragComponent::Pointer() { return toolkit::UICamera::lastEventPosition(); }

void CgUIDragComponent::Awake() {}

void CgUIDragComponent::OnPressed(bool pressed) {
    if (pressed) {
        pos = Pointer();
        return;
    }
    DoDragEnd(Pointer() - pos);
}
