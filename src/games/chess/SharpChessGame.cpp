/*
 * Keeps the board and the turn order in step with the base game; NextTurn moves the turn first, so
 * GetCurPlayer already names the new player when the base step runs.
 */
#include "games/chess/SharpChessGame.h"

void SharpChessGame::Init() {
    ChessGame::Init();
    turnMrg.Init(2);
    zone = CubeChessZone(3, 3);
}

void SharpChessGame::Replay() {
    ChessGame::Replay();
    zone.Reset();
    turnMrg.Replay();
}

void SharpChessGame::Do(const ChessControl& control) {
    if (const auto* c = dynamic_cast<const CubeChessControl*>(&control)) zone.SetTypeByPos(c->type, c->x, c->y, false);
    ChessGame::Do(control);
}

void SharpChessGame::NextTurn() {
    turnMrg.NextTurn();
    ChessGame::NextTurn();
}
