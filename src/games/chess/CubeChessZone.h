#pragma once
// A rectangular board of HengCount x ShuCount cells: 0 is empty, otherwise
// the id of the player whose piece lies there. Coordinates out of range are
// refused with a log line.
#include <vector>

#include "games/chess/ChessGame.h"

class CubeChessZone : public ChessZone {
public:
    CubeChessZone(int heng, int shu);

    int HengCount = 0;
    int ShuCount = 0;
    std::vector<std::vector<int>> zones;

    void Reset();
    int GetTypeFromPos(int x, int y) const;
    // Stores `type` in an empty cell, or in any cell when forced.
    bool SetTypeByPos(int type, int x, int y, bool canforceChange = false);
    bool HasCanDoPos() const;
    // The cells x-major (x outer, y inner), in a list reused between calls.
    const std::vector<int>& zones_list();
    // Adopts `cells` when it has a non-empty first row.
    void Load(const std::vector<std::vector<int>>& cells);

private:
    void NewZone();
    bool InRange(int x, int y) const;
    std::vector<int> flat_;
};

class CubeChessControl : public ChessControl {
public:
    int x = 0;
    int y = 0;
    int type = 0;
};
