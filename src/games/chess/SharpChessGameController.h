#pragma once
// Turns a tap on a cell into a move: refused on a taken cell, otherwise
// placed, then a win, the next turn, or a draw on a full board.
#include <memory>

#include "games/chess/SharpChessGame.h"
#include "games/chess/SharpChessRule.h"

class SharpChessGameController {
public:
    // The game is held, not owned; it must outlive the controller.
    void Init(SharpChessGame* g);
    // False when the move was refused (taken cell, off the board, no game).
    bool Do(int x, int y, int type);

    SharpChessRule rule;
    SharpChessGame* game = nullptr;
    CubeChessControl cc;
};
