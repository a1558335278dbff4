#pragma once
// The key controller of the app (single instance, kept across scene loads):
// runs the per-frame callbacks other code registers, then polls the keys and
// raises key-down and double key-down events with engine key codes. Does
// nothing while the application root it is locked to is stopped or
// uncontrollable, or while frozen.
#include <any>
#include <functional>
#include <map>
#include <string>

#include "core/EnginePower.h"
#include "engine/Handle.h"
#include "input/KeyEvent.h"

struct ActionInfo {
    std::any param1, param2, param3, param4;
    std::function<void(const std::any&, const std::any&, const std::any&, const std::any&)> action;

    void Init(std::function<void(const std::any&, const std::any&, const std::any&, const std::any&)> _action,
              std::any _param1 = {}, std::any _param2 = {}, std::any _param3 = {}, std::any _param4 = {}) {
        action = std::move(_action);
        param1 = std::move(_param1);
        param2 = std::move(_param2);
        param3 = std::move(_param3);
        param4 = std::move(_param4);
    }
};

class InputController : public KeyEvent {
public:
    // Made on first use: a scene object "InputController" with the component.
    static InputController* inst();

    Callback<> DestroyHandle;
    Callback<int> DoubleKeyDownEventEvent, KeyDownEventEvent;
    bool IsFreeze = false;

    void LockFromGame(EnginePower* game) { _game = game; }
    void UnLockFromGame() { _game = nullptr; }
    bool isLocked() const { return static_cast<bool>(_game); }
    void SetEventForKey(int key);
    void SetEventForDoubleKey(int key);
    // Replaces the entry of `type_key`.
    void AddNewEvent(const std::string& type_key, ActionInfo action) { _newAddEvent[type_key] = std::move(action); }
    void RemoveNewEven(const std::string& type_key) { _newAddEvent.erase(type_key); }
    bool CanRun() const;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroy() override { DestroyHandle(); }

private:
    static inline engine::Handle<InputController> _inst;
    EnginePowerRef _game;
    std::map<std::string, ActionInfo> _newAddEvent;
};
