#pragma once
// The rules of fruit dragging, apart from the scene: how a board is dealt
// from the fruit table, when a released fruit takes a silhouette, and when
// the board and the game are over. No SDL, no scene objects.
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "games/fruit/drag/DragDrogItemData.h"

class FruitDragRules {
public:
    // One fruit of the table: its id (also its name voice) and its picture.
    struct Fruit {
        int id = 0;
        int asset = 0;
    };
    struct Board {
        std::vector<DragDrogItemData> fruits, shadows;  // in deal order
    };

    // The row heights of `count` pictures: step 450 / count (whole), the
    // first at 40 - step; -110, 40, 190 for three.
    static float RowY(int row, int count);
    // The fruits stand in deal order; the silhouette of fruit i stands in
    // row indexs[i]. Deals as many as there are fruits, at most `count`.
    static Board Deal(const std::vector<Fruit>& shuffled, const std::vector<int>& indexs, int count);
    // A fruit at `at` takes the silhouette at `shadowAt` (both in the fruit's
    // container) when it is the same fruit, the silhouette is still empty and
    // the distance is under `sameOffset`.
    static bool Takes(const DragDrogItemData& fruit, glm::vec2 at, const DragDrogItemData& shadow, glm::vec2 shadowAt,
                      float sameOffset);
    // Every silhouette is full.
    static bool IsOver(const std::vector<const DragDrogItemData*>& shadows);
    // After a board is cleared: true while more boards follow.
    static bool MoreBoards(int curTimes, int maxTimes) { return curTimes < maxTimes; }
};
