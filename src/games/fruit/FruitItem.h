#pragma once
// One fruit icon of the fruit book's list.
#include "engine/Handle.h"
#include "toolkit/Texture.h"
#include "ui/components/list/CgListItem.h"

class FruitItem : public CgListItem {
public:
    int id = 0;
    engine::Handle<toolkit::Texture> icon;

    // `data` is the fruit id (an int, or its text).
    void displayData(const std::any& data) override;
};
