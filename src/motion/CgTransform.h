#pragma once
// Stepped transform motion: moves, scales or turns a scene object in equal
// steps, one per fixed step, over `Time` seconds after `DelayTime`.
//
//   auto* t = go->AddComponent<CgTransformScale>();
//   t->Scale = {1.2f, 1.2f, 1.2f};
//   t->OnEnd = [](engine::GameObject* go) { ... };
//   t->StartTransform();
//
// `Distance` of the position members is a relative move; `Scale` and
// `Rotation` are targets. Every step is linear whatever `easeType` says.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "util/Callback.h"

class CgTransform : public engine::Component {
public:
    enum class EaseType { Line = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, PingPong = 4 };

    CgTransform();

    EaseType easeType = EaseType::Line;
    float DelayTime = 0;
    float Time = 0.5f;
    Callback<engine::GameObject*> OnStart;
    Callback<engine::GameObject*> OnEnd;
    Callback<engine::GameObject*> OnBreak;
    bool IsOpen = false;  // running
    bool IsEnd = false;
    int stepCount = 0;    // steps left
    float curTime = 0;    // delay counted so far
    bool isDelayed = false;

    // Starts unless already running: the step count is Time / fixed step,
    // truncated, at least 1.
    void StartTransform();
    // Ends a run with OnEnd; nothing runs when it was not running.
    void StopTransform();
    // Ends a run with OnBreak.
    void BeBreakTransform();

protected:
    // Hooks of the members, called inside the fixed step (TranformStep) or
    // inside StartTransform / the stop (StartLogic, EndLogic). They must not
    // start or stop the transform themselves.
    virtual void TranformStep() {}
    virtual void StartLogic() {}
    virtual void EndLogic() {}

    void FixedUpdate() override;

private:
    void Finish(bool broken);
};

class CgTransformPosition : public CgTransform {
public:
    glm::vec3 Distance{0, -0.5f, 0};
    glm::vec3 stepDistance{0};

protected:
    void StartLogic() override;
    void TranformStep() override;
};

class CgTransformPositionLocal : public CgTransform {
public:
    glm::vec3 Distance{0, -0.5f, 0};
    glm::vec3 stepDistance{0};

protected:
    void StartLogic() override;
    void TranformStep() override;
};

class CgTransformPositionAndScale : public CgTransform {
public:
    glm::vec3 Distance{0, -0.5f, 0};
    float Scale = 0;
    glm::vec3 stepDistance{0};
    float stepScale = 0;

protected:
    void StartLogic() override;
    void TranformStep() override;
    void EndLogic() override {}
};

class CgTransformScale : public CgTransform {
public:
    glm::vec3 Scale{0};
    glm::vec3 stepScale{0};

protected:
    void StartLogic() override;
    void TranformStep() override;
    void EndLogic() override {}
};

class CgTransformRotation : public CgTransform {
public:
    glm::vec3 Rotation{0, -0.5f, 0};  // target angles in degrees
    glm::vec3 stepRotation{0};

protected:
    void StartLogic() override;
    void TranformStep() override;

private:
    // The angles as stepped. Read back from the rotation, angles past 90 on
    // x or 180 on any axis come in another form, and adding a step to that
    // form turns the object the wrong way.
    glm::vec3 angles_{0};
};
