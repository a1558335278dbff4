/*
 * Turns a JSON document into a flat list of nodes and clones that list into scene objects. Parse
 * hands the document to FromJson, which runs ParseNode over the tree, then ResolveRefs over the
 * component fields, then sizes used_. Nodes are stored parents first, and their indices serve as
 * parent links, reference targets and positions in an instance's object list. Instantiate is
 * const, yet it writes used_, fieldsChecked_ and reported_, which all instances of the template
 * share.
 */
#include "toolkit/Template.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ResourceLoader.h"
#include "engine/World.h"
#include "toolkit/AssetTypes.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/TemplateFields.h"

namespace toolkit {
namespace {
using json = nlohmann::ordered_json;

// Takes two or three numbers; with two, z keeps the value already in `out`, so a scale of [2, 3]
// becomes (2, 3, 1). The work is done on a copy, so a bad element leaves `out` as it was.
bool ReadVec3(const json& j, glm::vec3& out) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    glm::vec3 v = out;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        double d = j[i].get<double>();
        if (!std::isfinite(d) || std::abs(d) > 1e7) return false;
        v[static_cast<int>(i)] = static_cast<float>(d);
    }
    out = v;
    return true;
}
}  // namespace

void Template::ReportOnce(const std::string& message, bool warning) const {
    // The set is keyed by the message text alone, so a repeat is dropped even at the other log
    // level. A quiet template records nothing.
    if (quiet_ || !reported_.insert(message).second) return;
    if (warning)
        engine::Log::Warning("template " + name_ + ": " + message);
    else
        engine::Log::Error("template " + name_ + ": " + message);
}

std::shared_ptr<Template> Template::Load(std::string_view path) {
    auto* e = engine::Engine::Current();
    if (!e) return nullptr;
    EnsureAssetTypes(e->resources());
    return e->resources().Load<Template>(path);
}

// Does not go through reported_: it is called for the limits that end the parse, and the false
// result then unwinds every level of ParseNode.
void Template::Fail(const std::string& message) const {
    if (!quiet_) engine::Log::Error("template " + name_ + ": " + message);
}

std::shared_ptr<Template> Template::Parse(const std::string& text, const std::string& name, bool quiet) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& ex) {
        // Logged directly, because there is no Template yet whose Fail could be called.
        if (!quiet) engine::Log::Error("template " + name + ": not JSON: " + ex.what());
        return nullptr;
    }
    return FromJson(doc, name, quiet);
}

std::shared_ptr<Template> Template::FromJson(const json& doc, const std::string& name, bool quiet) {
    if (!doc.is_object()) {
        if (!quiet) engine::Log::Error("template " + name + ": the root must be a JSON object");
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not reach it. quiet_ has to be set
    // before ParseNode, which may already report.
    std::shared_ptr<Template> t(new Template(name));
    t->quiet_ = quiet;
    if (!t->ParseNode(doc, -1, 0)) return nullptr;
    // Waits until the whole tree is parsed, since a reference may point to a node that comes later
    // in the file.
    for (TemplateNode& node : t->nodes_)
        for (TemplateComponent& c : node.components)
            t->ResolveRefs(c.fields, node, "'" + node.path + "' " + c.type, 0);
    // One entry per component, in node order and then component order; Instantiate builds `made`
    // in the same order, so one index serves both. Sized after ResolveRefs, because that can add
    // keys.
    for (const TemplateNode& node : t->nodes_)
        for (const TemplateComponent& c : node.components) t->used_.emplace_back(c.fields.size(), false);
    return t;
}

// Appends the node for `j` and then, recursively, its children. Returns false only when a limit is
// passed, which drops the whole template; other mistakes are reported and the node keeps its
// defaults for them.
bool Template::ParseNode(const json& j, int parent, int depth) {
    // The root has depth 0, so depths 0 to 63 are accepted. This also bounds the recursion.
    if (depth >= kMaxDepth) {
        Fail("objects nested deeper than " + std::to_string(kMaxDepth));
        return false;
    }
    if (nodes_.size() >= kMaxNodes) {
        Fail("more than " + std::to_string(kMaxNodes) + " objects");
        return false;
    }
    TemplateNode node;
    node.parent = parent;
    // The index this node will get at push_back; nothing is appended to nodes_ before that.
    const int index = static_cast<int>(nodes_.size());
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        bool ok = true;
        if (key == "name") {
            ok = v.is_string();
            if (ok) node.name = v.get<std::string>();
        } else if (key == "active") {
            ok = v.is_boolean();
            if (ok) node.active = v.get<bool>();
        } else if (key == "layer") {
            // Layers run from 0 to 31. A number written as 3.0 is not an integer to the JSON
            // library and is refused.
            ok = v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() < 32;
            if (ok) node.layer = static_cast<int>(v.get<long long>());
        } else if (key == "tag") {
            ok = v.is_string();
            if (ok) node.tag = v.get<std::string>();
        } else if (key == "position") {
            ok = ReadVec3(v, node.position);
        } else if (key == "rotation") {
            ok = ReadVec3(v, node.rotation);
        } else if (key == "scale") {
            ok = ReadVec3(v, node.scale);
        } else if (key != "components" && key != "children") {
            ReportOnce("unknown object key '" + key + "' ignored", true);
        }
        if (!ok) ReportOnce("object key '" + key + "' has a value of the wrong kind; ignored");
    }
    // '/' separates the steps of a child path, so a name cannot hold one: "a/b" becomes "ab".
    node.name.erase(std::remove(node.name.begin(), node.name.end(), '/'), node.name.end());
    if (parent >= 0) {
        const std::string& pp = nodes_[static_cast<std::size_t>(parent)].path;
        // The root's path is empty, so its children get their bare name, without a leading slash;
        // a level further down it is "panel/title".
        node.path = pp.empty() ? node.name : pp + "/" + node.name;
    }
    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) {
            ReportOnce("'" + node.path + "': \"components\" must be a list");
        } else {
            for (const json& c : *it) {
                // {"TypeName": {fields}}: the type apart from the fields, so
                // a component may have a field called "type".
                if (!c.is_object() || c.size() != 1 || !c.begin().value().is_object()) {
                    ReportOnce("'" + node.path + "': a component is written {\"TypeName\": {fields}}; one ignored");
                    continue;
                }
                TemplateComponent tc;
                tc.type = c.begin().key();
                for (auto f = c.begin().value().begin(); f != c.begin().value().end(); ++f) {
                    // A boolean "enabled" is the component's own switch and never reaches the
                    // binder. With any other kind of value it stays an ordinary field.
                    if (f.key() == "enabled" && f.value().is_boolean()) {
                        tc.enabled = f.value().get<bool>();
                        continue;
                    }
                    tc.fields[f.key()] = f.value();
                }
                node.components.push_back(std::move(tc));
            }
        }
    }
    // Stored before the children are parsed, so that they find their parent's path and come after
    // it in the list. `node` is moved from here, and recursion may reallocate nodes_, so the code
    // below goes through the index.
    nodes_.push_back(std::move(node));
    if (parent >= 0) nodes_[static_cast<std::size_t>(parent)].children.push_back(index);
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            ReportOnce("'" + nodes_[static_cast<std::size_t>(index)].path + "': \"children\" must be a list");
        } else {
            for (const json& child : *it) {
                if (!child.is_object()) {
                    ReportOnce("'" + nodes_[static_cast<std::size_t>(index)].path + "': a child that is not an object is ignored");
                    continue;
                }
                if (!ParseNode(child, index, depth + 1)) return false;
            }
        }
    }
    return true;
}

// Walks down from the root, taking the first child whose name matches at each step. An empty path
// gives the root, 0. Empty and "." steps are skipped, so "a//./b/" finds the same node as "a/b";
// ".." has no special meaning and is looked up as a name.
int Template::FindNode(std::string_view path) const {
    if (nodes_.empty()) return -1;
    int cur = 0;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        int next = -1;
        for (int c : nodes_[static_cast<std::size_t>(cur)].children)
            if (nodes_[static_cast<std::size_t>(c)].name == part) {
                next = c;
                break;
            }
        if (next < 0) return -1;
        cur = next;
    }
    return cur;
}

// Searches a field value for objects with a text "ref" and stores the target's index beside it as
// "#node", where TemplateFields::Node reads it. Paths count from the template root, not from the
// node holding the reference: a component on "panel/title" names its sibling as "panel/icon".
void Template::ResolveRefs(json& value, const TemplateNode& node, const std::string& where, int depth) {
    if (depth > kMaxDepth) return;
    if (value.is_array()) {
        for (json& v : value) ResolveRefs(v, node, where, depth + 1);
        return;
    }
    if (!value.is_object()) return;
    auto ref = value.find("ref");
    if (ref != value.end() && ref->is_string()) {
        int target = FindNode(ref->get<std::string>());
        if (target < 0) ReportOnce(where + ": no object at child path '" + ref->get<std::string>() + "'");
        // Stored even when it is -1, which Node later turns into no object. `ref` must not be used
        // after this, since adding a key to an ordered object can move its elements.
        value["#node"] = target;
        return;
    }
    for (auto& [k, v] : value.items()) ResolveRefs(v, node, where, depth + 1);
}

engine::GameObject* Template::Instantiate(engine::World& world, engine::GameObject* parent) const {
    if (nodes_.empty()) return nullptr;
    std::vector<engine::GameObject*> objects(nodes_.size(), nullptr);
    // 1. The objects, the root held inactive until everything is bound.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const TemplateNode& n = nodes_[i];
        // A parent's index is lower than its child's, so its object already exists.
        engine::GameObject* up = n.parent < 0 ? parent : objects[static_cast<std::size_t>(n.parent)];
        engine::GameObject* go = world.CreateGameObject(n.name, up);
        if (i == 0)
            go->SetActive(false);
        else if (!n.active)
            go->SetActive(false);
        go->SetLayer(n.layer);
        if (!n.tag.empty()) go->SetTag(n.tag);
        auto& t = go->transform();
        // Skipping the default values relies on a new object starting with position 0, rotation 0
        // and scale 1.
        if (n.position != glm::vec3(0)) t.SetLocalPosition(n.position);
        if (n.rotation != glm::vec3(0)) t.SetLocalEulerAngles(n.rotation);
        if (n.scale != glm::vec3(1)) t.SetLocalScale(n.scale);
        objects[i] = go;
    }
    // 2. Components by type name.
    struct Made {
        const ComponentRegistry::Entry* entry;
        engine::Component* component;
        std::size_t node;
        const TemplateComponent* declared;
    };
    std::vector<Made> made;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        for (const TemplateComponent& c : nodes_[i].components) {
            const ComponentRegistry::Entry* entry = ComponentRegistry::Find(c.type);
            if (!entry) {
                ReportOnce("'" + nodes_[i].path + "': unknown component type '" + c.type + "'; the object is made without it");
                // An empty entry keeps `made` in step with used_: if the second of three
                // components is unknown, the third must still be number 2.
                made.push_back({nullptr, nullptr, i, &c});
                continue;
            }
            made.push_back({entry, entry->create(*objects[i]), i, &c});
        }
    }
    // 3. Fields, now that every object and component of the instance exists.
    const bool firstInstance = !fieldsChecked_;
    fieldsChecked_ = true;
    for (std::size_t k = 0; k < made.size(); ++k) {
        const Made& m = made[k];
        if (!m.component) continue;
        TemplateFields fields(*this, m.declared->fields, m.declared->type, nodes_[m.node].path, *objects[m.node], objects,
                              used_[k]);
        try {
            ComponentRegistry::Bind(*m.entry, *m.component, fields);
        } catch (const std::exception& ex) {
            // A binder that throws does not stop the instance: the component stays, with whatever
            // was set before the exception.
            ReportOnce("'" + nodes_[m.node].path + "' " + m.declared->type + ": binding failed: " + ex.what());
        }
        // Done while the root is still inactive, so the component is already disabled when the
        // objects come alive.
        if (!m.declared->enabled) m.component->SetEnabled(false);
    }
    if (firstInstance) {
        for (std::size_t k = 0; k < made.size(); ++k) {
            if (!made[k].component) continue;
            // f counts along with the iterator, because used_ is indexed by a field's position,
            // not by its key.
            std::size_t f = 0;
            for (auto it = made[k].declared->fields.begin(); it != made[k].declared->fields.end(); ++it, ++f)
                if (!used_[k][f])
                    ReportOnce("'" + nodes_[made[k].node].path + "' " + made[k].declared->type + ": unknown field '" +
                                   it.key() + "' ignored",
                               true);
        }
    }
    // 4. Awake and OnEnable run as the objects come alive, parents first.
    if (nodes_[0].active) objects[0]->SetActive(true);
    // A root stored as inactive is returned inactive, and it is up to the caller to activate it.
    return objects[0];
}

}  // namespace toolkit
