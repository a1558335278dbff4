#pragma once
// Lays its children out in cells: rows (Horizontal: left to right, then
// down) or columns (Vertical: top to bottom, then right), `maxPerLine` per
// line (0: one line), cells of `cellWidth` x `cellHeight`, the block placed
// by `pivot` around the grid's origin. With `hideInactive` inactive children
// take no cell. It lays out on its first frame, when `Reposition()` is
// called (now), or in the next layout pass after `RepositionSoon()`.
#include <functional>
#include <utility>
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
    // For a list that keeps objects for only some of its cells: the number of
    // cells the block has and the cell of each child (-1: leave it where it
    // is). Unset, the children take the cells in layout order.
    int cellCount = 0;
    std::function<int(const engine::GameObject&)> cellOf;

    void Reposition();
    void RepositionSoon();
    // Children that take a cell, in layout order.
    std::vector<engine::GameObject*> GetChildList() const;
    // Where cell `index` of a block of `count` cells lies, in this object's space.
    glm::vec3 CellPosition(int index, int count) const;
    // The first and last cell of a block of `count` whose item may show in
    // `rect` (xMin, yMin, xMax, yMax in this object's space), a line more on
    // either side; first > last when there are none.
    std::pair<int, int> CellsWithin(const glm::vec4& rect, int count) const;

protected:
    void Start() override;
};

}  // namespace toolkit
