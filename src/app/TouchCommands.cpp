/*
 * Registers the finger commands, whose handlers push SDL finger events directly instead of
 * queueing frame actions, so each command completes in the frame it starts. They share one map
 * from finger number to last position: down and move look up a widget path and store its point,
 * while up reuses the stored point and then erases it.
 */
#include "app/TouchCommands.h"

#include <charconv>
#include <map>
#include <memory>

#include "app/ScriptRunner.h"
#include "engine/Input.h"

namespace app {
namespace {

// The whole word must be consumed, so "2x" is refused, as is a value too large for long long; "-1"
// passes.
std::optional<long long> FingerId(const std::string& s) {
    long long v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

std::string CheckFinger(const ScriptCommand& c) {
    return FingerId(c.args[0]) ? std::string{} : "'" + c.args[0] + "' is not a finger number";
}

}  // namespace

void AddTouchCommands(ScriptRunner& runner) {
    // Where each finger is, so that finger-up lifts it in place.
    auto at = std::make_shared<std::map<long long, glm::vec2>>();
    // Each handler's copy holds the shared pointer, which keeps the map alive after this function
    // returns.
    auto push = [at](ScriptRunner::Context& ctx, Uint32 type) {
        const long long finger = *FingerId(ctx.command.args[0]);
        glm::vec2 p = (*at)[finger];
        if (type != SDL_FINGERUP) {
            auto located = ctx.runner.Locate(ctx.command.args[1]);
            if (!located) return ctx.Fail("no widget at '" + ctx.command.args[1] + "'");
            p = *located;
        }
        (*at)[finger] = p;
        auto [w, h] = ctx.engine.screenSize();
        engine::PushFingerEvent(type, finger, p.x, p.y, w, h);
        if (type == SDL_FINGERUP) at->erase(finger);
    };
    runner.RegisterCommand(
        "finger-down", 2, 2, [push](ScriptRunner::Context& ctx) { push(ctx, SDL_FINGERDOWN); }, CheckFinger);
    runner.RegisterCommand(
        "finger-move", 2, 2, [push](ScriptRunner::Context& ctx) { push(ctx, SDL_FINGERMOTION); }, CheckFinger);
    runner.RegisterCommand(
        "finger-up", 1, 1, [push](ScriptRunner::Context& ctx) { push(ctx, SDL_FINGERUP); }, CheckFinger);
}

}  // namespace app
