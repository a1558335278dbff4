/*
 * Turns each call into an event for the listeners; Replay clears both flags first, while Continue
 * clears IsStop and leaves IsOver alone.
 */
#include "games/chess/ChessGame.h"

void ChessGame::Replay() {
    IsStop = false;
    IsOver = false;
    OnPlay.Invoke();
}

void ChessGame::Do(const ChessControl& control) { OnDo.Invoke(&control); }

void ChessGame::Stop() {
    IsStop = true;
    OnPlay.Invoke();
}

void ChessGame::NextTurn() { OnNextTurn.Invoke(); }

void ChessGame::Continue() {
    IsStop = false;
    OnPlay.Invoke();
}

void ChessGame::Over(int player) {
    IsOver = true;
    OnOver.Invoke(player);
}
