#pragma once
// The rules of the number puzzle, apart from the scene: which numbers a
// board shows, when a released piece fits, and what a placement leads to.
// No SDL, no scene objects.
#include <glm/glm.hpp>
#include <vector>

class NumberPuzzleRules {
public:
    static constexpr float dis = 100;  // the farthest a released piece may be from its slot
    static constexpr int kFirstMin = 1, kFirstEnd = 7;  // later boards start at 1 .. 6

    // Board 1 always starts at 1; a later board at `draw`, a random number
    // of [kFirstMin, kFirstEnd).
    static int FirstNumber(int curLvl, int draw) { return curLvl == 1 ? 1 : draw; }
    // The numbers of linkers 0 .. n-1.
    static std::vector<int> Numbers(int first, int n);
    static bool Fits(glm::vec3 piece, glm::vec3 slot) { return glm::distance(piece, slot) <= dis; }

    enum class AfterPlacement { SayNumber, NextBoard, GameOver };
    // What the placement that made `placed` of `pieces` on board `curLvl` leads to.
    static AfterPlacement Placed(int placed, int pieces, int curLvl, int maxLvl);
};
