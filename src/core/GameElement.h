#pragma once
// Base of game-world components that honour the application pause and, when
// asked, receive the pointer on their collider (useMouseDown) and drags
// (useDrag) as overridable operations.
#include <glm/glm.hpp>

#include "core/EnginePower.h"
#include "core/MouseEvent.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "util/Callback.h"

// A rigid body's settings as far as this app has one: the engine has no
// physics, so it only keeps the rotation freeze that MayRigbody sets.
class Rigidbody : public engine::Component {
public:
    Rigidbody() { WantHooks(0); }
    bool freezeRotation = false;
};

class GameElement : public engine::Component {
public:
    using GameHandle = Callback<>;

    // The stored owner, else the application root (DefaultPower); nullptr
    // when neither exists.
    EnginePower* PowerOwner() const;
    void SetPowerOwner(EnginePower* power) { power_ = power; }

    // The owner's IsStop() when there is an owner, else the element's own flag.
    bool _isStop() const;
    bool BaseIsStop() const { return _isStop(); }

    GameHandle stopGame, continueGame;

    // True adds a MouseEvent wired to the pointer operations below; false removes it.
    bool useMouseDown() const { return _useMouseDown; }
    void SetUseMouseDown(bool use);
    // True also switches the MouseEvent's drags on; false switches them off.
    bool useDrag() const { return _useDrag; }
    void SetUseDrag(bool use);
    MouseEvent* mouseEvent() const { return _mouseEvent.Get(); }

    void DontDestryOnLoad();
    // Conversions through the main camera (screen pixels, origin top-left).
    glm::vec3 WorldToScreen() const;
    glm::vec3 ScreenToWorld(glm::vec2 sp) const;
    float ScreenX() const { return WorldToScreen().x; }
    float ScreenY() const { return WorldToScreen().y; }
    float ScreenZ() const { return WorldToScreen().z; }

    // --- pointer operations (base: nothing) ---
    virtual void mouseDown(engine::GameObject* /*go*/) {}
    virtual void mouseOver(engine::GameObject* /*go*/) {}
    virtual void click(engine::GameObject* /*go*/) {}
    virtual void mouseUp(engine::GameObject* /*go*/) {}
    // --- drag operations (base: a log line while not stopped) ---
    virtual void onDrag(glm::vec2 delta, engine::GameObject* go);
    virtual void onDragStart(engine::GameObject* go);
    virtual void onDragEnd(glm::vec2 delta, engine::GameObject* go);
    // Adds a rigid body when there is none and sets its rotation freeze.
    virtual void MayRigbody(bool freezeRotation = false);

    // The owner of every element without one of its own: the application
    // root, which registers itself here when it starts (GameEntry). Held
    // weakly: it reads nullptr once the root is destroyed.
    static EnginePower* DefaultPower();
    static void SetDefaultPower(EnginePower* power);

protected:
    // Clears the own stop flag. Subclasses that override it call this first.
    void OnDisable() override { isStopSelf = false; }

    // The stop flag used while no owner exists.
    bool isStopSelf = false;

private:
    EnginePowerRef power_;
    bool _useMouseDown = false;
    bool _useDrag = false;
    engine::Handle<MouseEvent> _mouseEvent;
};
