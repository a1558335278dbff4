/*
 * Judges moves by reading the attached board and never writing to it. A move is checked while its
 * cell is still empty and a win once the piece is there, so just the lines through that cell are
 * compared.
 */
#include "games/chess/SharpChessRule.h"

namespace {

const CubeChessControl* AsCube(const ChessControl& c) { return dynamic_cast<const CubeChessControl*>(&c); }

}  // namespace

// The size must be exactly 3 x 3 because the line checks wrap after index 2 and the diagonals name
// fixed cells.
bool SharpChessRule::InBoard(int x, int y) const {
    return zone && x >= 0 && y >= 0 && x < zone->HengCount && y < zone->ShuCount && zone->HengCount == 3 &&
           zone->ShuCount == 3;
}

bool SharpChessRule::CheckCanDo(const ChessControl& control) const {
    const CubeChessControl* c = AsCube(control);
    if (!c || !zone) return false;
    if (!InBoard(c->x, c->y)) {
        zone->GetTypeFromPos(c->x, c->y);  // logs which coordinate is off the board
        return false;  // a cell off the board can never take a piece
    }
    return zone->zones[c->x][c->y] == 0;
}

bool SharpChessRule::CheckIsWin(const ChessControl& control) const {
    const CubeChessControl* c = AsCube(control);
    if (!c || !InBoard(c->x, c->y)) return false;
    return CheckHengLine(c->x, c->y) || CheckShuLine(c->x, c->y) || CheXieHeng(c->x, c->y);
}

bool SharpChessRule::CheckHengLine(int x, int y) const {
    const auto& z = zone->zones;
    const int v = z[x][y];
    // From x = 1 this gives 2 and then 0, so the rest of the line is found whichever cell was
    // filled.
    const int x1 = GetNextOffset(x), x2 = GetNextOffset(x1);
    return v != 0 && z[x1][y] == v && z[x2][y] == v;
}

bool SharpChessRule::CheckShuLine(int x, int y) const {
    const auto& z = zone->zones;
    const int v = z[x][y];
    const int y1 = GetNextOffset(y), y2 = GetNextOffset(y1);
    return v != 0 && z[x][y1] == v && z[x][y2] == v;
}

bool SharpChessRule::CheXieHeng(int x, int y) const {
    const auto& z = zone->zones;
    const int v = z[x][y];
    if (v == 0) return false;
    // The centre (1, 1) lies on both diagonals, so a mismatch here still falls through to the
    // other one.
    if (x == y && z[0][0] == v && z[1][1] == v && z[2][2] == v) return true;
    return x + y == 2 && z[0][2] == v && z[1][1] == v && z[2][0] == v;
}
