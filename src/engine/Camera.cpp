/*
 * Converts between screen pixels and world space for an orthographic view, and finds the box
 * colliders a ray hits. A screen point becomes a ray, RaycastAll tests the colliders against it
 * through Intersect and sorts the hits, and Raycast takes the first. Enabling a camera registers
 * it with the engine, whose list main() searches.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <limits>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

Camera::Camera() { WantHooks(0); }
Camera::~Camera() = default;

void Camera::OnEnable() { Engine::Get().RegisterCamera(this); }
void Camera::OnDisable() { Engine::Get().UnregisterCamera(this); }

glm::vec2 Camera::screenSize() const {
    auto [w, h] = Engine::Get().screenSize();
    return {static_cast<float>(w), static_cast<float>(h)};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 s) const {
    glm::vec2 size = screenSize();
    // orthographicSize is half the view's height: 5 on a 1000-pixel screen gives 0.01 units per
    // pixel. The lower bound avoids dividing by a zero height.
    float unitsPerPixel = (2.0f * orthographicSize) / std::max(1.0f, size.y);
    // Measured from the screen's centre, with y turned over because pixels count downward.
    glm::vec3 local{(s.x - size.x * 0.5f) * unitsPerPixel, (size.y * 0.5f - s.y) * unitsPerPixel, 0.0f};
    glm::vec3 p = transform().position();
    return transform().rotation() * local + glm::vec3(p.x, p.y, p.z);
}

// The inverse of ScreenToWorldPoint; depth along the view is dropped.
glm::vec2 Camera::WorldToScreenPoint(const glm::vec3& w) const {
    glm::vec2 size = screenSize();
    float pixelsPerUnit = std::max(1.0f, size.y) / (2.0f * orthographicSize);
    glm::vec3 local = glm::inverse(transform().rotation()) * (w - transform().position());
    return {size.x * 0.5f + local.x * pixelsPerUnit, size.y * 0.5f - local.y * pixelsPerUnit};
}

// Hit distances count from the shifted origin: an object 5 units ahead of the camera is 10005
// away, and a maxDistance must allow for that.
Ray Camera::ScreenPointToRay(glm::vec2 s) const {
    glm::vec3 p = ScreenToWorldPoint(s);
    glm::vec3 fwd = transform().forward();
    // Start well behind the camera plane so objects at any z are hit.
    return Ray{p - fwd * 10000.0f, fwd};
}

std::vector<Camera*> Camera::allCameras() { return Engine::Get().cameras(); }

Camera* Camera::main() {
    auto cams = allCameras();
    for (Camera* c : cams)
        if (c->gameObject().tag() == "MainCamera") return c;
    // Without a tagged camera the first in the list serves; null when there is none.
    return cams.empty() ? nullptr : cams.front();
}

Camera* Camera::current() { return main(); }

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // Slab test in the collider's local space.
    glm::mat4 toLocal = transform().worldToLocalMatrix();
    glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    // The 0 keeps the transform's translation out of the direction.
    glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    glm::vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            // A flat box (size 0 on the ray's axis) still counts when the ray lies in it.
            if (o[i] < lo[i] - 1e-4f || o[i] > hi[i] + 1e-4f) return std::nullopt;
            continue;
        }
        // Entry and exit on this axis: from -3 with direction 1, a box from -0.5 to 0.5 gives 2.5
        // and 3.5. The ray hits if the three intervals overlap.
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax + 1e-4f) return std::nullopt;
    }
    if (tmax < 0) return std::nullopt;
    // A negative tmin means the ray starts inside the box, so the exit counts.
    float t = tmin >= 0 ? tmin : tmax;
    // The direction may have been scaled by the transform; measure in world units.
    glm::vec3 hitLocal = o + d * t;
    glm::vec3 hitWorld = transform().TransformPoint(hitLocal);
    return glm::length(hitWorld - ray.origin);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask) {
    std::vector<RaycastHit> hits;
    for (BoxCollider* c : Engine::Get().world().FindObjectsOfType<BoxCollider>()) {
        if (!c->isActiveAndEnabled()) continue;
        int layer = c->gameObject().layer();
        // Layers outside 0..31 have no bit in the mask and are never filtered out.
        if (layer >= 0 && layer < 32 && !(layerMask & (1u << layer))) continue;
        // The distance is in world units, so the direction is normalized before scaling.
        if (auto t = c->Intersect(ray); t && *t <= maxDistance)
            hits.push_back({c, ray.origin + glm::normalize(ray.direction) * *t, *t});
    }
    std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, unsigned layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine
