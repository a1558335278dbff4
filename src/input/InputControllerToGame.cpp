/*
 * Turns raw key codes and a virtual joystick's angle into abstract game keys and forwards them to
 * listeners. The singleton is built on first use and hooks its callbacks into the key controller,
 * which then drives it. Those callbacks capture nothing and look the instance up when they run, so
 * one that fires after the instance is dropped does nothing. Without a controller, the forwarding
 * methods do nothing and the queries answer false.
 */
#include "input/InputControllerToGame.h"

#include <cmath>

#include "core/GameElement.h"
#include "input/UtilsKey.h"

InputControllerToGame& InputControllerToGame::inst() {
    if (!_inst) {
        _inst.reset(new InputControllerToGame());
        _inst->SetUp();
    }
    return *_inst;
}

void InputControllerToGame::SetUp() {
    InputController* c = InputController::inst();
    controller = c;
    if (!c) return;
    c->KeyDownEventEvent = [](int code) {
        if (_inst) _inst->KeyDownEventEvent(UtilsKey::KeyCodeToCg(code));
    };
    c->DoubleKeyDownEventEvent = [](int code) {
        if (_inst) _inst->DoubleKeyDownEventEvent(UtilsKey::KeyCodeToCg(code));
    };
    c->DestroyHandle = [] {
        // The controller is going: the next use starts over with a new one.
        _inst.reset();
    };
    ActionInfo joystick;
    joystick.Init([](const std::any&, const std::any&, const std::any&, const std::any&) {
        if (_inst) _inst->JoystickStep();
    });
    c->AddNewEvent(kFrameKey, std::move(joystick));
}

// The null test keeps a null power from counting as the default one when that is null too.
void InputControllerToGame::SetPower(EnginePower* power, JOY_TYPE) {
    InputController* c = controller.Get();
    if (!c) return;
    c->SetPower(power);
    if (power && power == GameElement::DefaultPower()) c->LockFromGame(power);
}

bool InputControllerToGame::CanRun() const { return controller && controller->CanRun(); }

// Feeds a key in as if it had been pressed, but only while the controller may run. Code 106 is
// found as "J" and arrives as Attack; an unmapped code still fires, with None.
void InputControllerToGame::SetEventForKey(int key) {
    if (CanRun()) KeyDownEventEvent(UtilsKey::KeyCodeToCg(key));
}

void InputControllerToGame::SetEventForDoubleKey(int key) {
    if (CanRun()) DoubleKeyDownEventEvent(UtilsKey::KeyCodeToCg(key));
}

void InputControllerToGame::AddNewEvent(const std::string& type_key, ActionInfo action) {
    if (InputController* c = controller.Get()) c->AddNewEvent(type_key, std::move(action));
}

void InputControllerToGame::RemoveNewEven(const std::string& type_key) {
    if (InputController* c = controller.Get()) c->RemoveNewEven(type_key);
}

bool InputControllerToGame::IsFreeze() const { return controller && controller->IsFreeze; }

void InputControllerToGame::SetFreeze(bool freeze) {
    if (InputController* c = controller.Get()) c->IsFreeze = freeze;
}

// A press takes two frames with a direction: from UpLasting the first moves to Down, the second to
// DownLasting and sends the key down. Release mirrors this through Up to UpLasting.
void InputControllerToGame::JoystickStep() {
    const bool hasDir = IsJoystickMove;
    if (hasDir) {
        dirAngle = static_cast<int>(std::nearbyint(joystickAngle));  // halves to the even neighbour
        // Cleared before the listeners run, so the joystick must set it again for the next frame.
        IsJoystickMove = false;
        switch (isJoyDownOrUp) {
            case joyDownType::Down:
                isJoyDownOrUp = joyDownType::DownLasting;
                KeyDownEventEvent(CgKeyCode::Dir);
                break;
            case joyDownType::Up:
            case joyDownType::UpLasting: isJoyDownOrUp = joyDownType::Down; break;
            case joyDownType::DownLasting: break;
        }
        DirEvent(dirAngle);
        return;
    }
    switch (isJoyDownOrUp) {
        case joyDownType::Up:
            isJoyDownOrUp = joyDownType::UpLasting;
            KeyUpEvent(CgKeyCode::Dir);
            break;
        case joyDownType::Down:
        case joyDownType::DownLasting: isJoyDownOrUp = joyDownType::Up; break;
        case joyDownType::UpLasting: break;
    }
}
