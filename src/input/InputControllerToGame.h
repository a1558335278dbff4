#pragma once
// The game-key layer over the key controller: keys become abstract game keys
// (CgKeyCode), and a virtual joystick's angle becomes a held direction key.
// The application root starts it once, as its power source:
//   InputControllerToGame::inst().SetPower(root);
// Destroying the controller drops this instance; the next use makes a new one.
#include <memory>

#include "core/EnginePower.h"
#include "engine/Handle.h"
#include "input/CgKeyCode.h"
#include "input/InputController.h"

class InputControllerToGame {
public:
    enum class joyDownType { Down = 0, DownLasting = 1, Up = 2, UpLasting = 3 };
    enum class JOY_TYPE { LEFT = 0, RIGHT = 1, ALL = 2, None = 3 };
    static constexpr const char* kFrameKey = "InputControllerToGame";

    static InputControllerToGame& inst();
    // True while an instance exists (no creation).
    static bool exists() { return static_cast<bool>(_inst); }

    engine::Handle<InputController> controller;
    bool IsJoystickMove = false;  // set by a joystick for one frame
    float joystickAngle = 0;
    joyDownType isJoyDownOrUp = joyDownType::UpLasting;
    int dirAngle = 0;
    Callback<CgKeyCode> DoubleKeyDownEventEvent, KeyDownEventEvent, KeyUpEvent;
    Callback<int> DirEvent;

    // Hands `power` to the controller; the application root also locks it.
    void SetPower(EnginePower* power, JOY_TYPE joyType = JOY_TYPE::None);
    void SetEventForKey(int key);
    void SetEventForDoubleKey(int key);
    void AddNewEvent(const std::string& type_key, ActionInfo action);
    void RemoveNewEven(const std::string& type_key);
    bool IsFreeze() const;
    void SetFreeze(bool freeze);
    void UseJoystick(JOY_TYPE) {}
    void UnUseJoyStick(JOY_TYPE) {}

    // The joystick step of one frame.
    void JoystickStep();

private:
    InputControllerToGame() = default;
    void SetUp();
    bool CanRun() const;

    static inline std::unique_ptr<InputControllerToGame> _inst;
};
