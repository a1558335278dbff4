#pragma once
// Position, rotation and scale of a scene object relative to its parent.
// The hierarchy itself (who owns whom) lives in GameObject; a Transform only
// reads it. World matrices are computed on demand from the parent chain and
// kept until this transform or one above it changes.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    // Setting the value it already has changes nothing: no redraw, no
    // invalidated caches.
    void SetLocalPosition(const glm::vec3& p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        Changed();
    }
    void SetLocalRotation(const glm::quat& r) {
        if (r == localRotation_) return;
        localRotation_ = r;
        Changed();
    }
    void SetLocalScale(const glm::vec3& s) {
        if (s == localScale_) return;
        localScale_ = s;
        Changed();
    }
    // Euler angles in degrees (x, then y, then z), as editors show them.
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    glm::vec3 eulerAngles() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    void SetEulerAngles(const glm::vec3& degrees);

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    glm::vec3 forward() const;  // +z turned by the world rotation
    glm::vec3 up() const;
    glm::vec3 right() const;

    // Counts every change of this transform; caches compare it.
    unsigned version() const { return version_; }

    // The owner has a new parent (or none): what was kept of the world matrix
    // is stale. Called by the hierarchy.
    void ParentChanged();

private:
    void Changed();
    glm::mat4 localMatrix() const;

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    unsigned version_ = 0;

    // The world matrix as last computed, and what it was computed from: this
    // transform's version and the parent's world stamp. A recomputation gives
    // a new stamp, so children see that their own copy is stale.
    struct WorldCache {
        glm::mat4 matrix{1.0f};
        bool valid = false;
        unsigned version = 0;
        const Transform* parent = nullptr;
        unsigned parentStamp = 0;
        unsigned stamp = 0;
    };
    mutable WorldCache world_;
};

}  // namespace engine
