#pragma once
// The scene tree as JSON for the automation runner's `dump`, for programs
// that play the app from outside:
//
//   {"scene": "Main", "time": 1.033, ...fields added by layers,
//    "objects": [{"path": "AllUI/Windows/mainScene/btn", "active": true,
//                 "rect": {"x": 10, "y": 20, "w": 100, "h": 40},
//                 "components": [{"kind": "Sprite", "sprite": "play", ...}]}]}
//
// Every object is listed in tree order. An object that is not active in the
// hierarchy carries only its path, `"active": false` and its components'
// kinds: a child sees nothing of it. `rect` is in window pixels, origin
// top-left, for objects a UI camera draws.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "toolkit/Automation.h"

namespace app {

class SceneDump {
public:
    using Describer = toolkit::AutomationSurface::Describer;
    using DumpField = toolkit::AutomationSurface::DumpField;
    // Screen rectangle (x, y, w, h in window pixels) of an object, if it has one.
    using RectOf = std::function<std::optional<glm::vec4>(const engine::GameObject&)>;

    void AddDescriber(Describer d) { describers_.push_back(std::move(d)); }
    void SetRectOf(RectOf r) { rectOf_ = std::move(r); }
    // Adding a key again replaces its value where it stands.
    void AddField(std::string key, DumpField value);

    nlohmann::ordered_json Dump(const engine::World& world) const;
    static std::string PathOf(const engine::GameObject& go);

private:
    void DumpObject(const engine::GameObject& go, nlohmann::ordered_json& out) const;
    std::vector<Describer> describers_;
    std::vector<std::pair<std::string, DumpField>> fields_;
    RectOf rectOf_;
};

}  // namespace app
