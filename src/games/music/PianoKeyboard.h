#pragma once
// The keyboard's own pointer handling, on the piano windows only: every
// finger on a key sounds it, a finger sliding across the keys sounds each
// key it enters, and the mouse slides the same way once it pressed a key.
// The rest of the app follows one pointer; this component reads the
// engine's per-finger events instead. A point counts as on a key only when
// the key is the topmost thing there (nothing over the keyboard: no result
// window, no message box).
//
// The first press of the mouse reaches the key through its press listener
// (the UI's one pointer), which calls MousePressed; fingers are read here.
#include <functional>
#include <map>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "games/music/KeyboardTouches.h"

namespace engine {
class GameObject;
}

class PianoKeyboard : public engine::Component {
public:
    PianoKeyboard();

    // The key index of an object hit on screen, or KeyboardTouches::kNoKey.
    std::function<int(engine::GameObject*)> KeyOfObject;
    // Sounds and flashes key `index`.
    std::function<void(int index)> PlayKey;

    // The mouse pressed key `index` (from the key's press listener).
    void MousePressed(int index);
    // The key index topmost at a screen point (window pixels), or kNoKey.
    int KeyAt(glm::vec2 screen) const;

    const KeyboardTouches& touches() const { return touches_; }

protected:
    void Update() override;
    // While the keyboard is up, frames start as soon as a finger comes down.
    void OnEnable() override;
    void OnDisable() override;

private:
    // Feeds the points between the last and the new position, so a fast slide
    // sounds every key it crossed.
    void Slide(std::int64_t pointer, glm::vec2 to);
    void Sound(int key) const;

    KeyboardTouches touches_;
    std::map<std::int64_t, glm::vec2> last_;
};
