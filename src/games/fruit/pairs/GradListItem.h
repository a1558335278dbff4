#pragma once
// A list item that shows a grade as stars (its data: the grade as text).
#include <any>

#include "engine/Handle.h"
#include "ui/components/bars/CgStarReviewType1.h"
#include "ui/components/list/CgListItem.h"

class GradListItem : public CgListItem {
public:
    engine::Handle<CgStarReviewType1> starView;
    int MaxLevel = 3;

    void displayData(const std::any& data) override;
};
