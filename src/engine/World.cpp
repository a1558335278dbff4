/*
 * Runs the frame phases over a tree of objects and frees memory only at set points. Destroy marks
 * an object or component and queues its raw pointer; FlushDestroyed later calls the hooks and
 * releases it, so a pass in progress can still hold the pointer. Components enter the update lists
 * through Register and wait in pendingStarts_ for Start, which RunUpdate gives before their first
 * Update. A routine is stepped once where it is started and from then on by RunRoutines, after the
 * delayed destroys. LoadScene only records a request, which ProcessSceneLoad carries out.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

World::World() = default;

World::~World() { DestroyAll(); }

GameObject* World::CreateGameObject(std::string name, GameObject* parent) {
    auto go = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = go.get();
    // A parent already marked destroyed is ignored: the new object becomes a root instead of being
    // freed along with it.
    if (parent && !parent->destroyed_) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(go));
    } else {
        roots_.push_back(std::move(go));
    }
    Engine::NotifyVisualChange();
    return raw;
}

// Hands ownership to the caller, or null when the object is not a root. QueueFree uses this to
// free a root.
std::unique_ptr<GameObject> World::TakeRoot(GameObject* go) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [go](auto& r) { return r.get() == go; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void World::AdoptRoot(std::unique_ptr<GameObject> go) {
    // Cleared before ParentChanged, so that the transform already finds the object without a
    // parent.
    go->parent_ = nullptr;
    go->transform_.ParentChanged();
    roots_.push_back(std::move(go));
}

void World::Destroy(GameObject* go) {
    // The destroyed_ test keeps an object out of the queue a second time; a duplicate would make
    // FlushDestroyed use freed memory.
    if (!go || go->destroyed_) return;
    go->MarkDestroyed();
    destroyedObjects_.push_back(go);
    Engine::NotifyVisualChange();
}

void World::Destroy(Component* c) {
    if (!c || c->destroyed_ || !c->owner_) return;
    c->owner_->MarkComponentDestroyed(*c);
    destroyedComponents_.push_back(c);
}

void World::Destroy(GameObject* go, float delaySeconds) {
    if (!go || go->destroyed_) return;
    if (delaySeconds <= 0) return Destroy(go);
    // Due on the same clock, and checked at the same point of the frame, as a
    // routine's scaled wait.
    delayedDestroys_.push_back({Handle<GameObject>(go), CurrentRoutineClock().scaledTime + delaySeconds});
}

void World::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    // The small slack absorbs rounding in the summed clock: with due 12.5 and a clock of
    // 12.4999995, now is 12.5000005 and the object goes this frame, not the next.
    const double now = CurrentRoutineClock().scaledTime + 1e-6;
    std::erase_if(delayedDestroys_, [this, now](const DelayedDestroy& d) {
        if (!d.object) return true;
        if (now < d.due) return false;
        Destroy(d.object.Get());
        return true;
    });
}

// Returns a copy, so callers can create or destroy roots while they walk it.
std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        if (!r->destroyed_) out.push_back(r.get());
    return out;
}

GameObject* World::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/a/b/c" has lost its leading slash here and splits into head "a" and rest "b/c". Both "a"
    // and "a/" leave rest empty, which yields the root itself.
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto& r : roots_) {
        if (r->destroyed_ || r->name_ != head) continue;
        if (rest.empty()) return r.get();
        if (GameObject* found = r->Find(rest)) return found;
    }
    return nullptr;
}

// ---- scenes ----

void World::RegisterScene(std::string name, SceneBuilder builder) {
    for (auto& [n, b] : scenes_) {
        if (n == name) {
            // Replaced in place, so the scene keeps its index.
            b = std::move(builder);
            return;
        }
    }
    scenes_.emplace_back(std::move(name), std::move(builder));
}

bool World::HasScene(std::string_view name) const { return SceneIndex(name) >= 0; }

int World::SceneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].first == name) return static_cast<int>(i);
    return -1;
}

int World::activeSceneIndex() const { return SceneIndex(activeScene_); }

std::shared_ptr<SceneLoadOperation> World::LoadScene(std::string_view name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = std::string(name);
    op->sceneIndex = SceneIndex(name);
    if (op->sceneIndex < 0) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
        // A failed request comes back done at once, with sceneIndex -1 and progress 0; callers
        // tell it from a finished load by the index. An earlier pending load stays in place.
        op->isDone = true;
        return op;
    }
    // A further call before the next ProcessSceneLoad replaces this one, so only the latest scene
    // is built.
    pendingLoad_ = op;
    return op;
}

int World::AddSceneLoadedListener(SceneLoadedListener listener) {
    return static_cast<int>(sceneLoadedListeners_.Add(std::move(listener)));
}

void World::RemoveSceneLoadedListener(int id) { sceneLoadedListeners_.Remove(static_cast<std::uint64_t>(id)); }

void World::ProcessSceneLoad() {
    if (!pendingLoad_) return;
    // Emptied before any hook, builder or listener runs, so a LoadScene made from one of them is
    // kept for the next call.
    auto op = std::move(pendingLoad_);
    for (GameObject* r : roots())
        if (!r->persistent_) Destroy(r);
    // The old scene's OnDestroy hooks run here, before the builder creates objects and while
    // activeScene_ still has the old name.
    FlushDestroyed();
    activeScene_ = op->sceneName;
    // The index found by LoadScene still holds, since scenes_ only grows or has builders replaced
    // in place.
    if (auto& builder = scenes_[static_cast<std::size_t>(op->sceneIndex)].second) builder(*this);
    op->progress = 1;
    op->isDone = true;
    sceneLoadedListeners_.ForEach([&op](const SceneLoadedListener& fn) {
        if (fn) fn(op->sceneName, op->sceneIndex);
    });
}

// ---- component passes ----

void World::Register(Component& c) {
    // Only the lists for hooks the component has are joined. The id from each list is kept for
    // Unregister, with 0 meaning not listed.
    if (c.hooks_ & Component::kUpdate) c.updateId_ = updates_.Add(&c);
    if (c.hooks_ & Component::kFixedUpdate) c.fixedId_ = fixedUpdates_.Add(&c);
    if (c.hooks_ & Component::kLateUpdate) c.lateId_ = lateUpdates_.Add(&c);
    if (c.hooks_ & Component::kGUI) c.guiId_ = guis_.Add(&c);
}

void World::Unregister(Component& c) {
    // Each id is zeroed as it is used, so a second Unregister does nothing.
    if (c.updateId_) updates_.Remove(std::exchange(c.updateId_, 0));
    if (c.fixedId_) fixedUpdates_.Remove(std::exchange(c.fixedId_, 0));
    if (c.lateId_) lateUpdates_.Remove(std::exchange(c.lateId_, 0));
    if (c.guiId_) guis_.Remove(std::exchange(c.guiId_, 0));
}

// Queued as a handle, so RunUpdate can skip a component that was destroyed before its Start.
void World::QueueStart(Component& c) { pendingStarts_.emplace_back(&c); }

void World::RunFixedUpdate() {
    // started_ is not tested here, so FixedUpdate can reach a component before its Start, which
    // RunUpdate gives later in the frame.
    fixedUpdates_.ForEach([](Component* c) { c->FixedUpdate(); });
}

void World::RunUpdate() {
    // Starts queued before this frame; a Start may queue more for next frame.
    auto starts = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& h : starts) {
        Component* c = h.Get();
        // One disabled meanwhile is queued again when it is next enabled.
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a component queued twice is started once.
        c->started_ = true;
        c->Start();
    }
    updates_.ForEach([](Component* c) {
        // A component enabled by a Start or Update of this frame has not started yet; it waits for
        // the next frame.
        if (c->started_) c->Update();
    });
}

void World::RunLateUpdate() {
    lateUpdates_.ForEach([](Component* c) {
        if (c->started_) c->LateUpdate();
    });
}

void World::RunGUI() {
    guis_.ForEach([](Component* c) { c->OnGUI(); });
}

void World::BroadcastApplicationPause(bool paused) {
    // Inactive components are told too. The destroyed_ test is needed because an earlier handler
    // may have destroyed a later component in the list.
    for (GameObject* r : roots())
        for (Component* c : r->GetComponentsInChildren<Component>(true))
            if (!c->destroyed_) c->OnApplicationPause(paused);
}

void World::BroadcastApplicationQuit() {
    for (GameObject* r : roots())
        for (Component* c : r->GetComponentsInChildren<Component>(true))
            if (!c->destroyed_) c->OnApplicationQuit();
}

// ---- destruction ----

void World::FlushDestroyed() {
    // Hooks may destroy more objects; loop until nothing is left.
    for (int guard = 0; guard < 1000 && (!destroyedComponents_.empty() || !destroyedObjects_.empty()); ++guard) {
        // Each round works on its own list, because hooks push to the member meanwhile. After 1000
        // rounds the rest stays queued for the next flush, so hooks that keep destroying things
        // cannot hang the frame.
        auto comps = std::move(destroyedComponents_);
        destroyedComponents_.clear();
        for (Component* c : comps) {
            GameObject* owner = c->owner_;
            if (owner->destroyed_) continue;  // freed with its object below
            QueueFree(c);
        }
        // Objects come after components: freeing an object first would leave dangling pointers in
        // comps.
        auto objs = std::move(destroyedObjects_);
        destroyedObjects_.clear();
        for (GameObject* go : objs) QueueFree(go);
    }
}

void World::QueueFree(Component* c) {
    GameObject* owner = c->owner_;
    if (c->awoken_ && c->enabled_ && owner->activeInHierarchy_) c->OnDisable();
    if (c->awoken_) c->OnDestroy();
    auto& list = owner->components_;
    // Searched only after the hooks, which may add components and so invalidate an earlier
    // iterator. Erasing the entry frees the component.
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::QueueFree(GameObject* go) {
    // OnDisable and OnDestroy for the whole subtree, then free it.
    std::vector<GameObject*> stack{go};
    std::vector<GameObject*> order;
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        order.push_back(g);
        // Parents come before their children in order, and later siblings before earlier ones:
        // children A and B of go give go, B, A.
        for (auto& child : g->children_) stack.push_back(child.get());
    }
    objectsFreed_ += order.size();
    // Snapshot: OnDisable may add a component to its own doomed object
    // (a button's state tween), which would move the vector under us.
    // Components added now are born destroyed and never awoken. One buffer
    // serves the whole subtree: a window frees a hundred objects at once.
    std::vector<Component*> comps;
    // Nothing is freed until the hooks of the whole subtree have run, so a hook can still reach
    // its parents and children.
    for (GameObject* g : order) {
        comps.clear();
        for (auto& cp : g->components_) comps.push_back(cp.get());
        for (Component* c : comps)
            if (c->awoken_ && c->enabled_ && g->activeInHierarchy_) c->OnDisable();
        for (Component* c : comps)
            if (c->awoken_) c->OnDestroy();
    }
    // Ownership lies with the parent or with roots_, so the object is taken out of there before it
    // is freed with its subtree.
    std::unique_ptr<GameObject> owned = go->parent_ ? go->parent_->TakeChild(go) : TakeRoot(go);
    owned.reset();
}

void World::DestroyAll() {
    for (GameObject* r : roots()) Destroy(r);
    FlushDestroyed();
    // Frees roots that hooks created during the flush.
    roots_.clear();
}

// ---- routines ----

RoutineId World::StartRoutine(Component& host, Routine routine, std::string name) {
    // The id is used up even when the routine is refused; IsRoutineRunning then simply answers
    // false for it.
    RoutineId id = nextRoutineId_++;
    if (!routine.Valid() || host.destroyed_ || !host.owner_ || !host.owner_->activeInHierarchy_) {
        if (host.owner_ && !host.owner_->activeInHierarchy_)
            Log::Error("StartCoroutine: '" + host.name() + "' is inactive, routine not started");
        return id;
    }
    // hostKey is the bare address, for comparison only: it still matches when the host handle no
    // longer resolves.
    RoutineEntry e{id, Handle<Component>(&host), &host, std::move(name), std::make_shared<Routine>(std::move(routine))};
    // The first segment runs at once, up to the routine's first wait.
    if (StepRoutine(e) && !e.stopped && host.IsAlive()) routines_.Add(std::move(e));
    return id;
}

bool World::StepRoutine(RoutineEntry& e) {
    // Saved and restored because a routine may start another: when 4 starts 5, the field goes 4,
    // 5, 4 and then back to 0.
    RoutineId outer = std::exchange(runningRoutine_, e.id);
    bool alive = false;
    try {
        alive = e.routine->Step();
    } catch (const std::exception& ex) {
        Log::Exception("routine '" + e.name + "' on '" + (e.host ? e.host->name() : std::string("?")) +
                       "': " + ex.what());
    } catch (...) {
        Log::Exception("routine '" + e.name + "' threw");
    }
    runningRoutine_ = outer;
    // Still false after an exception, so a routine that throws is dropped and the others go on.
    return alive;
}

void World::RunRoutines() {
    // Comes first, so the routines stepped below already find the due objects destroyed.
    RunDelayedDestroys();
    routines_.ForEach([this](RoutineEntry& e) {
        if (e.stopped) return;
        if (!e.host) {
            e.stopped = true;
            return;
        }
        // Keep the frame alive while it runs even if it stops itself.
        auto keep = e.routine;
        if (!StepRoutine(e)) e.stopped = true;
    });
    routines_.RemoveIf([](const RoutineEntry& e) { return e.stopped; });
}

void World::StopRoutine(RoutineId id) {
    routines_.RemoveIf([id](const RoutineEntry& e) { return e.id == id; });
}

void World::StopRoutines(const Component& host, std::string_view name) {
    routines_.RemoveIf([&](const RoutineEntry& e) { return e.hostKey == &host && e.name == name; });
}

void World::StopAllRoutines(const Component& host) {
    routines_.RemoveIf([&](const RoutineEntry& e) { return e.hostKey == &host; });
}

bool World::IsRoutineRunning(RoutineId id) const {
    // A finished routine stays listed until the pass in RunRoutines ends, hence the stopped test.
    return routines_.Any([id](const RoutineEntry& e) { return e.id == id && !e.stopped; });
}

bool World::HasRoutineNamed(const Component& host, std::string_view name) const {
    return routines_.Any([&](const RoutineEntry& e) { return e.hostKey == &host && e.name == name && !e.stopped; });
}

std::size_t World::routineCount() const { return routines_.Size(); }

// ---- Component's routine operations ----

RoutineId Component::StartCoroutine(Routine routine, std::string name) {
    // This and the calls below reach the world through owner_, so the component must be attached
    // to an object.
    return owner_->world().StartRoutine(*this, std::move(routine), std::move(name));
}
void Component::StopCoroutine(RoutineId id) { owner_->world().StopRoutine(id); }
void Component::StopCoroutine(std::string_view name) { owner_->world().StopRoutines(*this, name); }
void Component::StopAllCoroutines() { owner_->world().StopAllRoutines(*this); }
bool Component::IsCoroutineRunning(RoutineId id) const { return owner_->world().IsRoutineRunning(id); }

namespace {
// The parameters are taken by value because the coroutine outlives the call that made it;
// references would dangle after the first wait.
Routine InvokeOnce(std::function<void()> fn, float delay) {
    co_await WaitForSeconds{delay};
    if (fn) fn();
}
Routine InvokeEvery(std::function<void()> fn, float delay, float repeat) {
    co_await WaitForSeconds{delay};
    // Never ends by itself: it runs until it is stopped, fn throws or the host is gone. Delay 1
    // and repeat 0.5 call fn after about 1, 1.5 and 2 seconds; a repeat of 0 or less means every
    // frame.
    for (;;) {
        if (fn) fn();
        if (repeat <= 0) co_await NextFrame{};
        else co_await WaitForSeconds{repeat};
    }
}
}  // namespace

RoutineId Component::Invoke(std::function<void()> fn, float delaySeconds, std::string name) {
    // The prefix keeps invokes apart from coroutines: "blink" is stored as "invoke:blink", so
    // StopCoroutine("blink") leaves it running.
    return StartCoroutine(InvokeOnce(std::move(fn), delaySeconds), "invoke:" + name);
}
RoutineId Component::InvokeRepeating(std::function<void()> fn, float delaySeconds, float repeatSeconds,
                                     std::string name) {
    return StartCoroutine(InvokeEvery(std::move(fn), delaySeconds, repeatSeconds), "invoke:" + name);
}
// Stops every invoke of this name on the component, single or repeating.
void Component::CancelInvoke(std::string_view name) { StopCoroutine("invoke:" + std::string(name)); }
bool Component::IsInvoking(std::string_view name) const {
    return owner_->world().HasRoutineNamed(*this, "invoke:" + std::string(name));
}

}  // namespace engine
