#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"

namespace app {
namespace {

std::optional<float> ToFloat(const std::string& s) {
    float v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> ToInt(const std::string& s) {
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

bool WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

engine::GameObject* FindAnywhere(engine::World& world, const std::string& name) {
    std::vector<engine::GameObject*> stack = world.roots();
    while (!stack.empty()) {
        engine::GameObject* g = stack.back();
        stack.pop_back();
        if (!g->activeInHierarchy()) continue;
        if (g->name() == name) return g;
        for (auto* c : g->children()) stack.push_back(c);
    }
    return nullptr;
}

std::string CheckNumbers(const ScriptCommand& c, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count && i < c.args.size(); ++i)
        if (!ToFloat(c.args[i])) return "'" + c.args[i] + "' is not a number";
    return {};
}

}  // namespace

std::vector<std::string> SplitScriptLine(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool inQuotes = false, any = false;
    for (char ch : line) {
        if (ch == '"') {
            inQuotes = !inQuotes;
            any = true;
        } else if (!inQuotes && (ch == ' ' || ch == '\t')) {
            if (any) words.push_back(std::move(cur));
            cur.clear();
            any = false;
        } else {
            cur.push_back(ch);
            any = true;
        }
    }
    if (any) words.push_back(std::move(cur));
    return words;
}

ScriptRunner::ScriptRunner(engine::Engine& engine) : engine_(engine) { RegisterBuiltins(); }

ScriptRunner::~ScriptRunner() {
    if (hookId_) engine_.RemoveFrameHook(hookId_);
}

void ScriptRunner::RegisterCommand(std::string name, int minArgs, int maxArgs, Handler handler,
                                   std::function<std::string(const ScriptCommand&)> check) {
    commands_[std::move(name)] = Entry{minArgs, maxArgs, std::move(handler), std::move(check)};
}

bool ScriptRunner::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error_ = "script file not found: " + file.string();
        exitCode_ = kExitMissingFile;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadText(ss.str(), file.string());
}

bool ScriptRunner::LoadText(const std::string& text, const std::string& sourceName) {
    source_ = sourceName;
    script_.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        auto words = SplitScriptLine(line);
        if (words.empty()) continue;
        ScriptCommand c{number, words[0], {words.begin() + 1, words.end()}};
        auto it = commands_.find(c.name);
        if (it == commands_.end()) {
            Fail(c, "unknown command '" + c.name + "'");
            return false;
        }
        int n = static_cast<int>(c.args.size());
        if (n < it->second.minArgs || (it->second.maxArgs >= 0 && n > it->second.maxArgs)) {
            Fail(c, "wrong number of arguments for '" + c.name + "'");
            return false;
        }
        if (it->second.check) {
            if (std::string why = it->second.check(c); !why.empty()) {
                Fail(c, c.name + ": " + why);
                return false;
            }
        }
        script_.push_back(std::move(c));
    }
    return true;
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& message) {
    error_ = source_ + ":" + std::to_string(c.line) + ": " + message;
    exitCode_ = kExitBadScript;
    finished_ = true;
    engine::Log::Error(error_);
    if (hookId_) engine_.Quit(kExitBadScript);
}

void ScriptRunner::Start() {
    if (hookId_ || finished_) return;
    hookId_ = engine_.AddFrameHook(engine::FramePhase::BeforeEvents, [this] { Tick(); });
}

void ScriptRunner::Tick() {
    while (!finished_) {
        // Finish the running command's frame actions first, one step per frame.
        if (actionIndex_ < actions_.size()) {
            if (!actions_[actionIndex_]()) return;  // repeats next frame
            ++actionIndex_;
            if (finished_) return;
            if (actionIndex_ < actions_.size()) return;  // the next step is for the next frame
            continue;
        }
        actions_.clear();
        actionIndex_ = 0;
        if (next_ >= script_.size()) {
            finished_ = true;
            engine_.Quit(exitCode_);
            return;
        }
        const ScriptCommand& c = script_[next_++];
        Context ctx{*this, engine_, c};
        commands_.at(c.name).handler(ctx);
        if (!actions_.empty()) {
            // The first step runs in this frame.
            continue;
        }
    }
}

std::optional<glm::vec2> ScriptRunner::Locate(const std::string& path) const {
    if (locator_) return locator_(path);
    return std::nullopt;
}

void ScriptRunner::PushPointer(glm::vec2 p, bool down) {
    lastPointer_ = p;
    if (!SDL_WasInit(SDL_INIT_EVENTS)) {
        engine_.input().InjectPointer(p, down);
        return;
    }
    PushMove(p);
    engine::PushMouseEvent(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, static_cast<int>(std::lround(p.x)),
                           static_cast<int>(std::lround(p.y)));
}

void ScriptRunner::PushMove(glm::vec2 p) {
    lastPointer_ = p;
    if (!SDL_WasInit(SDL_INIT_EVENTS)) {
        engine_.input().InjectPointerMove(p);
        return;
    }
    engine::PushMouseEvent(SDL_MOUSEMOTION, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

void ScriptRunner::PushKey(engine::KeyCode key, bool down) {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) {
        engine_.input().InjectKey(key, down);
        return;
    }
    // Map back to an SDL key symbol; the engine maps it forward again.
    SDL_Keycode sym = SDLK_UNKNOWN;
    int k = static_cast<int>(key);
    if (k >= 97 && k <= 122) sym = SDLK_a + (k - 97);
    else if (k >= 48 && k <= 57) sym = SDLK_0 + (k - 48);
    else if (k >= 282 && k <= 293) sym = SDLK_F1 + (k - 282);
    else {
        switch (key) {
            case engine::KeyCode::Escape: sym = SDLK_ESCAPE; break;
            case engine::KeyCode::Space: sym = SDLK_SPACE; break;
            case engine::KeyCode::Return: sym = SDLK_RETURN; break;
            case engine::KeyCode::Tab: sym = SDLK_TAB; break;
            case engine::KeyCode::Backspace: sym = SDLK_BACKSPACE; break;
            case engine::KeyCode::Delete: sym = SDLK_DELETE; break;
            case engine::KeyCode::UpArrow: sym = SDLK_UP; break;
            case engine::KeyCode::DownArrow: sym = SDLK_DOWN; break;
            case engine::KeyCode::LeftArrow: sym = SDLK_LEFT; break;
            case engine::KeyCode::RightArrow: sym = SDLK_RIGHT; break;
            case engine::KeyCode::Home: sym = SDLK_HOME; break;
            case engine::KeyCode::End: sym = SDLK_END; break;
            case engine::KeyCode::LeftShift: sym = SDLK_LSHIFT; break;
            case engine::KeyCode::RightShift: sym = SDLK_RSHIFT; break;
            case engine::KeyCode::LeftControl: sym = SDLK_LCTRL; break;
            case engine::KeyCode::RightControl: sym = SDLK_RCTRL; break;
            case engine::KeyCode::LeftAlt: sym = SDLK_LALT; break;
            case engine::KeyCode::RightAlt: sym = SDLK_RALT; break;
            default: engine_.input().InjectKey(key, down); return;
        }
    }
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
}

void ScriptRunner::RegisterBuiltins() {
    auto point = [](const ScriptCommand& c, std::size_t i) {
        return glm::vec2(*ToFloat(c.args[i]), *ToFloat(c.args[i + 1]));
    };
    auto numbers2 = [](const ScriptCommand& c) { return CheckNumbers(c, 0, 2); };

    RegisterCommand(
        "tap-xy", 2, 2,
        [point](Context& ctx) {
            glm::vec2 p = point(ctx.command, 0);
            ScriptRunner* r = &ctx.runner;
            ctx.Then([r, p] { r->PushPointer(p, true); return true; });
            ctx.Then([r, p] { r->PushPointer(p, false); return true; });
            ctx.Then([] { return true; });  // the click lands on this frame
        },
        numbers2);

    RegisterCommand(
        "press", 1, 2,
        [point](Context& ctx) {
            std::optional<glm::vec2> p;
            if (ctx.command.args.size() == 2) p = point(ctx.command, 0);
            else p = ctx.runner.Locate(ctx.command.args[0]);
            if (!p) return ctx.Fail("no widget at '" + ctx.command.args[0] + "'");
            ScriptRunner* r = &ctx.runner;
            glm::vec2 at = *p;
            ctx.Then([r, at] { r->PushPointer(at, true); return true; });
        },
        [](const ScriptCommand& c) { return c.args.size() == 2 ? CheckNumbers(c, 0, 2) : std::string{}; });

    RegisterCommand(
        "release", 0, 2,
        [point](Context& ctx) {
            glm::vec2 at = ctx.command.args.size() == 2 ? point(ctx.command, 0) : ctx.runner.lastPointer_;
            ScriptRunner* r = &ctx.runner;
            ctx.Then([r, at] { r->PushPointer(at, false); return true; });
            ctx.Then([] { return true; });
        },
        [](const ScriptCommand& c) {
            if (c.args.size() == 1) return std::string("needs X Y or nothing");
            return CheckNumbers(c, 0, 2);
        });

    RegisterCommand(
        "key", 1, 1,
        [](Context& ctx) {
            engine::KeyCode k = engine::KeyCodeFromName(ctx.command.args[0]);
            ScriptRunner* r = &ctx.runner;
            ctx.Then([r, k] { r->PushKey(k, true); return true; });
            ctx.Then([r, k] { r->PushKey(k, false); return true; });
        },
        [](const ScriptCommand& c) {
            return engine::KeyCodeFromName(c.args[0]) == engine::KeyCode::None ? "unknown key '" + c.args[0] + "'"
                                                                                : std::string{};
        });

    RegisterCommand(
        "wait", 1, 1,
        [](Context& ctx) {
            double seconds = *ToFloat(ctx.command.args[0]);
            engine::Engine* e = &ctx.engine;
            auto until = std::make_shared<double>(-1);
            ctx.Then([e, seconds, until] {
                double now = e->clock().realtimeSinceStartup();
                if (*until < 0) *until = now + seconds;
                return now + 1e-9 >= *until;
            });
        },
        [](const ScriptCommand& c) {
            auto v = ToFloat(c.args[0]);
            return (!v || *v < 0) ? "'" + c.args[0] + "' is not a number of seconds" : std::string{};
        });

    RegisterCommand(
        "frames", 1, 1,
        [](Context& ctx) {
            auto left = std::make_shared<int>(*ToInt(ctx.command.args[0]));
            ctx.Then([left] { return (*left)-- <= 0; });
        },
        [](const ScriptCommand& c) {
            auto v = ToInt(c.args[0]);
            return (!v || *v < 0) ? "'" + c.args[0] + "' is not a frame count" : std::string{};
        });

    RegisterCommand("screenshot", 1, 1, [](Context& ctx) {
        if (!ctx.engine.SaveScreenshot(ctx.command.args[0]))
            ctx.Fail("could not write the screenshot " + ctx.command.args[0]);
    });

    RegisterCommand("dump", 1, 1, [](Context& ctx) {
        auto doc = ctx.runner.dump_.Dump(ctx.engine.world());
        if (!WriteFile(ctx.command.args[0], doc.dump(2))) ctx.Fail("could not write " + ctx.command.args[0]);
    });

    RegisterCommand("prefs", 1, 1, [](Context& ctx) {
        nlohmann::ordered_json doc = nlohmann::ordered_json::object();
        for (auto& [k, v] : ctx.engine.prefs().Dump()) doc[k] = v;
        // Saved texts need not be valid UTF-8; replace what is not.
        std::string text = doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        if (!WriteFile(ctx.command.args[0], text)) ctx.Fail("could not write " + ctx.command.args[0]);
    });

    // Until the window manager answers these itself, a window is an active
    // object of that name.
    RegisterCommand("expect-window", 1, 1, [](Context& ctx) {
        if (!FindAnywhere(ctx.engine.world(), ctx.command.args[0]))
            ctx.Fail("expected window '" + ctx.command.args[0] + "' is not open");
    });
    RegisterCommand("expect-no-window", 1, 1, [](Context& ctx) {
        if (FindAnywhere(ctx.engine.world(), ctx.command.args[0]))
            ctx.Fail("window '" + ctx.command.args[0] + "' is open");
    });

    RegisterCommand("quit", 0, 1, [](Context& ctx) {
        int code = ctx.command.args.empty() ? 0 : ToInt(ctx.command.args[0]).value_or(0);
        ctx.runner.finished_ = true;
        ctx.engine.Quit(code);
    }, [](const ScriptCommand& c) {
        return (!c.args.empty() && !ToInt(c.args[0])) ? "'" + c.args[0] + "' is not an exit code" : std::string{};
    });
}

}  // namespace app
