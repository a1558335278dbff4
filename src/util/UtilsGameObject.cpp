/*
 * Helpers for scene objects that tolerate missing ones: a null or destroyed object makes a call do
 * nothing or return a neutral answer such as false, null, an empty result or -1. The component
 * overloads check the component and then hand its game object to the matching object overload.
 * Collect is the one tree walk, reached through GetChildren by the transform list and the layer
 * change, while PathOf builds the text for both path functions and the lookup error. No state is
 * kept between calls.
 */
#include "util/UtilsGameObject.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace {

void ResetLocal(engine::Transform& t) {
    t.SetLocalPosition(glm::vec3(0.0f));
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
}

void CopyLocal(engine::Transform& to, const engine::Transform& from) {
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
}

// Depth first, each object before its own descendants, and `go` itself is left out. Skipping a
// hidden child also skips everything below it: for a child A holding B and a hidden C that holds
// D, the result is A, B, or A, B, C, D with includeHide.
void Collect(engine::GameObject* go, bool includeHide, std::vector<engine::GameObject*>& out) {
    for (auto* child : go->children()) {
        if (!includeHide && !child->activeInHierarchy()) continue;
        out.push_back(child);
        Collect(child, includeHide, out);
    }
}

// Climbs to the root, putting each parent's name in front: "Windows" under "AllUI" gives
// "AllUI/Windows". `go` is dereferenced at once, so callers check it first.
std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name();
    for (const engine::GameObject* p = go->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

}  // namespace

void UtilsGameObject::SetActive(engine::GameObject* go, bool flag) {
    if (Live(go)) go->SetActive(flag);
}

void UtilsGameObject::SetActive(engine::Component* obj, bool flag) {
    if (engine::IsLive(obj)) SetActive(&obj->gameObject(), flag);
}

// Reads the object's own flag, whereas Collect filters on activeInHierarchy.
bool UtilsGameObject::IsActive(const engine::GameObject* go) { return engine::IsLive(go) && go->activeSelf(); }

bool UtilsGameObject::IsActive(const engine::Component* com) {
    return engine::IsLive(com) && IsActive(&com->gameObject());
}

void UtilsGameObject::SetParent(engine::GameObject* obj, engine::GameObject* par, bool Lock, bool sameLayer) {
    if (!Live(obj)) return;
    if (sameLayer && Live(par)) obj->SetLayer(par->layer());
    obj->SetParent(Live(par), true);
    // Comes after the parent change, so the zero position, identity rotation and unit scale are
    // relative to the new parent.
    if (Lock) ResetLocal(obj->transform());
}

void UtilsGameObject::SetParentAndTransformNoChange(engine::GameObject* obj, engine::GameObject* par, bool sameLayer) {
    if (!Live(obj)) return;
    if (sameLayer && Live(par)) obj->SetLayer(par->layer());
    obj->SetParent(Live(par), false);
}

void UtilsGameObject::SameTransform(engine::GameObject* obj, engine::GameObject* target, bool isSameParent) {
    if (!Live(obj) || !Live(target)) return;
    if (isSameParent) obj->SetParent(target->parent(), false);
    // Local values are copied, so without isSameParent the two coincide in the world only if their
    // parents' transforms agree.
    CopyLocal(obj->transform(), target->transform());
}

// The old object's parent, layer and local transform must be read before it is destroyed. Its
// children are not handed over to new_obj. Passing the same object twice is refused, as it would
// end up destroyed.
void UtilsGameObject::ReplaceOnlyBase(engine::GameObject* new_obj, engine::GameObject*& old_obj) {
    if (!Live(new_obj) || !Live(old_obj) || new_obj == old_obj) return;
    new_obj->SetParent(old_obj->parent(), false);
    new_obj->SetLayer(old_obj->layer());
    CopyLocal(new_obj->transform(), old_obj->transform());
    old_obj->world().Destroy(old_obj);
    // Clears the caller's own variable, which was passed by reference; other copies of the pointer
    // are untouched.
    old_obj = nullptr;
}

engine::GameObject* UtilsGameObject::GetChildByName(std::string_view _name, engine::GameObject* go, bool IsShowError) {
    if (!Live(go)) return nullptr;
    engine::GameObject* child = go->Find(_name);
    if (!child && IsShowError) engine::Log::Error("GetChildByName: no child " + std::string(_name) + " under " + PathOf(go));
    return child;
}

std::vector<engine::GameObject*> UtilsGameObject::GetChildren(engine::GameObject* go, bool includeHide) {
    std::vector<engine::GameObject*> out;
    if (Live(go)) Collect(go, includeHide, out);
    return out;
}

std::vector<engine::Transform*> UtilsGameObject::GetChildrenTransform(engine::GameObject* go, bool includeHide) {
    std::vector<engine::Transform*> out;
    for (auto* child : GetChildren(go, includeHide)) out.push_back(&child->transform());
    return out;
}

void UtilsGameObject::CleanChildren(engine::GameObject* go) {
    if (!Live(go)) return;
    // Destroying a child takes its own descendants with it.
    for (auto* child : go->children()) go->world().Destroy(child);
}

engine::GameObject* UtilsGameObject::GetParent(engine::GameObject* go) { return Live(go) ? go->parent() : nullptr; }

engine::GameObject* UtilsGameObject::GetRootParent(engine::GameObject* go) {
    if (!Live(go)) return nullptr;
    while (go->parent()) go = go->parent();
    // An object without a parent is its own root.
    return go;
}

std::string UtilsGameObject::GetScenePath(const engine::GameObject* go) {
    return engine::IsLive(go) ? PathOf(go) : std::string();
}

std::string UtilsGameObject::GetObjectPath(const engine::GameObject* go, std::string_view startName) {
    if (!engine::IsLive(go)) return {};
    std::string path = PathOf(go);
    // startName becomes the last segment: "AllUI/Windows" with "Item" gives "AllUI/Windows/Item".
    if (!startName.empty()) path.append("/").append(startName);
    return path;
}

float UtilsGameObject::GetDistance(const engine::GameObject* go1, const engine::GameObject* go2, bool isWorld) {
    // A real distance is never negative, so -1 can only mean a missing object.
    if (!engine::IsLive(go1) || !engine::IsLive(go2)) return -1.0f;
    if (isWorld) return glm::distance(go1->transform().position(), go2->transform().position());
    // Each local position is relative to its own parent, so this is a true distance only when both
    // share one.
    return glm::distance(go1->transform().localPosition(), go2->transform().localPosition());
}

void UtilsGameObject::SetPosition(engine::GameObject* go, const glm::vec3& pos, bool isLocal) {
    if (!Live(go)) return;
    if (isLocal)
        go->transform().SetLocalPosition(pos);
    else
        go->transform().SetPosition(pos);
}

void UtilsGameObject::SetLayer(engine::GameObject* go, int lay, bool inclubeChildren) {
    if (!Live(go)) return;
    go->SetLayer(lay);
    // Passes true so that hidden descendants change layer too.
    if (inclubeChildren)
        for (auto* child : GetChildren(go, true)) child->SetLayer(lay);
}

void UtilsGameObject::SetLayer(engine::Component* com, int lay) {
    if (engine::IsLive(com)) SetLayer(&com->gameObject(), lay);
}

void UtilsGameObject::SetTag(engine::GameObject* go, const std::string& _tag) {
    if (Live(go)) go->SetTag(_tag);
}

void UtilsGameObject::SetTag(engine::Component* com, const std::string& _tag) {
    if (engine::IsLive(com)) SetTag(&com->gameObject(), _tag);
}
