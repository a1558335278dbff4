#pragma once
// The three-in-a-row judge: a move is allowed on an empty cell, and wins
// when a row, column or diagonal through the cell just filled is all the
// mover's.
#include "games/chess/ChessGame.h"
#include "games/chess/CubeChessZone.h"

class SharpChessRule : public ChessRule {
public:
    // The board is held, not owned; it must outlive the rule.
    void AttachZone(const CubeChessZone* z) { zone = z; }
    bool CheckCanDo(const ChessControl& control) const override;
    bool CheckIsWin(const ChessControl& control) const override;
    bool CheckIsLose(const ChessControl& /*control*/) const override { return false; }
    // The next index on a line of three, cyclic.
    static int GetNextOffset(int pos) { return pos == 2 ? 0 : pos + 1; }

    const CubeChessZone* zone = nullptr;

private:
    bool CheckHengLine(int x, int y) const;
    bool CheckShuLine(int x, int y) const;
    bool CheXieHeng(int x, int y) const;
    bool InBoard(int x, int y) const;
};
