/*
 * Polls the keyboard once a frame and sorts presses into single and double ones by comparing the
 * name with the previous press. While control is withheld the frame is skipped whole, so the
 * double-press timer stands still too.
 */
#include "input/KeyEvent.h"

#include "engine/Input.h"
#include "input/UtilsKey.h"

bool KeyEvent::CanUpdate() const {
    EnginePower* p = Power();
    return !p || (!p->IsStop() && !p->IsCannotControl());
}

void KeyEvent::OnCreated() {
    isDouble = false;
    prevKey.clear();
    doubleKey.clear();
    keyDownTime = 0;
}

void KeyEvent::OnFrame() {
    if (!CanUpdate()) return;
    if (keyDownTime >= doubleListenTime) {
        keyDownTime = 0;
        prevKey.clear();
    }
    keyDownTime += 0.01f;
    if (engine::Input::anyKeyDown()) {
        const std::string name = UtilsKey::getKeyDownCode(true);
        // An unnamed key never counts as a double press, though click still receives its empty
        // name.
        if (!name.empty() && name == prevKey) {
            isDouble = true;
            keyDownTime = 0;
            doubleKey = name;
            doubleClick(name);
        } else {
            click(name);
            doubleKey.clear();
            isDouble = false;
        }
        // Kept after a double press as well, so a quick third press is another double.
        prevKey = name;
    }
    const std::string held = UtilsKey::getKeysCode();
    if (!held.empty()) keyLasting(held);
    else isDouble = false;
}
