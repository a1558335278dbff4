#pragma once
// An axis-aligned box in the owner's local space (turned and scaled with it
// for ray casts). Widgets size theirs to fit.
#include <glm/glm.hpp>
#include <optional>

#include "engine/Camera.h"
#include "engine/Component.h"

namespace engine {

class BoxCollider : public Component {
public:
    static constexpr int kLookupSlot = lookup_slot::kCollider;
    using LookupKind = BoxCollider;

    BoxCollider() { WantHooks(0); }
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    // Distance along the ray to the box, if hit.
    std::optional<float> Intersect(const Ray& ray) const;
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0;
};

class Physics {
public:
    // Nearest enabled collider on an active object whose layer is in the mask.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e9f, unsigned layerMask = ~0u);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e9f, unsigned layerMask = ~0u);
};

}  // namespace engine
