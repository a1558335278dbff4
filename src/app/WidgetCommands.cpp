/*
 * Adds the commands that act on widgets by scene path, and installs the path locator and dump
 * hooks on the runner. The locator also serves the finger commands and the runner's own press. A
 * tap or drag finds its widget in the handler, then queues pointer steps that run one per frame;
 * expect-text queues nothing and is decided at once. Numbers are checked when a line is parsed,
 * paths only when the command runs.
 */
#include "app/WidgetCommands.h"

#include <memory>

#include "app/NumberText.h"
#include "app/TouchCommands.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "toolkit/Automation.h"
#include "toolkit/Label.h"
#include "toolkit/Widget.h"

namespace app {
namespace {

std::optional<float> Number(const std::string& s) { return ParseNumber<float>(s); }

// Joins the words after the path: expect-text PATH some words.
std::string Rest(const ScriptCommand& c, std::size_t from) {
    // Words are joined by one space, so unquoted Level  3 with two spaces is compared as "Level
    // 3"; quotes keep the spacing.
    std::string text;
    for (std::size_t i = from; i < c.args.size(); ++i) {
        if (i > from) text += ' ';
        text += c.args[i];
    }
    return text;
}

constexpr int kDragSteps = 6;

}  // namespace

void AddWidgetCommands(ScriptRunner& runner) {
    AddTouchCommands(runner);
    runner.SetPathLocator([](const std::string& path) {
        return toolkit::LocateWidget(engine::Engine::Get().world(), path);
    });
    runner.sceneDump().AddDescriber(
        [](const engine::Component& c, nlohmann::ordered_json& out) { toolkit::DescribeComponent(c, out); });
    // Rectangles of what can be seen or tapped; a bare container has none.
    runner.sceneDump().SetRectOf([](const engine::GameObject& go) -> std::optional<glm::vec4> {
        if (!go.GetComponent<toolkit::Widget>() && !go.GetComponent<engine::BoxCollider>()) return std::nullopt;
        return toolkit::ScreenRectOf(go);
    });

    // The widget is found when the command runs, not when the script loads:
    // it may only appear after earlier commands.
    runner.RegisterCommand("tap", 1, 1, [](ScriptRunner::Context& ctx) {
        auto at = ctx.runner.Locate(ctx.command.args[0]);
        if (!at) return ctx.Fail("no widget at '" + ctx.command.args[0] + "'");
        ScriptRunner* r = &ctx.runner;
        // The point is fixed here, so press and release hit the same spot even if the widget moves
        // between the two frames.
        glm::vec2 p = *at;
        ctx.Then([r, p] { r->PushPointer(p, true); return true; });
        ctx.Then([r, p] { r->PushPointer(p, false); return true; });
        // This empty step keeps the command open one more frame, so the next command starts after
        // the release has been read.
        ctx.Then([] { return true; });
    });

    runner.RegisterCommand(
        "drag", 3, 3,
        [](ScriptRunner::Context& ctx) {
            auto from = ctx.runner.Locate(ctx.command.args[0]);
            if (!from) return ctx.Fail("no widget at '" + ctx.command.args[0] + "'");
            glm::vec2 to{*Number(ctx.command.args[1]), *Number(ctx.command.args[2])};
            ScriptRunner* r = &ctx.runner;
            glm::vec2 start = *from;
            ctx.Then([r, start] { r->PushPointer(start, true); return true; });
            for (int i = 1; i <= kDragSteps; ++i) {
                // From x 0 to 60 the moves land on 10, 20 and so on to 60, so the pointer is at
                // the target before the release. Without the cast, integer division would give 0
                // for each step but the last.
                glm::vec2 p = start + (to - start) * (static_cast<float>(i) / kDragSteps);
                ctx.Then([r, p] { r->PushMove(p); return true; });
            }
            ctx.Then([r, to] { r->PushPointer(to, false); return true; });
            ctx.Then([] { return true; });
        },
        [](const ScriptCommand& c) {
            // Starts at 1 because argument 0 is the path.
            for (std::size_t i = 1; i < 3; ++i)
                if (!Number(c.args[i])) return "'" + c.args[i] + "' is not a number";
            return std::string{};
        });

    runner.RegisterCommand("expect-text", 2, -1, [](ScriptRunner::Context& ctx) {
        const std::string& path = ctx.command.args[0];
        std::string want = Rest(ctx.command, 1);
        // Tested apart from the text, so a missing label and one that cannot be seen give
        // different messages.
        if (!toolkit::LabelAt(ctx.engine.world(), path)) return ctx.Fail("no label at '" + path + "'");
        // A test may know no more than the child sees.
        auto text = toolkit::LabelText(ctx.engine.world(), path);
        if (!text) return ctx.Fail("the label at '" + path + "' cannot be seen");
        if (*text != want) ctx.Fail("'" + path + "' shows \"" + *text + "\", expected \"" + want + "\"");
    });
}

}  // namespace app
