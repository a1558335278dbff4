/*
 * Places an object's children on a grid of cells and works out which cells a rectangle may touch.
 * Reposition has two ways: with cellOf set, each child names its cell and CellPosition finds the
 * spot; otherwise the children from GetChildList fill the cells in order. BlockOf holds the
 * geometry for CellPosition and CellsWithin, while the second way computes the same span and pivot
 * shift itself, so the two must stay in step. Both ways end by invoking onReposition.
 */
#include "toolkit/Grid.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "toolkit/TemplateBinders.h"
#include "toolkit/UISystem.h"

namespace toolkit {

Grid::Grid() { WantHooks(0); }

void Grid::Start() { Reposition(); }

void Grid::RepositionSoon() { UISystem::Get().QueueReposition(this); }

// The sorts are stable, so children that compare equal keep their order in children(). Horizontal
// and Vertical read the present positions, so a child moved past another takes its place at the
// next layout.
std::vector<engine::GameObject*> Grid::GetChildList() const {
    std::vector<engine::GameObject*> list;
    for (engine::GameObject* c : gameObject().children())
        if (!hideInactive || c->activeSelf()) list.push_back(c);
    auto pos = [](engine::GameObject* g) { return g->transform().localPosition(); };
    switch (sorting) {
        case Sorting::Alphabetic:
            std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->name() < b->name(); });
            break;
        case Sorting::Horizontal:
            std::stable_sort(list.begin(), list.end(), [&](auto* a, auto* b) { return pos(a).x < pos(b).x; });
            break;
        case Sorting::Vertical:
            std::stable_sort(list.begin(), list.end(), [&](auto* a, auto* b) { return pos(a).y > pos(b).y; });
            break;
        case Sorting::Custom:
            // With no customSort set the order stays as it is. A comparator must be a strict weak
            // ordering, as std::stable_sort demands.
            if (customSort) std::stable_sort(list.begin(), list.end(), customSort);
            break;
        case Sorting::None: break;
    }
    return list;
}

namespace {

// The block's layout: cells a line, and the offset that places it by the pivot.
struct Block {
    int perLine = 1;
    glm::vec2 shift{0};
};

Block BlockOf(const Grid& g, int count) {
    Block b;
    // At least 1 even for an empty block, since cell numbers are divided by it.
    b.perLine = g.maxPerLine > 0 ? g.maxPerLine : std::max(count, 1);
    const int maxAlong = std::min(std::max(count, 1), b.perLine) - 1;
    const int maxLine = (std::max(count, 1) - 1) / b.perLine;
    const bool rows = g.arrangement == Grid::Arrangement::Horizontal;
    const float spanX = static_cast<float>(rows ? maxAlong : maxLine) * g.cellWidth;
    const float spanY = static_cast<float>(rows ? maxLine : maxAlong) * g.cellHeight;
    const glm::vec2 po = PivotOffset(g.pivot);
    // At 3 a row, 5 cells of 100 x 50 span 200 x 50 between the outer centres. A pivot offset of
    // (0.5, 0.5) then gives the shift (100, -25), which puts cell 0 at (-100, 25).
    b.shift = {spanX * po.x, -spanY + spanY * po.y};
    return b;
}

}  // namespace

glm::vec3 Grid::CellPosition(int index, int count) const {
    const Block b = BlockOf(*this, count);
    const float along = static_cast<float>(index % b.perLine), line = static_cast<float>(index / b.perLine);
    const glm::vec2 p = arrangement == Arrangement::Horizontal ? glm::vec2(cellWidth * along, -cellHeight * line)
                                                               : glm::vec2(cellWidth * line, -cellHeight * along);
    return {p - b.shift, 0};
}

std::pair<int, int> Grid::CellsWithin(const glm::vec4& rect, int count) const {
    // An empty range, last before first. The test also keeps a zero cell size out of the divisions
    // below.
    if (count <= 0 || cellWidth <= 0 || cellHeight <= 0) return {0, -1};
    const Block b = BlockOf(*this, count);
    // Cell units along x (right) and down y, from the first cell's centre.
    const float x0 = (rect.x + b.shift.x) / cellWidth, x1 = (rect.z + b.shift.x) / cellWidth;
    // The top edge, rect.w, gives the smaller number because lines count downwards.
    const float y0 = -(rect.w + b.shift.y) / cellHeight, y1 = -(rect.y + b.shift.y) / cellHeight;
    const bool rows = arrangement == Arrangement::Horizontal;
    const float lineFrom = rows ? y0 : x0, lineTo = rows ? y1 : x1;
    const float alongFrom = rows ? x0 : y0, alongTo = rows ? x1 : y1;
    // Clamped as a double before the cast, since a far-off rectangle could give a value no int
    // holds. The bounds -1 and count lie just outside the block, so a miss ends with first > last.
    auto clampIndex = [count](double v) { return static_cast<int>(std::clamp(v, -1.0, static_cast<double>(count))); };
    int first, last;
    if (b.perLine >= count) {
        first = clampIndex(std::floor(alongFrom) - 1);
        last = clampIndex(std::ceil(alongTo) + 1);
    } else {
        first = clampIndex((std::floor(lineFrom) - 1) * b.perLine);
        last = clampIndex((std::ceil(lineTo) + 2) * b.perLine - 1);
    }
    return {std::max(first, 0), std::min(last, count - 1)};
}

void Grid::Reposition() {
    if (cellOf) {
        for (engine::GameObject* c : GetChildList()) {
            const int cell = cellOf(*c);
            if (cell < 0) continue;
            glm::vec3 p = CellPosition(cell, cellCount);
            p.z = c->transform().localPosition().z;
            if (c->transform().localPosition() != p) c->transform().SetLocalPosition(p);
        }
        onReposition.Invoke();
        return;
    }
    auto list = GetChildList();
    int x = 0, y = 0, maxX = 0, maxY = 0;
    // Gathered before any child moves, because the pivot shift needs the extent of the whole
    // block.
    std::vector<glm::vec3> positions;
    positions.reserve(list.size());
    for (engine::GameObject* c : list) {
        float z = c->transform().localPosition().z;
        positions.push_back(arrangement == Arrangement::Horizontal
                                ? glm::vec3(cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), z)
                                : glm::vec3(cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), z));
        // Taken before x and y advance, so 3 children at 3 a line count as one line and not as
        // two.
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    // Place the block by the pivot (top-left is the origin as laid out).
    glm::vec2 po = PivotOffset(pivot);
    float spanX = arrangement == Arrangement::Horizontal ? static_cast<float>(maxX) * cellWidth
                                                         : static_cast<float>(maxY) * cellWidth;
    float spanY = arrangement == Arrangement::Horizontal ? static_cast<float>(maxY) * cellHeight
                                                         : static_cast<float>(maxX) * cellHeight;
    float fx = spanX * po.x, fy = -spanY + spanY * po.y;
    for (std::size_t i = 0; i < list.size(); ++i) {
        glm::vec3 p = positions[i] - glm::vec3(fx, fy, 0);
        if (list[i]->transform().localPosition() != p) list[i]->transform().SetLocalPosition(p);
    }
    onReposition.Invoke();
}

// Writes the fields directly and queues no layout. Custom has no name here: it works through
// customSort, which is set from code.
void Grid::BindTemplateFields(Grid& g, TemplateFields& f) {
    f.Read("arrangement", g.arrangement,
           {{"Horizontal", Grid::Arrangement::Horizontal}, {"Vertical", Grid::Arrangement::Vertical}});
    f.Read("sorting", g.sorting, {{"None", Grid::Sorting::None}, {"Alphabetic", Grid::Sorting::Alphabetic},
                                  {"Horizontal", Grid::Sorting::Horizontal}, {"Vertical", Grid::Sorting::Vertical}});
    f.Read("pivot", g.pivot, kPivotNames);
    f.Read("maxPerLine", g.maxPerLine);
    f.Read("cellWidth", g.cellWidth);
    f.Read("cellHeight", g.cellHeight);
    f.Read("hideInactive", g.hideInactive);
}

}  // namespace toolkit
