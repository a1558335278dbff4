#pragma once
// Object templates: a stored tree of scene objects (name, active, layer,
// tag, local position, rotation in euler degrees, scale, components with
// their fields, children) read from a JSON file `NAME.tpl` of the resources
// folder (docs/templates.md). Loading checks the tree and resolves every
// reference by child path once; instantiating clones the loaded tree into
// new scene objects, creating components by type name through the
// ComponentRegistry.
//
// Bad input: text that does not parse gives no template and one log line
// naming the file; an unknown component type leaves the object without it
// (logged once per template); a reference whose path does not resolve
// leaves the field absent (logged once).
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace toolkit {

struct TemplateComponent {
    std::string type;
    bool enabled = true;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
};

struct TemplateNode {
    std::string name = "GameObject";
    std::string path;  // child path from the root ("" for the root)
    bool active = true;
    int layer = 0;
    std::string tag;
    glm::vec3 position{0}, rotation{0}, scale{1};
    int parent = -1;
    std::vector<int> children;
    std::vector<TemplateComponent> components;
};

class Template {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxNodes = 20000;

    // nullptr, with one log line naming `name` (unless `quiet`), when the
    // text is not a template.
    static std::shared_ptr<Template> Parse(const std::string& text, const std::string& name, bool quiet = false);
    static std::shared_ptr<Template> FromJson(const nlohmann::ordered_json& doc, const std::string& name,
                                              bool quiet = false);
    // Through the running engine's resources folder (cached there).
    static std::shared_ptr<Template> Load(std::string_view path);

    // A new instance under `parent` (a scene root without one). Components
    // are created and bound while the new objects are inactive; the objects
    // then take their active flags, so each component's Awake sees its
    // fields and its siblings.
    engine::GameObject* Instantiate(engine::World& world, engine::GameObject* parent = nullptr) const;

    const std::string& name() const { return name_; }
    const std::vector<TemplateNode>& nodes() const { return nodes_; }
    // Index of the node at a child path, -1 when there is none.
    int FindNode(std::string_view childPath) const;
    bool HasPath(std::string_view childPath) const { return FindNode(childPath) >= 0; }

    // Logs `message` once for this template (as a warning when `warning`).
    void ReportOnce(const std::string& message, bool warning = false) const;

private:
    explicit Template(std::string name) : name_(std::move(name)) {}
    bool ParseNode(const nlohmann::ordered_json& j, int parent, int depth);
    void Fail(const std::string& message) const;
    void ResolveRefs(nlohmann::ordered_json& value, const TemplateNode& node, const std::string& where, int depth);

    std::string name_;
    std::vector<TemplateNode> nodes_;
    mutable std::vector<std::vector<bool>> used_;  // per component of all nodes, which fields were read
    mutable std::set<std::string> reported_;
    mutable bool fieldsChecked_ = false;
    bool quiet_ = false;
};

}  // namespace toolkit
