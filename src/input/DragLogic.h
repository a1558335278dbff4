#pragma once
// Drags a world object with the pointer inside a box and, on release, flings
// it with simple gravity and (optionally) rebounds from the box's walls until
// it lands on the bottom. The owner calls DoUpdate every fixed step.
#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "util/Callback.h"

class DragLogic {
public:
    DragLogic();
    virtual ~DragLogic() = default;

    Callback<glm::vec3> DownInLandEvent;  // the landing point
    float ForceRadioX = 0.2f, ForceRadioY = 0.3f, ForceRadioZ = 0.5f, ForceRadio = 1;
    bool UseReBoundForce = false;
    bool TopcanReBound = false;
    float ReBoundForceRadio = 0.4f;
    glm::vec3 screenPosition{0}, offset{0};
    float bottom = 0, left = 0, right = 0, forward = 0, behide = 0, top = 0;
    bool isDown = false;  // flying after the release
    float y_a;            // gravity per fixed step
    float x_force = 0, y_force = 0, z_force = 0;

    virtual engine::GameObject* gameObject() const { return _gameObject.Get(); }
    virtual void SetGameObject(engine::GameObject* go) { _gameObject = go; }
    void Attach(engine::GameObject* go) { SetGameObject(go); }
    void InitZone(float _top, float _bottom, float _left, float _right, float _forward, float _behide);
    // The box of the screen: bottom 0, left and right at -/+ width / 200,
    // top at height / 100 (whole-number divisions), and the given depths.
    void InitZone(float _forward, float _behide);
    // Every force becomes -(force x ratio).
    void SetReForce(float ratio);

    virtual void OnDragStart();
    virtual void OnDrag();
    // `detla`: the release movement in screen pixels.
    virtual void OnDragEnd(glm::vec2 detla);
    virtual void DoUpdate();

    // Clamps `p` to the box, stopping or rebounding the forces at the walls.
    glm::vec3 Clamp(glm::vec3 p);

private:
    glm::vec3 PointerWorld() const;
    engine::Handle<engine::GameObject> _gameObject;
};
