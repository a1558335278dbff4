/*
 * Plays one move to its outcome: the win test reads the board after the piece lands and precedes
 * the full-board test, so a winning ninth piece is no draw.
 */
#include "games/chess/SharpChessGameController.h"

void SharpChessGameController::Init(SharpChessGame* g) {
    game = g;
    rule.AttachZone(g ? &g->zone : nullptr);
}

bool SharpChessGameController::Do(int x, int y, int type) {
    if (!game) return false;
    cc.x = x;
    cc.y = y;
    cc.type = type;
    if (!rule.CheckCanDo(cc)) return false;
    game->Do(cc);
    if (rule.CheckIsWin(cc))
        game->Over(type);
    else if (game->zone.HasCanDoPos())
        game->NextTurn();
    else
        game->Over(-1);
    return true;
}
