#pragma once
// What the automation runner asks of the UI: where a widget is on screen
// (for `tap PATH` and `drag PATH X Y`), what it shows (for `dump`) and what
// a label says (for `expect-text`). Paths are scene paths from a root
// object, "AllUI/Windows/FruitsWindow/btn_close". Screen points are window
// pixels with the origin at the top-left, as the pointer uses them.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

namespace toolkit {

engine::GameObject* FindByPath(engine::World& world, std::string_view path);

// Centre of the object's widget (else its box collider, else its position)
// on screen; nullopt when the path is missing, the object inactive, or no
// UI camera draws its layer.
std::optional<glm::vec2> LocateWidget(engine::World& world, std::string_view path);
std::optional<glm::vec2> ScreenCenterOf(const engine::GameObject& go);
// (x, y, width, height) on screen of the object's widget or collider.
std::optional<glm::vec4> ScreenRectOf(const engine::GameObject& go);

// Adds the visible state of a toolkit component (text, sprite, texture,
// alpha, depth, panel, value...) to `out`; other components add nothing.
void DescribeComponent(const engine::Component& c, nlohmann::ordered_json& out);
// The object's state as one object: active, then each toolkit component's
// state under its type name.
nlohmann::ordered_json WidgetState(const engine::GameObject& go);

// The label's text at the path: the object's own label, else the first
// active label below it; nullopt when there is none.
std::optional<std::string> LabelText(engine::World& world, std::string_view path);

}  // namespace toolkit
