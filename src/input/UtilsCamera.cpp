/*
 * Picks a usable camera and turns vectors by its heading, so that input given relative to the view
 * becomes a world direction.
 */
#include "input/UtilsCamera.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/World.h"

engine::Camera* UtilsCamera::GetMainCamera() {
    auto* e = engine::Engine::Current();
    if (!e) return nullptr;
    if (engine::Camera* cam = engine::Camera::main()) return cam;
    if (engine::Camera* cam = engine::Camera::current()) return cam;
    return e->world().FindObjectOfType<engine::Camera>(true);
}

glm::vec3 UtilsCamera::OffsetWithCamera(const glm::vec3& v, bool /*only_y*/, engine::Camera* cam) {
    if (!engine::IsLive(cam)) cam = GetMainCamera();
    if (!cam) return v;
    glm::quat rot = cam->transform().rotation();
    // Heading from the forward direction, or from up when looking straight down or up.
    glm::vec3 heading = rot * glm::vec3(0, 0, 1);
    // Looking straight down or up leaves almost no x and z to take an angle from.
    if (std::fabs(heading.x) + std::fabs(heading.z) < 1e-4f)
        heading = rot * glm::vec3(0, heading.y < 0 ? 1.0f : -1.0f, 0);
    // A heading of (1, 0, 0) gives 90 degrees, which turns (0, 0, 1) into (1, 0, 0).
    float yaw = std::atan2(heading.x, heading.z);
    return glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * v;
}
