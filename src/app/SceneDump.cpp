/*
 * Builds the JSON picture of the world from what other layers have plugged in. Dump writes the
 * scene name, then the added fields, then one flat list of objects that DumpObject fills by
 * walking down from each root. Rectangles and component details come from the `rectOf_` and
 * `describers_` callbacks, which are asked about active objects only.
 */
#include "app/SceneDump.h"

#include <cmath>

#include "engine/GameObject.h"
#include "toolkit/ComponentRegistry.h"

namespace app {

// Climbs to the root, putting each parent's name in front. Siblings with the same name get the
// same path, so a path need not be unique.
std::string SceneDump::PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (const engine::GameObject* p = go.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

void SceneDump::AddField(std::string key, DumpField value) {
    for (auto& [k, v] : fields_)
        if (k == key) {
            v = std::move(value);
            return;
        }
    fields_.emplace_back(std::move(key), std::move(value));
}

void SceneDump::DumpObject(const engine::GameObject& go, nlohmann::ordered_json& out) const {
    const bool active = go.activeInHierarchy();
    nlohmann::ordered_json o;
    o["path"] = PathOf(go);
    o["active"] = active;
    if (active && rectOf_) {
        if (auto r = rectOf_(go)) {
            // Whole pixels: the edges are rounded, so x + w is the right edge.
            const long x0 = std::lround(r->x), y0 = std::lround(r->y);
            // With x 10.4 and width 20.3 the edges round to 10 and 31, giving w 21. Rounding the
            // width alone would give 20 and miss the right edge by a pixel.
            o["rect"] = {{"x", x0}, {"y", y0}, {"w", std::lround(r->x + r->z) - x0}, {"h", std::lround(r->y + r->w) - y0}};
        }
    }
    nlohmann::ordered_json comps = nlohmann::ordered_json::array();
    for (engine::Component* c : go.components()) {
        nlohmann::ordered_json cj;
        cj["kind"] = toolkit::ComponentRegistry::NameOf(*c);
        if (!c->enabled()) cj["enabled"] = false;
        if (active)
            for (auto& d : describers_) d(*c, cj);
        comps.push_back(std::move(cj));
    }
    o["components"] = std::move(comps);
    out.push_back(std::move(o));
    for (engine::GameObject* child : go.children()) DumpObject(*child, out);
}

nlohmann::ordered_json SceneDump::Dump(const engine::World& world) const {
    nlohmann::ordered_json doc;
    doc["scene"] = world.activeSceneName();
    // Fields are functions called at each dump, so they show the values of that moment, in the
    // order their keys were first added.
    for (const auto& [key, value] : fields_) doc[key] = value();
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (engine::GameObject* root : world.roots()) DumpObject(*root, objects);
    doc["objects"] = std::move(objects);
    return doc;
}

}  // namespace app
