#pragma once
// Runs an automation script through the real input path: taps, keys and
// drags become SDL events pushed before the frame reads its input, so they
// meet whatever lies on screen (a tap on an object under the mask hits the
// mask). One command a line; '#' starts a comment.
//
// The whole script is checked before it runs: an unknown command or a bad
// argument ends the run with exit code 3 naming the line, as does a failed
// expectation while it runs. A missing file is exit code 2.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/SceneDump.h"
#include "engine/Engine.h"

namespace app {

struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

class ScriptRunner {
public:
    static constexpr int kExitBadScript = 3;
    static constexpr int kExitMissingFile = 2;

    // A frame action runs at the start of a frame (before input is read) and
    // returns true when it is done; false repeats it next frame.
    using FrameAction = std::function<bool()>;
    struct Context {
        ScriptRunner& runner;
        engine::Engine& engine;
        const ScriptCommand& command;
        void Then(FrameAction action) { runner.Queue(std::move(action)); }
        void Fail(const std::string& message) { runner.Fail(command, message); }
    };
    using Handler = std::function<void(Context&)>;

    explicit ScriptRunner(engine::Engine& engine);
    ~ScriptRunner();

    // Adds or replaces a command; `minArgs`/`maxArgs` are checked at load
    // (maxArgs -1: any). `check` may reject arguments at load time.
    void RegisterCommand(std::string name, int minArgs, int maxArgs, Handler handler,
                         std::function<std::string(const ScriptCommand&)> check = {});

    // Parses the script; false with `error()` set on a bad line or file.
    bool LoadFile(const std::filesystem::path& file);
    bool LoadText(const std::string& text, const std::string& sourceName = "script");

    // Hooks into the engine's frames; the engine quits when the script ends.
    void Start();

    bool finished() const { return finished_; }
    bool failed() const { return exitCode_ != 0; }
    int exitCode() const { return exitCode_; }
    const std::string& error() const { return error_; }

    // Screen-pixel centre of the widget at a scene path; the toolkit fills it.
    using PathLocator = std::function<std::optional<glm::vec2>(const std::string& path)>;
    void SetPathLocator(PathLocator locator) { locator_ = std::move(locator); }
    std::optional<glm::vec2> Locate(const std::string& path) const;

    SceneDump& sceneDump() { return dump_; }

    // Input helpers used by commands.
    void PushPointer(glm::vec2 p, bool down);
    void PushMove(glm::vec2 p);
    void PushKey(engine::KeyCode key, bool down);

private:
    friend struct Context;
    struct Entry {
        int minArgs, maxArgs;
        Handler handler;
        std::function<std::string(const ScriptCommand&)> check;
    };
    void RegisterBuiltins();
    void Queue(FrameAction action) { actions_.push_back(std::move(action)); }
    void Fail(const ScriptCommand& c, const std::string& message);
    void Tick();

    engine::Engine& engine_;
    std::map<std::string, Entry> commands_;
    std::vector<ScriptCommand> script_;
    std::string source_;
    std::size_t next_ = 0;
    std::vector<FrameAction> actions_;
    std::size_t actionIndex_ = 0;
    bool finished_ = false;
    int exitCode_ = 0;
    std::string error_;
    int hookId_ = 0;
    PathLocator locator_;
    SceneDump dump_;
    glm::vec2 lastPointer_{0, 0};
};

// Splits a script line into words; "double quotes" keep spaces.
std::vector<std::string> SplitScriptLine(const std::string& line);

}  // namespace app
