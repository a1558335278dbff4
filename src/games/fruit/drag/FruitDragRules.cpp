/*
 * Computes boards and fits from plain data, so the window can build scene objects from the result
 * and ask the same rules again at each release.
 */
#include "games/fruit/drag/FruitDragRules.h"

#include <algorithm>

float FruitDragRules::RowY(int row, int count) {
    // Whole division: four rows give step 112 and heights -72, 40, 152, 264. A count of 0 would
    // otherwise divide by zero.
    const int step = count > 0 ? 450 / count : 0;
    return static_cast<float>(40 - step + row * step);
}

FruitDragRules::Board FruitDragRules::Deal(const std::vector<Fruit>& shuffled, const std::vector<int>& indexs,
                                           int count) {
    Board board;
    const int n = std::min<int>(count, static_cast<int>(shuffled.size()));
    for (int i = 0; i < n; ++i) {
        const Fruit& f = shuffled[static_cast<std::size_t>(i)];
        DragDrogItemData fruit;
        fruit.assetId = f.asset;
        fruit.typeInt = f.id;
        fruit.isDrag = true;
        fruit._color = {1, 1, 1, 1};
        fruit.originPosition = {0, RowY(i, count)};
        DragDrogItemData shadow = fruit;
        shadow.isDrag = false;
        // With indexs {2, 0, 1}, fruit 0 stands in row 0 and its silhouette in row 2. A fruit
        // beyond the end of indexs keeps its own row.
        const int row = i < static_cast<int>(indexs.size()) ? indexs[static_cast<std::size_t>(i)] : i;
        shadow.originPosition = {0, RowY(row, count)};
        board.fruits.push_back(fruit);
        board.shadows.push_back(shadow);
    }
    return board;
}

bool FruitDragRules::Takes(const DragDrogItemData& fruit, glm::vec2 at, const DragDrogItemData& shadow,
                           glm::vec2 shadowAt, float sameOffset) {
    if (shadow.isDrag || shadow.isFull || shadow.typeInt != fruit.typeInt) return false;
    return glm::distance(at, shadowAt) < sameOffset;
}

bool FruitDragRules::IsOver(const std::vector<const DragDrogItemData*>& shadows) {
    // A null entry counts as full, and an empty list is over.
    return std::all_of(shadows.begin(), shadows.end(), [](const DragDrogItemData* s) { return !s || s->isFull; });
}
