#pragma once
// The guiding finger of a drag game: on its first board, the tutorial
// overlay shows a finger dragging the first piece to its target, again every
// few seconds, until the child's first successful drop in that game. Once a
// child has placed a piece in a game, that game shows the finger no more
// (kept in the preferences store).
#include <string>

#include "engine/GameObject.h"

class Window;
namespace toolkit {
class Widget;
}

class DragGuide {
public:
    explicit DragGuide(int gameType) : gameType_(gameType) {}

    // True once a child has placed a piece in this game.
    bool IsDone() const;
    // Shows the finger over `window` unless this game is done.
    void Show(Window* window, toolkit::Widget* piece, engine::GameObject* target);
    // The child placed a piece: the finger goes, for good.
    void Done(Window* window);
    void Hide(Window* window);

    // The preference key of a game's finger.
    static std::string PrefsKey(int gameType);

private:
    int gameType_;
};
