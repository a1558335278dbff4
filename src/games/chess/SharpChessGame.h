#pragma once
// Three in a row for two players on a 3 x 3 board; player 1 moves first.
#include "games/chess/ChessGame.h"
#include "games/chess/CubeChessZone.h"
#include "games/chess/SimpleTurnManager.h"

class SharpChessGame : public ChessGame {
public:
    SharpChessGame() { SharpChessGame::Init(); }

    SimpleTurnManager turnMrg;
    CubeChessZone zone{3, 3};

    void Init() override;
    // OnPlay is raised before the board is cleared.
    void Replay() override;
    // Places the control's piece (never over another), then raises OnDo.
    void Do(const ChessControl& control) override;
    int GetPrevPlayer() const override { return turnMrg.PrevPlayer; }
    int GetCurPlayer() const override { return turnMrg.CurrentPlayer; }
    int GetNextPlayer() const override { return turnMrg.NextPlayer(); }
    void NextTurn() override;
};
