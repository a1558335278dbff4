/*
 * Copies a live object by finding the template its tree came from and instantiating the matching
 * part. Clone turns the object's place below the TemplateOrigin into a path and the path into a
 * node index. For an inner node, that part is written out as JSON, parsed into a template of its
 * own and kept on the origin for the next copy. When no template or node is found, only the bare
 * shape of the tree is copied.
 */
#include "assets/ObjectCloner.h"

#include <glm/gtc/quaternion.hpp>

#include "assets/TemplateOrigin.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "toolkit/Template.h"

namespace {

using json = nlohmann::ordered_json;

// The reference fields of a sub-tree rooted at `prefix`, made relative to it;
// "#node" was added by the template when it resolved them.
void Rebase(json& value, const std::string& prefix) {
    if (value.is_array()) {
        for (json& v : value) Rebase(v, prefix);
        return;
    }
    if (!value.is_object()) return;
    value.erase("#node");
    // With prefix Panel/Item, the reference Panel/Item becomes empty, Panel/Item/Icon becomes
    // Icon, and Panel/Items stays as it is because the slash is part of the comparison. References
    // outside the sub-tree also stay unchanged.
    if (auto ref = value.find("ref"); ref != value.end() && ref->is_string()) {
        const std::string path = ref->get<std::string>();
        if (path == prefix) {
            *ref = "";
        } else if (path.starts_with(prefix + "/")) {
            *ref = path.substr(prefix.size() + 1);
        }
        return;
    }
    for (auto& [k, v] : value.items()) Rebase(v, prefix);
}

// Recursion passes the same prefix down, so references at every depth become relative to the
// sub-tree's root and not to their own node.
json NodeJson(const toolkit::Template& tpl, int index, const std::string& prefix) {
    const toolkit::TemplateNode& node = tpl.nodes()[static_cast<std::size_t>(index)];
    json j = json::object();
    j["name"] = node.name;
    j["active"] = node.active;
    j["layer"] = node.layer;
    if (!node.tag.empty()) j["tag"] = node.tag;
    j["position"] = {node.position.x, node.position.y, node.position.z};
    j["rotation"] = {node.rotation.x, node.rotation.y, node.rotation.z};
    j["scale"] = {node.scale.x, node.scale.y, node.scale.z};
    json components = json::array();
    for (const toolkit::TemplateComponent& c : node.components) {
        // A copy, because Rebase edits in place and the template is shared and const.
        json fields = c.fields;
        Rebase(fields, prefix);
        if (!c.enabled) fields["enabled"] = false;
        json component = json::object();
        component[c.type] = std::move(fields);
        components.push_back(std::move(component));
    }
    j["components"] = std::move(components);
    json children = json::array();
    for (int child : node.children) children.push_back(NodeJson(tpl, child, prefix));
    j["children"] = std::move(children);
    return j;
}

// The path of names from `root` (excluded) down to `go`.
std::string RelativePath(const engine::GameObject* go, const engine::GameObject* root) {
    // Built from the bottom up by putting each parent's name in front; it is empty when both
    // objects are the same.
    std::string path;
    for (const engine::GameObject* at = go; at && at != root; at = at->parent())
        path = path.empty() ? at->name() : at->name() + "/" + path;
    return path;
}

// Without a template: the tree of objects with names, flags and placement.
engine::GameObject* CopyShape(const engine::GameObject& source, engine::GameObject* parent) {
    engine::GameObject* go = source.world().CreateGameObject(source.name(), parent);
    go->SetLayer(source.layer());
    go->SetTag(source.tag());
    go->transform().SetLocalPosition(source.transform().localPosition());
    go->transform().SetLocalRotation(source.transform().localRotation());
    go->transform().SetLocalScale(source.transform().localScale());
    for (const engine::GameObject* child : source.children()) CopyShape(*child, go);
    // Set after the children exist, from the object's own flag and not from its parents' state.
    go->SetActive(source.activeSelf());
    return go;
}

}  // namespace

engine::GameObject* ObjectCloner::Clone(const engine::GameObject* source) {
    if (!engine::IsLive(source)) {
        engine::Log::Error("clone: no source object");
        return nullptr;
    }
    TemplateOrigin* origin = source->GetComponentInParent<TemplateOrigin>();
    std::shared_ptr<const toolkit::Template> tpl = origin ? origin->source : nullptr;
    if (!tpl) {
        engine::Log::Warning("clone: " + source->name() + " was not made from a template; its components are not copied");
        return CopyShape(*source, source->parent());
    }
    // Uses the live names, so an object renamed or moved since it was made may not be found and
    // then gets the shape copy.
    const std::string path = RelativePath(source, &origin->gameObject());
    const int node = tpl->FindNode(path);
    if (node < 0) {
        engine::Log::Warning("clone: " + source->name() + " is not part of its template; its components are not copied");
        return CopyShape(*source, source->parent());
    }
    // Index 0 uses the template as it is; only a higher index needs a cut-out sub-template.
    if (node > 0) {
        // A reference into the map, so the assignment below also fills the cache. If no template
        // came out, the null stays and the next call tries again.
        auto& sub = origin->subTemplates[node];
        if (!sub) sub = toolkit::Template::FromJson(NodeJson(*tpl, node, path), tpl->name() + ":" + path);
        tpl = sub;
    }
    engine::GameObject* go = tpl ? tpl->Instantiate(source->world(), source->parent()) : nullptr;
    if (!go) return nullptr;
    // The copy becomes the root of its own origin, so copying it or its children later resolves
    // paths against this template and not the larger one.
    go->AddComponent<TemplateOrigin>()->source = tpl;
    // The template holds the authored placement; the live one replaces it so that the copy sits
    // where the source is now.
    go->transform().SetLocalPosition(source->transform().localPosition());
    go->transform().SetLocalRotation(source->transform().localRotation());
    go->transform().SetLocalScale(source->transform().localScale());
    return go;
}
