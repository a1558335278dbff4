/*
 * Derives world-space values from each object's local position, rotation and scale by walking up
 * the parent chain. Points go through cached world matrices, while rotations and scales are
 * multiplied out level by level on each call. A change only raises the object's own version;
 * nothing is pushed to its children, which find their matrix stale when next asked for it. World
 * setters convert to local values first, so they end in the same change check as the local ones.
 */
#include "engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::Changed() {
    ++version_;
    Engine::NotifyVisualChange();
}

// The angles come from the quaternion, so they can differ from those set: GLM keeps y within -90
// to 90, and a set (0, 120, 0) reads back as y 60 with x and z half a turn.
glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

// Needed besides the pointer check: a new parent could sit at an old one's address with an equal
// stamp.
void Transform::ParentChanged() { world_.valid = false; }

glm::mat4 Transform::localMatrix() const {
    return glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
           glm::scale(glm::mat4(1.0f), localScale_);
}

const glm::mat4& Transform::localToWorldMatrix() const {
    // Checking the chain is a few comparisons per level; multiplying it out
    // again was most of an idle frame.
    const Transform* p = parent();
    // Must come before the stamp is read, since refreshing the parent may raise it.
    const glm::mat4* above = p ? &p->localToWorldMatrix() : nullptr;
    const unsigned parentStamp = p ? p->world_.stamp : 0;
    if (world_.valid && world_.version == version_ && world_.parent == p && world_.parentStamp == parentStamp)
        return world_.matrix;
    world_.matrix = above ? *above * localMatrix() : localMatrix();
    world_.valid = true;
    world_.version = version_;
    world_.parent = p;
    world_.parentStamp = parentStamp;
    // If a parent's stamp goes from 7 to 8, a child that kept 7 recomputes and raises its own,
    // which carries the change down.
    ++world_.stamp;
    return world_.matrix;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
    if (Transform* p = parent()) return p->TransformPoint(localPosition_);
    return localPosition_;
}

glm::quat Transform::rotation() const {
    if (Transform* p = parent()) return p->rotation() * localRotation_;
    return localRotation_;
}

// A plain product per axis that ignores rotation between the levels.
glm::vec3 Transform::lossyScale() const {
    if (Transform* p = parent()) return p->lossyScale() * localScale_;
    return localScale_;
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

void Transform::SetPosition(const glm::vec3& world) {
    if (Transform* p = parent()) {
        SetLocalPosition(p->InverseTransformPoint(world));
    } else {
        SetLocalPosition(world);
    }
}

void Transform::SetRotation(const glm::quat& world) {
    if (Transform* p = parent()) {
        SetLocalRotation(glm::inverse(p->rotation()) * world);
    } else {
        SetLocalRotation(world);
    }
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }

}  // namespace engine
