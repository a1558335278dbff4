#pragma once
// Which key each finger (or the mouse) is on, for whole-hand play: a finger
// that comes down on a key sounds it, a finger that slides onto another key
// sounds that one (a glissando), and several fingers sound several keys.
// Plain bookkeeping: the caller finds the key under each point.
//
//   int k = touches.Down(finger, keyUnderFinger);   // k >= 0: sound key k
//   k = touches.Move(finger, keyUnderFinger);       // only when it entered a new key
//   touches.Up(finger);
#include <cstdint>
#include <map>

class KeyboardTouches {
public:
    static constexpr std::int64_t kMouse = -1000;  // the mouse's pointer id
    static constexpr int kNoKey = -1;

    // The pointer came down on `key` (kNoKey: beside the keys). The key to
    // sound, or kNoKey. A pointer already down starts over.
    int Down(std::int64_t pointer, int key);
    // The pointer is now on `key`: the key to sound when it entered one, else
    // kNoKey. Pointers that never came down are ignored.
    int Move(std::int64_t pointer, int key);
    void Up(std::int64_t pointer) { keys_.erase(pointer); }
    void Clear() { keys_.clear(); }

    bool IsDown(std::int64_t pointer) const { return keys_.count(pointer) != 0; }
    // kNoKey for a pointer that is up or beside the keys.
    int KeyOf(std::int64_t pointer) const;
    int PointersDown() const { return static_cast<int>(keys_.size()); }

private:
    std::map<std::int64_t, int> keys_;
};
