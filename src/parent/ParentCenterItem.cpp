/*
 * Shows one list entry through its component, passing no app when the entry holds another type.
 */
#include "parent/ParentCenterItem.h"

void ParentCenterItem::displayData(const std::any& _data) {
    CgListItem::displayData(_data);
    SetActive(&gameObject(), true);
    const InterpolateNew* app = std::any_cast<InterpolateNew>(&_data);
    if (InterpolateNewComponent* c = com.Get()) c->SetData(app ? std::optional<InterpolateNew>(*app) : std::nullopt);
}
