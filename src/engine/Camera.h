#pragma once
// An orthographic camera looking along +z, as 2D engines do:
// the view is centred on the camera's position, `orthographicSize` is half the
// visible height in world units, width follows the screen's aspect.
// Screen coordinates are window pixels with the origin at the top-left.
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 360.0f;
    float depth = 0;
    unsigned cullingMask = ~0u;  // layer bits this camera sees and ray casts hit
    bool multiTouchEnabled = false;

    glm::vec2 screenSize() const;
    glm::vec3 ScreenToWorldPoint(glm::vec2 screen) const;
    glm::vec2 WorldToScreenPoint(const glm::vec3& world) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

    // The camera tagged "MainCamera", else the first enabled camera.
    static Camera* main();
    static Camera* current();
    static std::vector<Camera*> allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
