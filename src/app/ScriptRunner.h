#pragma once
// Runs an automation script through the real input path: taps, keys and
// drags become SDL events pushed before the frame reads its input, so they
// meet whatever lies on screen (a tap on an object under the mask hits the
// mask). One command a line; '#' starts a comment; "double quotes" keep
// spaces in one word.
//
// From a file, the whole script is checked before it runs: an unknown
// command or a bad argument ends the run with exit code 3 naming the line,
// as does a failed expectation while it runs. A missing file is exit code 2.
//
// Live (`LoadLive`), commands are read as they arrive while the frames go
// on. Each command is answered with one line once it has completed,
// "ok N" or "error N: MESSAGE" (N counts the commands from 1; blank and
// comment lines are no commands); a bad line or a failed check is answered
// and the run goes on. The end of the input ends the run: exit code 0, or 3
// when a command failed.
#include <filesystem>
#include <functional>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "app/SceneDump.h"
#include "engine/Engine.h"
#include "toolkit/Automation.h"

namespace app {

class ScriptLineReader;

struct ScriptCommand {
    int line = 0;    // line of the file; in live mode the command's number
    std::string name;
    std::vector<std::string> args;
};

class ScriptRunner : public toolkit::AutomationSurface {
public:
    static constexpr int kExitBadScript = 3;
    static constexpr int kExitMissingFile = 2;
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;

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
    using Check = std::function<std::string(const ScriptCommand&)>;

    explicit ScriptRunner(engine::Engine& engine);
    ~ScriptRunner() override;

    // Adds or replaces a command; `minArgs`/`maxArgs` are checked before it
    // runs (maxArgs -1: any). `check` may reject its arguments then.
    void RegisterCommand(std::string name, int minArgs, int maxArgs, Handler handler, Check check = {});

    // toolkit::AutomationSurface
    void AddCommand(std::string name, int minArgs, int maxArgs, Command command) override;
    void AddDumpField(std::string key, DumpField value) override;
    void AddDescriber(Describer describer) override;

    // Parses the script; false with `error()` set on a bad line or file.
    bool LoadFile(const std::filesystem::path& file);
    bool LoadText(const std::string& text, const std::string& sourceName = "script");
    // Reads the commands from `fd` as they arrive and answers each through
    // `answer` (one line without its break; by default standard output,
    // flushed at once).
    using Answer = std::function<void(std::string_view line)>;
    void LoadLive(int fd = 0, Answer answer = {});
    bool live() const { return reader_ != nullptr; }
    // Under a virtual clock, how long a live run waits for its driver's next
    // line before it lets a frame (taking no game time) go by.
    void SetDriverWait(double seconds) { driverWait_ = seconds < 0 ? 0 : seconds; }

    // Hooks into the engine's frames; the engine quits when the script ends.
    void Start();

    bool finished() const { return finished_; }
    bool failed() const { return exitCode_ != 0; }
    int exitCode() const { return exitCode_; }
    // The last failure ("file:line: message"; live: "N: message").
    const std::string& error() const { return error_; }
    int commandsAnswered() const { return answered_; }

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
        Check check;
    };
    void RegisterBuiltins();
    void Queue(FrameAction action) { actions_.push_back(std::move(action)); }
    void Fail(const ScriptCommand& c, const std::string& message);
    // Why the line cannot run, or empty; fills `out` when it can (a blank or
    // comment line gives no command and no error).
    std::string ParseLine(const std::string& line, int number, std::optional<ScriptCommand>& out) const;
    void Tick();
    // Takes the next live line into the script; false when none is waiting.
    bool TakeLiveLine();
    void Complete();
    void End();

    engine::Engine& engine_;
    std::map<std::string, Entry> commands_;
    std::deque<ScriptCommand> script_;  // references stay valid as live lines arrive
    std::string source_;
    std::size_t next_ = 0;
    std::vector<FrameAction> actions_;
    std::size_t actionIndex_ = 0;
    const ScriptCommand* running_ = nullptr;
    bool runningFailed_ = false;
    bool finished_ = false;
    bool anyFailed_ = false;
    int exitCode_ = 0;
    std::string error_;
    int hookId_ = 0;
    PathLocator locator_;
    SceneDump dump_;
    glm::vec2 lastPointer_{0, 0};
    std::unique_ptr<ScriptLineReader> reader_;
    Answer answer_;
    int liveCount_ = 0;
    bool liveStarted_ = false;  // the first live line may carry a byte order mark
    double driverWait_ = 1.0;
    int answered_ = 0;
};

// Splits a script line into words; "double quotes" keep spaces. nullopt
// when a quote is left open.
std::optional<std::vector<std::string>> SplitScriptLine(const std::string& line);
// Why a line of script text cannot be read (a NUL byte, invalid UTF-8),
// or empty.
std::string CheckScriptText(std::string_view line);

}  // namespace app
