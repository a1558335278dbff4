#pragma once
// A small board-game framework: a game with its turn events, a rule that
// judges moves, a board and a move. The three-in-a-row game specialises
// each; nothing here knows the board's shape.
#include "util/CallbackList.h"

class ChessZone {
public:
    virtual ~ChessZone() = default;
};

// One move; a game's own move type derives from it.
class ChessControl {
public:
    virtual ~ChessControl() = default;
};

class ChessRule {
public:
    virtual ~ChessRule() = default;
    virtual bool CheckCanDo(const ChessControl& /*control*/) const { return false; }
    virtual bool CheckIsWin(const ChessControl& /*control*/) const { return false; }
    virtual bool CheckIsLose(const ChessControl& /*control*/) const { return false; }
};

// The game's state and events. Listeners run in the order they were added;
// the game's state is already changed when an event is raised.
class ChessGame {
public:
    ChessGame() = default;
    virtual ~ChessGame() = default;
    ChessGame(const ChessGame&) = delete;
    ChessGame& operator=(const ChessGame&) = delete;

    bool IsStop = false;
    bool IsOver = false;
    CallbackList<> OnPlay, OnStop, OnContinue, OnNextTurn;
    CallbackList<int> OnOver;  // the winner, or -1 for a draw
    CallbackList<const ChessControl*> OnDo;

    // Derived constructors call it once they are complete (a virtual call
    // from this constructor would not reach them).
    virtual void Init() {}
    virtual void Replay();
    virtual void Do(const ChessControl& control);
    virtual void Stop();
    virtual int GetPrevPlayer() const { return 0; }
    virtual int GetCurPlayer() const { return 0; }
    virtual int GetNextPlayer() const { return 0; }
    virtual void NextTurn();
    virtual void Continue();
    virtual void Over(int player);
};
