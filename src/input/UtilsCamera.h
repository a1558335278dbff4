#pragma once
// Choice of the main camera, and vectors turned to the camera's heading.
#include <glm/glm.hpp>

#include "engine/Camera.h"
#include "engine/GameObject.h"

class UtilsCamera {
public:
    // The main camera, else the current one, else any camera in the scene
    // (disabled ones too); nullptr without a camera or an engine.
    static engine::Camera* GetMainCamera();

    // The main camera's T, added when missing; nullptr without a camera.
    template <class T>
    static T* MayCompententToMainCamera() {
        engine::Camera* cam = GetMainCamera();
        return cam ? cam->gameObject().GetOrAddComponent<T>() : nullptr;
    }

    // `v` turned by the heading (yaw) only of `cam`, or of the main camera;
    // unchanged without a camera. `only_y` is kept for callers; yaw is always
    // the only turn.
    static glm::vec3 OffsetWithCamera(const glm::vec3& v, bool only_y = true, engine::Camera* cam = nullptr);
};
