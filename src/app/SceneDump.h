#pragma once
// The scene tree as JSON for the automation runner's `dump`: every active
// object with its path, world position, screen rectangle (when a layer can
// tell it) and components with their visible state.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/World.h"

namespace app {

class SceneDump {
public:
    // Adds fields describing a component (text, sprite, alpha...); called for
    // every component, returns without writing for kinds it does not know.
    using Describer = std::function<void(const engine::Component&, nlohmann::ordered_json&)>;
    // Screen rectangle (x, y, w, h in window pixels) of an object, if it has one.
    using RectOf = std::function<std::optional<glm::vec4>(const engine::GameObject&)>;

    void AddDescriber(Describer d) { describers_.push_back(std::move(d)); }
    void SetRectOf(RectOf r) { rectOf_ = std::move(r); }

    nlohmann::ordered_json Dump(const engine::World& world) const;
    static std::string PathOf(const engine::GameObject& go);
    static std::string TypeName(const engine::Component& c);

private:
    void DumpObject(const engine::GameObject& go, nlohmann::ordered_json& out) const;
    std::vector<Describer> describers_;
    RectOf rectOf_;
};

}  // namespace app
