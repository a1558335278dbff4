/*
 * Stores the board as HengCount rows of ShuCount ints, and the lookups index zones[x][y] only
 * after InRange has accepted x and y. The two counts and the nested vectors must therefore change
 * together, as in the constructor and Load.
 */
#include "games/chess/CubeChessZone.h"

#include <algorithm>

#include "engine/Log.h"

// Negative sizes become 0, which gives a board without cells where every position is refused.
CubeChessZone::CubeChessZone(int heng, int shu) : HengCount(std::max(0, heng)), ShuCount(std::max(0, shu)) {
    NewZone();
}

void CubeChessZone::NewZone() { zones.assign(HengCount, std::vector<int>(ShuCount, 0)); }

void CubeChessZone::Reset() {
    for (auto& row : zones) std::fill(row.begin(), row.end(), 0);
}

bool CubeChessZone::InRange(int x, int y) const {
    // Negative coordinates are refused as well: they would index before the board.
    if (x < 0 || x >= HengCount) {
        engine::Log::Error("error,x>=HengCount");
        return false;
    }
    if (y < 0 || y >= ShuCount) {
        engine::Log::Error("error,y>=ShuCount");
        return false;
    }
    return true;
}

int CubeChessZone::GetTypeFromPos(int x, int y) const {
    if (!InRange(x, y)) return 0;
    return zones[x][y];
}

bool CubeChessZone::SetTypeByPos(int type, int x, int y, bool canforceChange) {
    if (!InRange(x, y)) return false;
    int& cell = zones[x][y];
    // A taken cell keeps its piece unless the change is forced.
    if (cell != 0 && !canforceChange) return false;
    cell = type;
    return true;
}

bool CubeChessZone::HasCanDoPos() const {
    for (const auto& row : zones)
        if (std::find(row.begin(), row.end(), 0) != row.end()) return true;
    return false;
}

const std::vector<int>& CubeChessZone::zones_list() {
    // The next call overwrites the returned list. On a 3 x 3 board cell (1, 2) is at index 1 * 3 +
    // 2 = 5.
    flat_.clear();
    for (const auto& row : zones) flat_.insert(flat_.end(), row.begin(), row.end());
    return flat_;
}

void CubeChessZone::Load(const std::vector<std::vector<int>>& cells) {
    if (cells.empty() || cells.front().empty()) return;
    // Ragged rows would break every x-y lookup: each row takes the first's length.
    zones = cells;
    ShuCount = static_cast<int>(cells.front().size());
    HengCount = static_cast<int>(cells.size());
    for (auto& row : zones) row.resize(ShuCount, 0);
}
