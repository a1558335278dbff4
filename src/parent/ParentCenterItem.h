#pragma once
// An item of the parent center's recommended-apps list: shows one app of
// the cross-promotion list through its InterpolateNewComponent.
#include <any>

#include "engine/Handle.h"
#include "services/promo/InterpolateNewComponent.h"
#include "ui/components/list/CgListItem.h"

class ParentCenterItem : public CgListItem {
public:
    engine::Handle<InterpolateNewComponent> com;

    // The list's display callback, the item switched on, the app handed to `com`.
    void displayData(const std::any& _data) override;
};
