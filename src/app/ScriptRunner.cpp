#include "app/ScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/NumberText.h"
#include "app/ScriptLineReader.h"
#include "data/table/TextFile.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"

namespace app {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kMaxExitCode = 255;  // what a process can hand back

// Through a temporary file and a rename: a driver reading the file, or a run
// killed while writing it, sees the old file or the new one, never a part.
// The command completes once the file is in place.
bool WriteFile(const std::filesystem::path& file, const std::string& text) {
    return TextFile::WriteAtomic(file, text);
}

bool SaveScreenshot(engine::Engine& engine, const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    std::error_code ec;
    if (!engine.SaveScreenshot(temp)) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

std::string CheckNumbers(const ScriptCommand& c, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count && i < c.args.size(); ++i)
        if (!ParseNumber<float>(c.args[i])) return "'" + c.args[i] + "' is not a number";
    return {};
}

glm::vec2 PointAt(const ScriptCommand& c, std::size_t i) {
    return {*ParseNumber<float>(c.args[i]), *ParseNumber<float>(c.args[i + 1])};
}

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t n;
    unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return n;
}

}  // namespace

std::optional<std::vector<std::string>> SplitScriptLine(const std::string& line) {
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
    if (inQuotes) return std::nullopt;
    if (any) words.push_back(std::move(cur));
    return words;
}

std::string CheckScriptText(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == '\0') return "the line holds a NUL byte";
        const std::size_t n = Utf8Length(line, i);
        if (n == 0) return "the line is not valid UTF-8";
        i += n;
    }
    return {};
}

ScriptRunner::ScriptRunner(engine::Engine& engine) : engine_(engine) {
    RegisterBuiltins();
    dump_.AddField("time", [this] {
        // Milliseconds are enough, and keep the text of two equal runs equal.
        return nlohmann::ordered_json(std::round(engine_.clock().realtimeSinceStartup() * 1000.0) / 1000.0);
    });
}

ScriptRunner::~ScriptRunner() {
    if (hookId_) engine_.RemoveFrameHook(hookId_);
}

void ScriptRunner::RegisterCommand(std::string name, int minArgs, int maxArgs, Handler handler, Check check) {
    commands_[std::move(name)] = Entry{minArgs, maxArgs, std::move(handler), std::move(check)};
}

void ScriptRunner::AddCommand(std::string name, int minArgs, int maxArgs, Command command) {
    RegisterCommand(std::move(name), minArgs, maxArgs, [command = std::move(command)](Context& ctx) {
        if (std::string why = command(ctx.command.args); !why.empty()) ctx.Fail(why);
    });
}

void ScriptRunner::AddDumpField(std::string key, DumpField value) { dump_.AddField(std::move(key), std::move(value)); }

void ScriptRunner::AddDescriber(Describer describer) { dump_.AddDescriber(std::move(describer)); }

bool ScriptRunner::LoadFile(const std::filesystem::path& file) {
    std::error_code ec;
    std::ifstream in;
    // A folder opens as a stream on Linux and reads as nothing: not a script.
    if (!std::filesystem::is_directory(file, ec)) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        error_ = (std::filesystem::is_directory(file, ec) ? "script is a folder, not a file: "
                                                           : "script file not found: ") +
                 file.string();
        exitCode_ = kExitMissingFile;
        return false;
    }
    // Bounded: a line past the limit ends the reading (and the run).
    const std::string text = ReadScriptText(in, kMaxLineBytes);
    if (in.bad()) {
        error_ = "script file cannot be read: " + file.string();
        exitCode_ = kExitMissingFile;
        return false;
    }
    return LoadText(text, file.string());
}

std::string ScriptRunner::ParseLine(const std::string& line, int number, std::optional<ScriptCommand>& out) const {
    out.reset();
    if (std::string why = CheckScriptText(line); !why.empty()) return why;
    auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') return {};
    auto words = SplitScriptLine(line);
    if (!words) return "a quote is not closed";
    if (words->empty()) return {};
    ScriptCommand c{number, (*words)[0], {words->begin() + 1, words->end()}};
    auto it = commands_.find(c.name);
    if (it == commands_.end()) return "unknown command '" + c.name + "'";
    int n = static_cast<int>(c.args.size());
    if (n < it->second.minArgs || (it->second.maxArgs >= 0 && n > it->second.maxArgs))
        return "wrong number of arguments for '" + c.name + "'";
    if (it->second.check) {
        if (std::string why = it->second.check(c); !why.empty()) return c.name + ": " + why;
    }
    out = std::move(c);
    return {};
}

bool ScriptRunner::LoadText(const std::string& text, const std::string& sourceName) {
    source_ = sourceName;
    script_.clear();
    // Editors on some systems start a UTF-8 file with a byte order mark.
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::optional<ScriptCommand> c;
        std::string why = line.size() > kMaxLineBytes
                              ? "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes"
                              : ParseLine(line, number, c);
        if (!why.empty()) {
            Fail(ScriptCommand{number, {}, {}}, why);
            return false;
        }
        if (c) script_.push_back(std::move(*c));
    }
    return true;
}

void ScriptRunner::LoadLive(int fd, Answer answer) {
    source_ = "standard input";
    script_.clear();
    reader_ = std::make_unique<ScriptLineReader>(fd, kMaxLineBytes);
    answer_ = answer ? std::move(answer) : Answer([](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& message) {
    exitCode_ = kExitBadScript;
    if (live()) {
        // The driver decides what a failure means; the run goes on.
        error_ = std::to_string(c.line) + ": " + message;
        anyFailed_ = true;
        engine::Log::Error("script command " + error_);
        if (running_ == &c && !runningFailed_) {
            runningFailed_ = true;
            answer_("error " + error_);  // its remaining steps are dropped
            ++answered_;
        } else if (running_ != &c) {
            answer_("error " + error_);
            ++answered_;
        }
        return;
    }
    error_ = source_ + ":" + std::to_string(c.line) + ": " + message;
    finished_ = true;
    engine::Log::Error(error_);
    if (hookId_) engine_.Quit(kExitBadScript);
}

void ScriptRunner::Start() {
    if (hookId_ || finished_) return;
    hookId_ = engine_.AddFrameHook(engine::FramePhase::BeforeEvents, [this] { Tick(); });
}

void ScriptRunner::Complete() {
    if (live() && !runningFailed_) {
        answer_("ok " + std::to_string(running_->line));
        ++answered_;
    }
    running_ = nullptr;
    runningFailed_ = false;
    actions_.clear();
    actionIndex_ = 0;
}

void ScriptRunner::End() {
    finished_ = true;
    engine_.clock().SetHeld(false);
    engine_.Quit(exitCode_);
}

bool ScriptRunner::TakeLiveLine() {
    // Under a virtual clock nothing else paces the frames: wait a while for
    // the driver, so an idle run does not spin a core, and a driver that
    // answers within the wait starts its next command on the very frame a
    // script file would (the frames after it take no game time, but a frame
    // that saw no command differs from one that did).
    int timeoutMs = 0;
    if (!reader_->hasLine() && engine_.clock().virtualTime())
        timeoutMs = static_cast<int>(std::lround(driverWait_ * 1000.0));
    reader_->Poll(timeoutMs);
    while (auto line = reader_->Next()) {
        if (!liveStarted_ && line->text.starts_with(kByteOrderMark)) line->text.erase(0, kByteOrderMark.size());
        liveStarted_ = true;
        const int number = liveCount_ + 1;
        std::optional<ScriptCommand> c;
        std::string why = line->tooLong ? "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes"
                                        : ParseLine(line->text, number, c);
        if (!why.empty()) {
            liveCount_ = number;
            Fail(ScriptCommand{number, {}, {}}, why);
            continue;
        }
        if (!c) continue;  // blank or comment
        liveCount_ = number;
        script_.push_back(std::move(*c));
        return true;
    }
    return false;
}

void ScriptRunner::Tick() {
    while (!finished_) {
        if (running_) {
            // The running command's frame actions, one step per frame.
            if (actionIndex_ < actions_.size() && !runningFailed_) {
                if (!actions_[actionIndex_]()) return;  // repeats next frame
                ++actionIndex_;
                if (finished_) return;
                if (!runningFailed_ && actionIndex_ < actions_.size()) return;  // the next step is for the next frame
            }
            Complete();
            continue;
        }
        if (next_ >= script_.size()) {
            if (!live()) return End();
            if (!TakeLiveLine()) {
                if (reader_->ended()) return End();
                // The driver is thinking: under a virtual clock the frames go
                // on but take no game time, so a run does not depend on how
                // quickly its driver answers.
                engine_.clock().SetHeld(true);
                return;
            }
            continue;
        }
        engine_.clock().SetHeld(false);
        running_ = &script_[next_++];
        Context ctx{*this, engine_, *running_};
        commands_.at(running_->name).handler(ctx);
        // Without frame actions the command is complete now; with them the
        // first step runs in this frame.
        if (actions_.empty() || runningFailed_ || finished_) Complete();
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
    if (!SDL_WasInit(SDL_INIT_EVENTS) || engine::SdlKeyFromKeyCode(key) == SDLK_UNKNOWN) {
        engine_.input().InjectKey(key, down);
        return;
    }
    engine::PushKeyEvent(key, down);
}

void ScriptRunner::RegisterBuiltins() {
    auto numbers2 = [](const ScriptCommand& c) { return CheckNumbers(c, 0, 2); };

    RegisterCommand(
        "tap-xy", 2, 2,
        [](Context& ctx) {
            glm::vec2 p = PointAt(ctx.command, 0);
            ScriptRunner* r = &ctx.runner;
            ctx.Then([r, p] { r->PushPointer(p, true); return true; });
            ctx.Then([r, p] { r->PushPointer(p, false); return true; });
            ctx.Then([] { return true; });  // the click lands on this frame
        },
        numbers2);

    RegisterCommand(
        "press", 1, 2,
        [](Context& ctx) {
            std::optional<glm::vec2> p;
            if (ctx.command.args.size() == 2) p = PointAt(ctx.command, 0);
            else p = ctx.runner.Locate(ctx.command.args[0]);
            if (!p) return ctx.Fail("no widget at '" + ctx.command.args[0] + "'");
            ScriptRunner* r = &ctx.runner;
            glm::vec2 at = *p;
            ctx.Then([r, at] { r->PushPointer(at, true); return true; });
            ctx.Then([] { return true; });  // the press lands on this frame
        },
        [](const ScriptCommand& c) { return c.args.size() == 2 ? CheckNumbers(c, 0, 2) : std::string{}; });

    RegisterCommand(
        "release", 0, 2,
        [](Context& ctx) {
            glm::vec2 at = ctx.command.args.size() == 2 ? PointAt(ctx.command, 0) : ctx.runner.lastPointer_;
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
            ctx.Then([] { return true; });  // the release lands on this frame
        },
        [](const ScriptCommand& c) {
            return engine::KeyCodeFromName(c.args[0]) == engine::KeyCode::None ? "unknown key '" + c.args[0] + "'"
                                                                                : std::string{};
        });

    RegisterCommand(
        "wait", 1, 1,
        [](Context& ctx) {
            double seconds = *ParseNumber<double>(ctx.command.args[0]);
            engine::Engine* e = &ctx.engine;
            auto until = std::make_shared<double>(-1);
            ctx.Then([e, seconds, until] {
                double now = e->clock().realtimeSinceStartup();
                if (*until < 0) *until = now + seconds;
                return now + 1e-9 >= *until;
            });
        },
        [](const ScriptCommand& c) {
            auto v = ParseNumber<double>(c.args[0]);
            return (!v || *v < 0) ? "'" + c.args[0] + "' is not a number of seconds" : std::string{};
        });

    RegisterCommand(
        "frames", 1, 1,
        [](Context& ctx) {
            auto left = std::make_shared<int>(*ParseNumber<int>(ctx.command.args[0]));
            ctx.Then([left] { return (*left)-- <= 0; });
        },
        [](const ScriptCommand& c) {
            auto v = ParseNumber<int>(c.args[0]);
            return (!v || *v < 0) ? "'" + c.args[0] + "' is not a frame count" : std::string{};
        });

    RegisterCommand("screenshot", 1, 1, [](Context& ctx) {
        if (!SaveScreenshot(ctx.engine, ctx.command.args[0]))
            ctx.Fail("could not write the screenshot " + ctx.command.args[0]);
    });

    RegisterCommand("dump", 1, 1, [](Context& ctx) {
        auto doc = ctx.runner.dump_.Dump(ctx.engine.world());
        // Texts from saved data need not be valid UTF-8; replace what is not.
        std::string text = doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        if (!WriteFile(ctx.command.args[0], text)) ctx.Fail("could not write " + ctx.command.args[0]);
    });

    RegisterCommand("prefs", 1, 1, [](Context& ctx) {
        nlohmann::ordered_json doc = nlohmann::ordered_json::object();
        for (auto& [k, v] : ctx.engine.prefs().Dump()) doc[k] = v;
        // Saved texts need not be valid UTF-8; replace what is not.
        std::string text = doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        if (!WriteFile(ctx.command.args[0], text)) ctx.Fail("could not write " + ctx.command.args[0]);
    });

    // Without a window manager (the gallery, the runner's own tests) a
    // window is an active object of that name; the shell adds its windows.
    AddCommand("expect-window", 1, 1, [this](const Args& args) {
        return toolkit::FindActiveByName(engine_.world(), args[0]) ? std::string{}
                                                                   : "expected window '" + args[0] + "' is not open";
    });
    AddCommand("expect-no-window", 1, 1, [this](const Args& args) {
        return toolkit::FindActiveByName(engine_.world(), args[0]) ? "window '" + args[0] + "' is open"
                                                                   : std::string{};
    });

    RegisterCommand(
        "quit", 0, 1,
        [](Context& ctx) {
            ScriptRunner& r = ctx.runner;
            int code = ctx.command.args.empty() ? (r.anyFailed_ ? kExitBadScript : 0)
                                                : *ParseNumber<int>(ctx.command.args[0]);
            r.finished_ = true;
            ctx.engine.Quit(code);
        },
        [](const ScriptCommand& c) {
            if (c.args.empty()) return std::string{};
            // The process hands back only the low byte: 256 would end as 0, a success.
            auto code = ParseNumber<int>(c.args[0]);
            return (!code || *code < 0 || *code > kMaxExitCode)
                       ? "'" + c.args[0] + "' is not an exit code (0 to " + std::to_string(kMaxExitCode) + ")"
                       : std::string{};
        });
}

}  // namespace app
