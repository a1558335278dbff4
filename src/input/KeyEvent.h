#pragma once
// Key polling every frame: a key press becomes its name (click), a second
// press of the same key within the double-press window a double press
// (doubleClick), and held keys are reported while they are held (keyLasting).
// Works only while its power source is neither stopped nor uncontrollable.
#include <string>

#include "core/ControllerBase.h"
#include "util/Callback.h"

class KeyEvent : public ControllerBase {
public:
    // The double-press window in steps of 0.01 a frame (50 frames).
    static inline float doubleListenTime = 0.5f;
    static inline bool isDouble = false;
    static inline std::string doubleKey;

    KeyEvent() { WantHooks(kUpdate); }

    Callback<const std::string&> click, keyLasting, doubleClick;
    float keyDownTime = 0;
    std::string prevKey;

    // True without a power source, else while it is neither stopped nor uncontrollable.
    virtual bool CanUpdate() const;

protected:
    void Awake() override { OnCreated(); }
    void Update() override { OnFrame(); }
    virtual void OnCreated();
    // The key polling of one frame.
    virtual void OnFrame();
};
