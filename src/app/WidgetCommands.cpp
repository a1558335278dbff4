#include "app/WidgetCommands.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "app/TouchCommands.h"
#include "toolkit/Automation.h"

namespace app {
namespace {

std::optional<float> Number(const std::string& s) {
    float v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Joins the words after the path: expect-text PATH some words.
std::string Rest(const ScriptCommand& c, std::size_t from) {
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
    runner.sceneDump().SetRectOf([](const engine::GameObject& go) { return toolkit::ScreenRectOf(go); });

    // The widget is found when the command runs, not when the script loads:
    // it may only appear after earlier commands.
    runner.RegisterCommand("tap", 1, 1, [](ScriptRunner::Context& ctx) {
        auto at = ctx.runner.Locate(ctx.command.args[0]);
        if (!at) return ctx.Fail("no widget at '" + ctx.command.args[0] + "'");
        ScriptRunner* r = &ctx.runner;
        glm::vec2 p = *at;
        ctx.Then([r, p] { r->PushPointer(p, true); return true; });
        ctx.Then([r, p] { r->PushPointer(p, false); return true; });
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
                glm::vec2 p = start + (to - start) * (static_cast<float>(i) / kDragSteps);
                ctx.Then([r, p] { r->PushMove(p); return true; });
            }
            ctx.Then([r, to] { r->PushPointer(to, false); return true; });
            ctx.Then([] { return true; });
        },
        [](const ScriptCommand& c) {
            for (std::size_t i = 1; i < 3; ++i)
                if (!Number(c.args[i])) return "'" + c.args[i] + "' is not a number";
            return std::string{};
        });

    runner.RegisterCommand("expect-text", 2, -1, [](ScriptRunner::Context& ctx) {
        const std::string& path = ctx.command.args[0];
        std::string want = Rest(ctx.command, 1);
        auto text = toolkit::LabelText(ctx.engine.world(), path);
        if (!text) return ctx.Fail("no label at '" + path + "'");
        if (*text != want) ctx.Fail("'" + path + "' shows \"" + *text + "\", expected \"" + want + "\"");
    });
}

}  // namespace app
