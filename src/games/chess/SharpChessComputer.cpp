#include "games/chess/SharpChessComputer.h"

#include <array>
#include <vector>

namespace {

// The eight lines of a 3 x 3 board as cell indices (3 x x + y).
constexpr std::array<std::array<int, 3>, 8> kLines{{
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8},  // x fixed
    {0, 3, 6}, {1, 4, 7}, {2, 5, 8},  // y fixed
    {0, 4, 8}, {2, 4, 6},             // diagonals
}};

int At(const CubeChessZone& zone, int i) { return zone.zones[i / 3][i % 3]; }

bool IsThreeByThree(const CubeChessZone& zone) {
    return zone.HengCount == 3 && zone.ShuCount == 3 && zone.zones.size() == 3;
}

}  // namespace

int SharpChessComputer::Completing(const CubeChessZone& zone, int player) {
    if (!IsThreeByThree(zone)) return -1;
    for (const auto& line : kLines) {
        int mine = 0, empty = -1, emptyCount = 0;
        for (int i : line) {
            const int v = At(zone, i);
            if (v == player) ++mine;
            if (v == 0) {
                empty = i;
                ++emptyCount;
            }
        }
        if (mine == 2 && emptyCount == 1) return empty;
    }
    return -1;
}

int SharpChessComputer::ChooseCell(const CubeChessZone& zone, int me, int other, std::mt19937& random) {
    if (!IsThreeByThree(zone)) return -1;
    if (int win = Completing(zone, me); win >= 0) return win;
    if (int block = Completing(zone, other); block >= 0) {
        // Drawn only when there is something to block, so the chance is per threat.
        if (std::uniform_int_distribution<int>(0, kBlockOutOf - 1)(random) < kBlockChances) return block;
    }
    std::vector<int> free;
    for (int i = 0; i < 9; ++i)
        if (At(zone, i) == 0) free.push_back(i);
    if (free.empty()) return -1;
    return free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random)];
}
