/*
 * Keeps one entry per pressed pointer, even beside the keys, so a finger that slides off a key and
 * back sounds it again.
 */
#include "games/music/KeyboardTouches.h"

int KeyboardTouches::Down(std::int64_t pointer, int key) {
    keys_[pointer] = key;
    return key;
}

int KeyboardTouches::Move(std::int64_t pointer, int key) {
    auto it = keys_.find(pointer);
    if (it == keys_.end() || it->second == key) return kNoKey;
    it->second = key;
    return key;
}

int KeyboardTouches::KeyOf(std::int64_t pointer) const {
    auto it = keys_.find(pointer);
    return it == keys_.end() ? kNoKey : it->second;
}
