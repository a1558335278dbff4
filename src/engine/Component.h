#pragma once
// A behaviour attached to a scene object. Lifecycle, in order:
//   Awake (when added, or on the object's first activation) -> OnEnable ->
//   Start (before its first Update) -> Update / FixedUpdate / LateUpdate ->
//   OnDisable -> OnDestroy.
// Hooks run on the main thread inside the frame; they may add or remove
// components and objects freely (the dispatch lists defer such changes).
#include <functional>
#include <string>
#include <string_view>

#include "engine/Coroutine.h"
#include "engine/Handle.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Kinds that the draw and hit passes look up on every object of every
// frame take a lookup slot: each object keeps its first live component of
// such a kind, so that finding it costs no walk of casts. A kind declares
// `static constexpr int kLookupSlot = lookup_slot::...;` and
// `using LookupKind = itself;` (GameObject.h uses both). Numbers are given
// out here, for every layer: the engine's collider, the toolkit's panel and
// widget.
namespace lookup_slot {
inline constexpr int kCollider = 0;
inline constexpr int kPanel = 1;
inline constexpr int kWidget = 2;
inline constexpr int kCount = 3;
}  // namespace lookup_slot

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Timed routines hosted by this component; they stop when the component
    // is destroyed or its object deactivated.
    RoutineId StartCoroutine(Routine routine, std::string name = {});
    void StopCoroutine(RoutineId id);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    bool IsCoroutineRunning(RoutineId id) const;
    // Delayed call in scaled seconds, on the same machinery.
    RoutineId Invoke(std::function<void()> fn, float delaySeconds, std::string name = {});
    RoutineId InvokeRepeating(std::function<void()> fn, float delaySeconds, float repeatSeconds,
                              std::string name = {});
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

protected:
    // Runs once, when the component is added to an active object (or when
    // the object first becomes active). Must not assume Start of others ran.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Runs once before the first Update, on the frame after it was enabled.
    virtual void Start() {}
    virtual void Update() {}
    // Runs on every fixed step of 0.02 s of scaled time (none while the time
    // scale is 0).
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    // Immediate-mode GUI pass (debug panels); runs after LateUpdate.
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    // Runs when the destroyed component is freed at the end of the frame.
    virtual void OnDestroy() {}
    // The app goes to the background (true) or returns (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Which of the per-frame hooks this component wants; set in the
    // constructor so that a component without Update costs nothing per frame.
    enum Hooks : unsigned { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kGUI = 8, kAll = 15 };
    void WantHooks(unsigned hooks) { hooks_ = hooks; }

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool registered_ = false;  // in the world's dispatch lists
    bool destroyed_ = false;
    unsigned hooks_ = kAll;
    unsigned char lookupSlots_ = 0;  // the bit of its kind's lookup slot, set by AddComponent
    std::uint64_t updateId_ = 0, fixedId_ = 0, lateId_ = 0, guiId_ = 0;
};

}  // namespace engine
