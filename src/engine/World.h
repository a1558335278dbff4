#pragma once
// The scene: owns every root object, the component dispatch lists, the
// routine scheduler, deferred destruction and the registered scenes.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/DispatchList.h"
#include "engine/GameObject.h"

namespace engine {

// A scene is a function that builds objects into the world when loaded.
using SceneBuilder = std::function<void(World&)>;

struct SceneLoadOperation {
    std::string sceneName;
    int sceneIndex = -1;
    bool isDone = false;
    float progress = 0;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects. New objects are scene roots until parented.
    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Marks at once (no more callbacks, gone from lookups and handles), frees
    // at the end of the frame.
    void Destroy(GameObject* go);
    void Destroy(Component* c);
    // Destroys after `delay` seconds of scaled time.
    void Destroy(GameObject* go, float delaySeconds);
    // Top-level objects that are alive, in creation order.
    std::vector<GameObject*> roots() const;
    // "a/b/c" from a root; the first root named "a" that has the path.
    GameObject* Find(std::string_view path) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* r : roots())
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* r : roots())
            for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    // Scenes, registered by name; their index is the registration order.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    int SceneIndex(std::string_view name) const;
    // Loads at the start of the next frame: destroys every non-persistent
    // object, builds the scene, then notifies the scene-loaded listeners.
    std::shared_ptr<SceneLoadOperation> LoadScene(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneIndex() const;
    using SceneLoadedListener = std::function<void(const std::string& name, int index)>;
    int AddSceneLoadedListener(SceneLoadedListener listener);
    void RemoveSceneLoadedListener(int id);

    // Frame phases, driven by the engine in this order.
    void ProcessSceneLoad();
    void RunFixedUpdate();
    void RunUpdate();  // pending Starts, then Update
    void RunRoutines();
    void RunLateUpdate();
    void RunGUI();
    void FlushDestroyed();  // loops until objects destroyed during the flush are gone
    // Scene objects freed so far in this world (subtrees counted whole).
    std::uint64_t objectsFreed() const { return objectsFreed_; }
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();
    void DestroyAll();  // at shutdown

    // Routines (used by Component).
    RoutineId StartRoutine(Component& host, Routine routine, std::string name);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& host, std::string_view name);
    void StopAllRoutines(const Component& host);
    bool IsRoutineRunning(RoutineId id) const;
    bool HasRoutineNamed(const Component& host, std::string_view name) const;
    std::size_t routineCount() const;

    std::size_t updateCount() const { return updates_.Size(); }

private:
    friend class GameObject;
    friend class Component;

    struct RoutineEntry {
        RoutineId id;
        Handle<Component> host;
        const Component* hostKey;
        std::string name;
        std::shared_ptr<Routine> routine;
        bool stopped = false;
    };

    void Register(Component& c);
    void Unregister(Component& c);
    void QueueStart(Component& c);
    void QueueFree(GameObject* go);
    void QueueFree(Component* c);
    std::unique_ptr<GameObject> TakeRoot(GameObject* go);
    void AdoptRoot(std::unique_ptr<GameObject> go);
    bool StepRoutine(RoutineEntry& e);
    void RunDelayedDestroys();

    struct DelayedDestroy {
        Handle<GameObject> object;
        double due;  // routine clock, scaled seconds
    };

    std::vector<std::unique_ptr<GameObject>> roots_;
    DispatchList<Component*> updates_, fixedUpdates_, lateUpdates_, guis_;
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<GameObject*> destroyedObjects_;
    std::uint64_t objectsFreed_ = 0;
    std::vector<Component*> destroyedComponents_;
    std::vector<DelayedDestroy> delayedDestroys_;
    DispatchList<RoutineEntry> routines_;
    RoutineId nextRoutineId_ = 1;
    RoutineId runningRoutine_ = 0;

    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    std::string activeScene_;
    std::shared_ptr<SceneLoadOperation> pendingLoad_;
    DispatchList<SceneLoadedListener> sceneLoadedListeners_;
};

}  // namespace engine
