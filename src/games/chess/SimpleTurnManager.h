/*
 * Passes the turn round in a circle: with two players, 2 + 1 exceeds PlayCount and gives 1 again.
 * OnNextTurn runs after both player fields have changed, so listeners read the new turn.
 */
#pragma once
// Whose turn it is among PlayCount players numbered from 1.
#include "util/CallbackList.h"

class SimpleTurnManager {
public:
    CallbackList<> OnNextTurn;
    int PlayCount = 0;
    int CurrentPlayer = 1;
    int PrevPlayer = -1;

    void Init(int playCount) {
        PlayCount = playCount;
        CurrentPlayer = 1;
    }
    void Replay() {
        CurrentPlayer = 1;
        PrevPlayer = -1;
    }
    void NextTurn() {
        PrevPlayer = CurrentPlayer;
        CurrentPlayer = NextPlayer();
        OnNextTurn.Invoke();
    }
    int NextPlayer() const { return CurrentPlayer + 1 > PlayCount ? 1 : CurrentPlayer + 1; }
};
