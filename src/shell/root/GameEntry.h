#pragma once
// Where the application root registers itself when it is created.
#include "engine/Handle.h"

class Game;

class GameEntry {
public:
    // The registered root (nullptr once it is destroyed).
    static Game* CurrentGame() { return current_.Get(); }

    // Registers a root. A second live root is refused ("why startGame
    // again??"); a null one is logged ("game is null") and stored all the same.
    static void StartGame(Game* game);

    template <class T>
    static T* GetCurrentGame() {
        return dynamic_cast<T*>(CurrentGame());
    }

private:
    static inline engine::Handle<Game> current_;
};
