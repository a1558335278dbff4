#pragma once
// Destroys scene objects after a delay of fixed-step time (the message box
// without buttons vanishes this way). The application root creates the one
// instance, on an object "AutoDestroy" kept across scene loads.
#include <vector>

#include "core/GameElement.h"
#include "engine/Handle.h"
#include "util/Callback.h"

namespace engine {
class GameObject;
}

class AutoDestroy : public GameElement {
public:
    using Completed = Callback<engine::GameObject*>;

    AutoDestroy();

    // The instance created last; null before the root made one.
    static AutoDestroy* inst() { return inst_.Get(); }

    // Parallel lists, same length and order.
    std::vector<engine::Handle<engine::GameObject>> list_auto_destroy_object;
    std::vector<float> list_cutdown_time;
    std::vector<Completed> list_completed_event;

    // False when `go` was already counting down: its time and action are replaced.
    bool AddObject(engine::GameObject* go, float time, Completed completeEvent = {});
    bool RemoveObject(engine::GameObject* go);
    void Clear();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    int IndexOf(const engine::GameObject* go) const;
    void RemoveAt(std::size_t i);

    static inline engine::Handle<AutoDestroy> inst_;
};
