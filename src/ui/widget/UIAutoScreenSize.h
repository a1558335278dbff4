#pragma once
// Fits an orthographic camera to the screen against a design resolution.
#include <glm/glm.hpp>

#include "engine/Handle.h"

namespace engine {
class Camera;
}

class UIAutoScreenSize {
public:
    static UIAutoScreenSize& inst();

    float defaultSize = 1;
    int defaultWidth = 800;
    int defaultHeight = 600;
    engine::Handle<engine::Camera> defaultCamera;
    float currentSize = 0;

    // The larger of defaultWidth / screen width / defaultSize and
    // defaultHeight / screen height / defaultSize; stored.
    float getCurrentSize();
    // Stores the values and sets the camera's orthographic size; nothing
    // without a camera.
    void AutoSize(float _defaultSize, int _defalutWidth, int _defaultHeight, engine::Camera* camera);
    void OnResize();
    // (screen width / size.x, screen height / size.y).
    static glm::vec2 GetScaleFromCurrentScreen(glm::vec2 size);
};
