#include "app/SceneDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/GameObject.h"

namespace app {

std::string SceneDump::TypeName(const engine::Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && d) ? d.get() : mangled;
    // Show the class name without its namespace.
    auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

std::string SceneDump::PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (const engine::GameObject* p = go.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

void SceneDump::DumpObject(const engine::GameObject& go, nlohmann::ordered_json& out) const {
    if (!go.activeInHierarchy()) return;
    nlohmann::ordered_json o;
    o["path"] = PathOf(go);
    glm::vec3 p = go.transform().position();
    o["position"] = {p.x, p.y, p.z};
    if (rectOf_) {
        if (auto r = rectOf_(go)) o["rect"] = {r->x, r->y, r->z, r->w};
    }
    nlohmann::ordered_json comps = nlohmann::ordered_json::array();
    for (engine::Component* c : go.components()) {
        nlohmann::ordered_json cj;
        cj["type"] = TypeName(*c);
        if (!c->enabled()) cj["enabled"] = false;
        for (auto& d : describers_) d(*c, cj);
        comps.push_back(std::move(cj));
    }
    o["components"] = std::move(comps);
    out.push_back(std::move(o));
    for (engine::GameObject* child : go.children()) DumpObject(*child, out);
}

nlohmann::ordered_json SceneDump::Dump(const engine::World& world) const {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (engine::GameObject* root : world.roots()) DumpObject(*root, objects);
    nlohmann::ordered_json doc;
    doc["scene"] = world.activeSceneName();
    doc["objects"] = std::move(objects);
    return doc;
}

}  // namespace app
