#pragma once
// A gentle computer player for three in a row, so that a small child can
// win: it completes its own line when it can, blocks the child's line two
// times out of three, and otherwise takes a free cell at random.
#include <random>

#include "games/chess/CubeChessZone.h"

class SharpChessComputer {
public:
    static constexpr int kBlockOutOf = 3;  // blocks when a draw in [0, 3) is below 2
    static constexpr int kBlockChances = 2;

    // The cell index (3 x x + y) for `me` against `other`, or -1 on a full
    // board. `random` draws the block chance and the free cell.
    static int ChooseCell(const CubeChessZone& zone, int me, int other, std::mt19937& random);
    // The empty cell that completes a line of `player`'s, or -1.
    static int Completing(const CubeChessZone& zone, int player);
};
