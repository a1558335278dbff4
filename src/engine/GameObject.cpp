/*
 * Runs the scene tree: switching objects on and off, calling component hooks, ordering and
 * reparenting children, and marking things destroyed. A change of activity starts at one object
 * and flows down through its components, then its children, with each object caching the result so
 * unchanged branches are skipped. Destruction here only marks: entries stay in their lists, so
 * every walk meant for live objects tests destroyed_. Hooks can call back into these methods, so
 * flags are set before the hook that depends on them.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <iterator>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Handles must already test false while the destructors of children and components run below.
    MarkDead();
    // Lookups while the components are freed find none of them.
    std::fill(std::begin(slots_), std::end(slots_), nullptr);
    // Children first, then own components: a component may look at its children.
    children_.clear();
    components_.clear();
}

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    // Uses the parent's cached state, and a root counts as having an active parent. Switching on
    // an object under an inactive parent therefore only records activeSelf_, and no hook runs.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    Engine::NotifyVisualChange();
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Nothing below can differ either, so the subtree is skipped. A child that is switched off
    // itself stops the walk here when its parent is activated.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: a hook may add components or children to this object.
    // A hook that switches this object (or an ancestor) again has already
    // brought the rest up to date through its own call: stop here.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i) {
        // The reference outlives a reallocation of components_, because the vector holds pointers
        // and not the components themselves.
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        if (now) {
            if (!c.awoken_) {
                // Set before the call, so a nested activation from inside Awake cannot run it
                // twice.
                c.awoken_ = true;
                c.Awake();
            }
            // Awake may have deactivated its own object or disabled itself.
            if (c.enabled_ && !c.registered_ && !c.destroyed_ && activeInHierarchy_) EnableComponent(c);
        } else {
            if (c.registered_) DisableComponent(c);
            // Outside the registered_ test, so components that were already disabled get this call
            // too.
            world_.StopAllRoutines(c);
        }
    }
    for (std::size_t i = 0; i < children_.size() && activeInHierarchy_ == now; ++i) {
        if (!children_[i]->destroyed_) children_[i]->UpdateActiveInHierarchy(now);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // A component added to a destroyed object is still owned by it, but gets no slot and no hooks,
    // and lookups skip it.
    if (destroyed_) {
        c.destroyed_ = true;
        return;
    }
    // Before Awake, so that the hook can already find its own component through GetComponent. On
    // an inactive object Awake waits for the first activation.
    FillSlots(c);
    if (activeInHierarchy_) {
        c.awoken_ = true;
        c.Awake();
        if (c.enabled_ && !c.destroyed_ && activeInHierarchy_ && !c.registered_) EnableComponent(c);
    }
}

void GameObject::EnableComponent(Component& c) {
    // Set before OnEnable: if the hook disables its own component, SetEnabled sees it as
    // registered and undoes the registration.
    c.registered_ = true;
    world_.Register(c);
    c.OnEnable();
    if (!c.started_ && !c.destroyed_) world_.QueueStart(c);
}

void GameObject::DisableComponent(Component& c) {
    // Cleared first, so a nested switch-off from OnDisable does not run the hook again.
    c.registered_ = false;
    world_.Unregister(c);
    c.OnDisable();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; UpdateActiveInHierarchy reads it at the next
    // activation.
    if (!owner_ || !owner_->activeInHierarchy_) return;
    if (enabled) {
        // Possible when a hook enables a later sibling component during activation: the object
        // already counts as active, but the loop has not reached that component yet.
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        // Awake may have disabled or destroyed the component, or already led to its registration,
        // so the state is tested afresh.
        if (!registered_ && isActiveAndEnabled()) owner_->EnableComponent(*this);
    } else if (registered_) {
        owner_->DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy_;
}

// The result is a snapshot, so a caller may add, move or remove children while walking it.
std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_)
        if (!c->destroyed_) out.push_back(c.get());
    return out;
}

std::size_t GameObject::childCount() const {
    return static_cast<std::size_t>(
        std::count_if(children_.begin(), children_.end(), [](auto& c) { return !c->destroyed_; }));
}

// The index counts live children only. With A, a destroyed B and C, index 1 steps over A, skips B
// and returns C.
GameObject* GameObject::GetChild(std::size_t index) const {
    for (auto& c : children_) {
        if (c->destroyed_) continue;
        if (index == 0) return c.get();
        --index;
    }
    return nullptr;
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    int i = 0;
    for (auto& c : parent_->children_) {
        if (c.get() == this) return i;
        if (!c->destroyed_) ++i;
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == this; });
    if (it == list.end()) return;
    // Taken out before inserting, so the index refers to the list without this object: moving A to
    // 2 in A B C D gives B C A D.
    auto self = std::move(*it);
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
    Engine::NotifyVisualChange();
}

void GameObject::SetAsLastSibling() {
    // The size is one past the last valid position once this object is taken out; the clamp turns
    // it into the end.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are ignored, so "/a//b/" finds the same object as "a/b".
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : cur->children_) {
            if (!c->destroyed_ && c->name_ == part) {
                // The first live match is final: if its subtree lacks the rest of the path, later
                // siblings of the same name are not tried.
                next = c.get();
                break;
            }
        }
        cur = next;
    }
    // A path without any name never leaves this object and counts as not found.
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

// An object counts as its own child; SetParent relies on this to refuse both itself and its
// descendants as parent.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    for (auto& c : components_)
        if (!c->destroyed_) out.push_back(c.get());
    return out;
}

// Hands ownership to the caller, who must store the result or the whole subtree is freed.
std::unique_ptr<GameObject> GameObject::TakeChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    owned->transform_.ParentChanged();
    return owned;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (destroyed_ || parent == parent_) return;
    if (parent && (parent->destroyed_ || parent->IsChildOf(this))) {
        Log::Error("SetParent: '" + name_ + "' cannot be placed under '" + parent->name_ + "'");
        return;
    }
    // World values are read while the old parent is still linked; afterwards they would be
    // computed from the new one.
    glm::vec3 pos = transform_.position();
    glm::quat rot = transform_.rotation();
    glm::vec3 scale = transform_.lossyScale();

    std::unique_ptr<GameObject> self = parent_ ? parent_->TakeChild(this) : world_.TakeRoot(this);
    if (!self) return;
    if (parent) {
        self->parent_ = parent;
        self->transform_.ParentChanged();
        parent->children_.push_back(std::move(self));
    } else {
        world_.AdoptRoot(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
        // Local scale is world scale divided by the parent's: 3 under a parent of 2 gives 1.5. An
        // axis where the parent is zero is divided by 1 instead.
        glm::vec3 ps = parent ? parent->transform_.lossyScale() : glm::vec3(1.0f);
        auto safe = [](float s) { return s == 0.0f ? 1.0f : s; };
        transform_.SetLocalScale(scale / glm::vec3(safe(ps.x), safe(ps.y), safe(ps.z)));
    }
    // Last, so hooks see the new parent and final transform. A move between two active parents
    // runs no hooks.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
    Engine::NotifyVisualChange();
}

void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    root->persistent_ = true;
}

bool GameObject::persistent() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    // Only the root's flag counts, so an object moved under another root follows that root from
    // then on.
    return root->persistent_;
}

void GameObject::FillSlots(Component& c) {
    // A filled slot is left alone, so the component added first keeps it.
    for (int i = 0; i < lookup_slot::kCount; ++i)
        if ((c.lookupSlots_ & (1u << i)) && !slots_[i]) slots_[i] = &c;
}

void GameObject::RefillSlots(const Component& c) {
    for (int i = 0; i < lookup_slot::kCount; ++i) {
        if (slots_[i] != &c) continue;
        slots_[i] = nullptr;
        // Searches in the order of adding. The component being replaced must already have
        // destroyed_ set, or it would be picked again.
        for (auto& other : components_) {
            if (!other->destroyed_ && (other->lookupSlots_ & (1u << i))) {
                slots_[i] = other.get();
                break;
            }
        }
    }
}

void GameObject::MarkComponentDestroyed(Component& c) {
    if (c.destroyed_) return;
    c.destroyed_ = true;
    if (c.lookupSlots_) RefillSlots(c);
    if (c.registered_) world_.Unregister(c);  // OnDisable still runs at the flush
    world_.StopAllRoutines(c);
    // Handles to the component test false from here on, although its memory is still held.
    c.MarkDead();
}

void GameObject::MarkDestroyed() {
    if (destroyed_) return;
    // Set first, so a repeated call returns at once. Components are marked next, then the
    // children's subtrees, and handles to this object fail last.
    destroyed_ = true;
    for (auto& c : components_) MarkComponentDestroyed(*c);
    for (auto& child : children_) child->MarkDestroyed();
    MarkDead();
}

}  // namespace engine
