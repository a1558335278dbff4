#include "toolkit/Grid.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "toolkit/TemplateBinders.h"
#include "toolkit/UISystem.h"

namespace toolkit {

Grid::Grid() { WantHooks(0); }

void Grid::Start() { Reposition(); }

void Grid::RepositionSoon() { UISystem::Get().QueueReposition(this); }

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
            if (customSort) std::stable_sort(list.begin(), list.end(), customSort);
            break;
        case Sorting::None: break;
    }
    return list;
}

void Grid::Reposition() {
    auto list = GetChildList();
    int x = 0, y = 0, maxX = 0, maxY = 0;
    std::vector<glm::vec3> positions;
    positions.reserve(list.size());
    for (engine::GameObject* c : list) {
        float z = c->transform().localPosition().z;
        positions.push_back(arrangement == Arrangement::Horizontal
                                ? glm::vec3(cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), z)
                                : glm::vec3(cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), z));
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
