#pragma once
// What the automation runner asks of the UI: where a widget is on screen
// (for `tap PATH` and `drag PATH X Y`), what it shows (for `dump`) and what
// a label says (for `expect-text`). Paths are scene paths from a root
// object, "AllUI/Windows/FruitsWindow/btn_close". Screen points are window
// pixels with the origin at the top-left, as the pointer uses them.
//
// What a child cannot see is never reported: an object that is not active
// in the hierarchy, a widget drawn fully transparent, and everything under
// an enabled `Concealed` show no picture, text or colour (`CanBeSeen`).
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
class World;
}  // namespace engine

namespace toolkit {

// What the layers above the toolkit add to the automation runner's
// language: the shell its window checks and the dump's list of windows, a
// game the state of its own components. The runner implements it; the
// program registers every layer's part at start, so the shipped program and
// the tests speak the same language.
class AutomationSurface {
public:
    using Args = std::vector<std::string>;
    // Runs on the main thread when the command's turn comes and completes at
    // once; returns why it failed, or an empty text.
    using Command = std::function<std::string(const Args& args)>;
    using DumpField = std::function<nlohmann::ordered_json()>;
    // Adds fields describing a component; called for every component of a
    // visible object, writes nothing for kinds it does not know.
    using Describer = std::function<void(const engine::Component&, nlohmann::ordered_json&)>;

    virtual ~AutomationSurface() = default;
    // `maxArgs` -1: any number.
    virtual void AddCommand(std::string name, int minArgs, int maxArgs, Command command) = 0;
    // A top-level member of every dump, computed when the dump is written.
    virtual void AddDumpField(std::string key, DumpField value) = 0;
    virtual void AddDescriber(Describer describer) = 0;
};

engine::GameObject* FindByPath(engine::World& world, std::string_view path);
// The first object of that name active in the hierarchy, searched depth
// first from the roots; nullptr when there is none.
engine::GameObject* FindActiveByName(engine::World& world, std::string_view name);

// Centre of the object's widget (else its box collider, else its position)
// on screen; nullopt when the path is missing, the object inactive, or no
// UI camera draws its layer.
std::optional<glm::vec2> LocateWidget(engine::World& world, std::string_view path);
std::optional<glm::vec2> ScreenCenterOf(const engine::GameObject& go);
// (x, y, width, height) on screen of the object's widget or collider.
std::optional<glm::vec4> ScreenRectOf(const engine::GameObject& go);

// Whether what the object's widgets show can be seen at all: the object is
// active in the hierarchy and no enabled `Concealed` sits on it or above it.
// (A widget's own transparency is checked per widget.)
bool CanBeSeen(const engine::GameObject& go);

// Adds the visible state of a toolkit component (text, sprite, texture,
// alpha, depth, panel, value...) to `out`; other components add nothing.
// A widget that cannot be seen gets "hidden": true in place of its picture,
// text and colour.
void DescribeComponent(const engine::Component& c, nlohmann::ordered_json& out);
// The object's state as one object: active, then each toolkit component's
// state under its type name.
nlohmann::ordered_json WidgetState(const engine::GameObject& go);

class Label;
// The label at the path: the object's own label, else the first active
// label below it; nullptr when there is none.
const Label* LabelAt(engine::World& world, std::string_view path);
// That label's text; nullopt when there is none or it cannot be seen.
std::optional<std::string> LabelText(engine::World& world, std::string_view path);

}  // namespace toolkit
