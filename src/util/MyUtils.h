#pragma once
// Clock, bit flags and component lookup. The clock and duration texts are
// UtilsTime's, reachable through MyUtils as well.
#include "engine/GameObject.h"
#include "util/UtilsTime.h"

class MyUtils : public UtilsTime {
public:
    // True when every bit of the mask `bit` is set in `state`.
    static bool IsBit(int state, int bit) { return (state & bit) == bit; }
    // `state` with the bits of `bit` set (flag) or cleared (!flag).
    static int SetBit(int state, int bit, bool flag) { return flag ? (state | bit) : (state & ~bit); }

    // The component T on `go`, added when missing; nullptr for a missing object.
    template <class T>
    static T* MayCompenont(engine::GameObject* go) {
        if (!engine::IsLive(go)) return nullptr;
        return go->GetOrAddComponent<T>();
    }
};
