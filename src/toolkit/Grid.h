#pragma once
// Lays its children out in cells: rows (Horizontal: left to right, then
// down) or columns (Vertical: top to bottom, then right), `maxPerLine` per
// line (0: one line), cells of `cellWidth` x `cellHeight`, the block placed
// by `pivot` around the grid's origin. With `hideInactive` inactive children
// take no cell. It lays out on its first frame, when `Reposition()` is
// called (now), or in the next layout pass after `RepositionSoon()`.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "toolkit/Notification.h"
#include "toolkit/Widget.h"

namespace toolkit {

class TemplateFields;

class Grid : public engine::Component {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(Grid& grid, TemplateFields& fields);

    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

    Grid();

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    std::function<bool(engine::GameObject*, engine::GameObject*)> customSort;  // for Custom
    Pivot pivot = Pivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool hideInactive = true;
    Notification<> onReposition;

    void Reposition();
    void RepositionSoon();
    // Children that take a cell, in layout order.
    std::vector<engine::GameObject*> GetChildList() const;

protected:
    void Start() override;
};

}  // namespace toolkit
