/*
 * Creates the shared controller on demand, turns key names into codes for listeners, and runs
 * registered callbacks ahead of key polling in each frame. CanRun gates the named clicks, the
 * codes sent in by other code and the frame work alike.
 */
#include "input/InputController.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "input/UtilsKey.h"

InputController* InputController::inst() {
    // The handle is empty once the controller is destroyed, so the next call makes a new one.
    if (_inst) return _inst.Get();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::GameObject* go = e->world().CreateGameObject("InputController");
    go->DontDestroyOnLoad();
    _inst = go->AddComponent<InputController>();
    return _inst.Get();
}

void InputController::OnCreated() {
    KeyEvent::OnCreated();
    auto raise = [](Callback<int>& event, const std::string& name) {
        if (!name.empty()) event(UtilsKey::stringToKeyCode(name));
    };
    click = [this, raise](const std::string& name) {
        if (CanRun()) raise(KeyDownEventEvent, name);
    };
    doubleClick = [this, raise](const std::string& name) {
        if (CanRun()) raise(DoubleKeyDownEventEvent, name);
    };
}

bool InputController::CanRun() const {
    if (IsFreeze) return false;
    EnginePower* g = _game.Get();
    // With no game locked in, only IsFreeze can block input.
    return !g || (!g->IsStop() && !g->IsCannotControl());
}

void InputController::SetEventForKey(int key) {
    if (CanRun()) KeyDownEventEvent(key);
}

void InputController::SetEventForDoubleKey(int key) {
    if (CanRun()) DoubleKeyDownEventEvent(key);
}

void InputController::OnFrame() {
    if (!CanRun()) return;
    // A snapshot: a callback may add or remove entries; a removed one does not run.
    std::vector<std::string> keys;
    for (auto& [k, a] : _newAddEvent) keys.push_back(k);
    for (auto& k : keys) {
        auto it = _newAddEvent.find(k);
        if (it == _newAddEvent.end() || !it->second.action) continue;
        // Works on a copy, so a callback that removes or replaces its own entry does not destroy
        // the function while it is running.
        ActionInfo info = it->second;
        info.action(info.param1, info.param2, info.param3, info.param4);
    }
    KeyEvent::OnFrame();
}
