// The automation runner: checking the script up front, and commands that
// reach the engine through the real input path.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/ScriptRunner.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

// Records the input edges the frames saw.
class InputProbe : public engine::Component {
public:
    // Each counter adds at most one per frame, since Update counts edges and not held keys.
    int escapes = 0, downs = 0, ups = 0;
    // Stays at (-1, -1) until a press is seen, so a test whose tap never arrived cannot mistake
    // the start value for a press at the origin.
    glm::vec2 lastDown{-1, -1};

protected:
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ++escapes;
        if (engine::Input::GetPointerDown()) {
            ++downs;
            lastDown = engine::Input::pointerPosition();
        }
        if (engine::Input::GetPointerUp()) ++ups;
    }
};

class Runner : public testing::Test {
protected:
    // The body runs after the member `te` is built, so the world is already there. The probe is
    // the one object the fixture creates, and DumpAndPrefsWriteJson counts on that when it expects
    // a single entry in the dump.
    Runner() {
        engine::Log::SetStderrEnabled(false);
        probe = te.world().CreateGameObject("probe")->AddComponent<InputProbe>();
    }
    // Loads the text under the name "test.script", which is the prefix of the error messages the
    // tests compare. A script refused at load returns its code at once and no frame runs.
    // Otherwise the engine runs until the script ends it or maxFrames is reached. The error is
    // copied into the fixture because the runner dies with this call.
    int Run(const std::string& script, int maxFrames = 600) {
        app::ScriptRunner r(te.engine());
        if (!r.LoadText(script, "test.script")) {
            error = r.error();
            return r.exitCode();
        }
        r.Start();
        te.engine().Run(maxFrames);
        error = r.error();
        // A failed command decides the result; without one it is the code the engine was told to
        // quit with, such as 255 for "quit 255".
        return r.failed() ? r.exitCode() : te.engine().exitCode();
    }
    // Must stay declared above `probe`: members are built in this order, and the constructor body
    // takes the probe out of this engine's world.
    testsupport::TestEngine te{{.sdl = true}};
    InputProbe* probe;
    std::string error;
};

TEST_F(Runner, BadLinesAreRejectedBeforeAnythingRuns) {
    using namespace std::string_literals;
    struct Row {
        // A std::string and not a char pointer, because two rows hold a NUL byte in the middle.
        // Their `s` suffix keeps the full length, where a plain literal would be cut at the NUL
        // and the check never reached.
        std::string script;
        const char* where;
    };
    for (const Row& row : {Row{"frames 1\nfly away\n", "test.script:2: unknown command 'fly'"},
                           Row{"tap-xy 10\n", "test.script:1: wrong number of arguments"},
                           Row{"# note\n\ntap-xy 10 ten\n", "test.script:3: tap-xy: 'ten' is not a number"},
                           Row{"key Hyper\n", "test.script:1: key: unknown key 'Hyper'"},
                           Row{"wait -1\n", "test.script:1: wait:"}, Row{"frames x\n", "test.script:1: frames:"},
                           // The process hands back the low byte only: 256 would end as 0, a success.
                           Row{"quit 256\n", "test.script:1: quit:"}, Row{"quit -1\n", "test.script:1: quit:"},
                           Row{"dump \"a\0b.json\"\n"s, "test.script:1: the line holds a NUL byte"},
                           Row{"screenshot a\0.png\n"s, "test.script:1: the line holds a NUL byte"}}) {
        app::ScriptRunner r(te.engine());
        EXPECT_FALSE(r.LoadText(row.script, "test.script")) << row.script;
        EXPECT_EQ(r.exitCode(), 3);
        // rfind with position 0 looks at the very start and nowhere else, so this is a "starts
        // with" test: 0 on a match, npos otherwise.
        EXPECT_EQ(r.error().rfind(row.where, 0), 0u) << r.error();
    }
    EXPECT_EQ(probe->escapes, 0);
}

// A script that cannot be read gives 2, while one that was read and found wrong gives 3. The data
// folder stands in for a path that exists but is no file.
TEST_F(Runner, AMissingFileOrAFolderIsExitTwo) {
    for (const std::filesystem::path& script : std::vector<std::filesystem::path>{"/nonexistent/script.txt", te.dataDir().path()}) {
        app::ScriptRunner r(te.engine());
        EXPECT_FALSE(r.LoadFile(script)) << script;
        EXPECT_EQ(r.exitCode(), 2) << script;
    }
}

TEST_F(Runner, AScriptMayStartWithAByteOrderMark) {
    // The three bytes before "key" are the UTF-8 mark; the hex escape ends there because 'k' is no
    // hex digit. 255 is also the largest code accepted, as 256 is refused in the table above.
    EXPECT_EQ(Run("\xEF\xBB\xBFkey Escape\nquit 255\n"), 255) << error;
    EXPECT_EQ(probe->escapes, 1);
}

// A script file is read no further than its first line past 64 KiB: an
// endless file without line breaks is refused, not read until memory runs out.
TEST_F(Runner, ScriptFileLinesAreCappedAt64KiB) {
    testsupport::TempDir dir{"acorn-script"};
    // A line of '#' is a comment, so a row can fail for its length and for nothing else.
    const std::string limit(app::ScriptRunner::kMaxLineBytes, '#');
    struct Row {
        std::filesystem::path file;
        const char* error;  // nullptr: it loads
    };
    // The second line of long.txt is the limit plus one '#', 65537 bytes, one too many. The last
    // two rows show what is not counted: the "\r\n" at a line's end and the byte order mark at the
    // start, so lines of exactly 65536 bytes still load.
    const Row rows[] = {
        {"/dev/zero", ":1: the line is longer than 65536 bytes"},
        {dir.Write("long.txt", "frames 1\n" + limit + "#\nframes 1\n"), ":2: the line is longer than 65536 bytes"},
        {dir.Write("endless.txt", "frames 1\n" + std::string(3 << 20, 'x')), ":2: the line is longer than 65536 bytes"},
        {dir.Write("at-limit.txt", limit + "\r\n" + limit + "\nframes 1"), nullptr},
        {dir.Write("bom-at-limit.txt", "\xEF\xBB\xBF" + limit + "\nframes 1"), nullptr},
    };
    for (const Row& row : rows) {
        app::ScriptRunner r(te.engine());
        const bool loaded = r.LoadFile(row.file);
        EXPECT_EQ(loaded, row.error == nullptr) << row.file << ": " << r.error();
        if (row.error) {
            EXPECT_EQ(r.exitCode(), app::ScriptRunner::kExitBadScript);
            // The whole message is compared: the path as it was given to LoadFile, then the line
            // number and the reason.
            EXPECT_EQ(r.error(), row.file.string() + row.error);
        }
    }
}

TEST_F(Runner, KeysAndTapsArriveAsInput) {
    // "quit" without a number ends with 0. The one tap must show up as exactly one press and one
    // release, at the coordinates the script named.
    EXPECT_EQ(Run("key Escape\ntap-xy 100 200\nframes 2\nquit\n"), 0);
    EXPECT_EQ(probe->escapes, 1);
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1);
    EXPECT_FLOAT_EQ(probe->lastDown.x, 100);
    EXPECT_FLOAT_EQ(probe->lastDown.y, 200);
}

TEST_F(Runner, WaitAdvancesTimeAndScriptEndQuits) {
    EXPECT_EQ(Run("wait 1.0\n"), 0);
    // One frame takes 1/30 s of game time (LiveRunner measures 0.1 s for three), so 0.07 allows
    // about two frames of difference.
    EXPECT_NEAR(te.engine().clock().realtimeSinceStartup(), 1.0, 0.07);
    // The script holds no quit command: reaching its end is what asks the engine to stop.
    EXPECT_TRUE(te.engine().quitRequested());
}

TEST_F(Runner, FailedExpectationNamesTheLineAndStops) {
    EXPECT_EQ(Run("frames 1\nexpect-window probe\nexpect-no-window probe\nkey Escape\n"), 3);
    EXPECT_EQ(error, "test.script:3: window 'probe' is open");
    EXPECT_EQ(probe->escapes, 0) << "nothing after the failed line runs";
}

TEST_F(Runner, DumpAndPrefsWriteJson) {
    // Set before the run so that the prefs file has a known key to look for.
    te.engine().prefs().SetInt("SoundOnAcornPlayroom", 1);
    auto dump = te.dataDir() / "dump.json";
    auto prefs = te.dataDir() / "prefs.json";
    // An assert, because parsing files that a failed run never wrote would throw and hide the real
    // cause.
    ASSERT_EQ(Run("dump " + dump.string() + "\nprefs " + prefs.string() + "\n"), 0);
    auto d = nlohmann::json::parse(std::ifstream(dump));
    ASSERT_EQ(d["objects"].size(), 1u);
    EXPECT_EQ(d["objects"][0]["path"], "probe");
    EXPECT_EQ(d["objects"][0]["components"][0]["kind"], "InputProbe");
    auto p = nlohmann::json::parse(std::ifstream(prefs));
    EXPECT_TRUE(p.contains("SoundOnAcornPlayroom"));
}

// A file being rewritten in place is empty or half there for a moment (a run
// killed then leaves it so): each output replaces the old file whole. A
// second name for the old file still shows the old bytes afterwards.
TEST_F(Runner, OutputFilesAreReplacedWholeNotRewritten) {
    te.engine().prefs().SetInt("SoundOnAcornPlayroom", 1);
    const auto out = te.dataDir() / "out";
    std::filesystem::create_directories(out);
    std::string script;
    for (const char* command : {"dump", "prefs", "screenshot"}) {
        // The stream is a temporary that closes at the end of this statement, so the three bytes
        // are on disk before the link is made and the run starts.
        std::ofstream(out / command) << "old";
        // Both names lead to the same file. Writing in place would change what the second name
        // shows, while putting a new file under the first name leaves the second with its 3 bytes.
        std::filesystem::create_hard_link(out / command, out / (std::string(command) + ".second-name"));
        script += std::string(command) + " " + (out / command).string() + "\n";
    }
    ASSERT_EQ(Run(script), 0) << error;
    for (const char* command : {"dump", "prefs", "screenshot"}) {
        EXPECT_GT(std::filesystem::file_size(out / command), 3u) << command;
        EXPECT_EQ(std::filesystem::file_size(out / (std::string(command) + ".second-name")), 3u)
            << command << " was rewritten in place";
    }
    // No temporary file is left beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), std::filesystem::directory_iterator()), 6);
}

// Live mode: commands from a descriptor as they arrive, each answered once
// it has completed.
class LiveRunner : public Runner {
protected:
    struct Answered {
        std::string line;
        double at;  // game time of the answer
    };
    // Feeds `input` as standard input would (a file: all of it at once).
    int RunLive(const std::string& input, int maxFrames = 20000) {
        auto file = te.dataDir().Write("input.txt", input);
        int fd = ::open(file.c_str(), O_RDONLY);
        EXPECT_GE(fd, 0);
        // The descriptor stays the caller's: it is closed after RunLiveFd has returned and its
        // runner is gone.
        int code = RunLiveFd(fd, maxFrames);
        ::close(fd);
        return code;
    }
    // Shared by the live tests that run to the end. A failed command does not stop a live run, but
    // failed() stays set, so the code is the runner's even when later commands went well.
    int RunLiveFd(int fd, int maxFrames) {
        app::ScriptRunner r(te.engine());
        r.LoadLive(fd, [&](std::string_view line) {
            // The view is copied into a string because the answers are read after the run. The
            // time is taken inside the callback, so it is the moment of the answer and not the end
            // of the run.
            answers.push_back({std::string(line), te.engine().clock().realtimeSinceStartup()});
        });
        r.Start();
        te.engine().Run(maxFrames);
        finished = r.finished();
        return r.failed() ? r.exitCode() : te.engine().exitCode();
    }
    // Drops the times so that a whole run can be compared with one list of texts.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (auto& a : answers) out.push_back(a.line);
        return out;
    }
    std::vector<Answered> answers;
    bool finished = false;
};

// Each command needs a frame of its own, so this takes at least 1000 frames, more than the 600
// that Run allows by default but well within RunLive's 20000.
TEST_F(LiveRunner, AThousandFramesAreAThousandAnswersInOrder) {
    std::string input;
    for (int i = 0; i < 1000; ++i) input += "frames 1\n";
    EXPECT_EQ(RunLive(input), 0);
    ASSERT_EQ(answers.size(), 1000u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(answers[i].line, "ok " + std::to_string(i + 1));
    EXPECT_TRUE(finished) << "the end of the input ends the run";
}

TEST_F(LiveRunner, TheInputMayStartWithAByteOrderMark) {
    // The mark is skipped at the start of the input. On the second line it stays part of the word,
    // which makes the command unknown and the run's code 3.
    EXPECT_EQ(RunLive("\xEF\xBB\xBFkey Escape\n\xEF\xBB\xBFkey Escape\n"), 3);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ok 1", "error 2: unknown command '\xEF\xBB\xBFkey'"}))
        << "only at the start";
    EXPECT_EQ(probe->escapes, 1);
}

TEST_F(LiveRunner, AnAnswerComesWhenTheCommandHasCompleted) {
    EXPECT_EQ(RunLive("wait 0.5\nkey Escape\nframes 3\nwait 0\n"), 0);
    ASSERT_EQ(Lines(), (std::vector<std::string>{"ok 1", "ok 2", "ok 3", "ok 4"}));
    // The 1e-9 absorbs rounding in the summed frame times. The upper bound below is one frame
    // more, 1/30 s being just under 0.034.
    EXPECT_GE(answers[0].at, 0.5 - 1e-9) << "after the half second";
    EXPECT_LT(answers[0].at, 0.5 + 0.034);
    EXPECT_EQ(probe->escapes, 1) << "the key had landed when it was answered";
    // Three frames of 1/30 s make 0.1 s between the two answers.
    EXPECT_NEAR(answers[2].at - answers[1].at, 0.1, 1e-6) << "three frames";
}

TEST_F(LiveRunner, BadLinesAndFailedChecksAreAnsweredAndTheRunGoesOn) {
    const std::string tooLong(app::ScriptRunner::kMaxLineBytes + 1, 'a');
    // Answers are numbered by command and not by line: the comment and the empty line get no
    // number, so the overlong line, fifth in the input, is answered as 3. The NUL line is built
    // with its length, 12 bytes with the line break, since the literal would otherwise end after
    // "Esc".
    const std::string input = "frames 1\n"
                              "fly away\n"
                              "# a comment is no command\n"
                              "\n" +
                              tooLong + "\n" + std::string("key Esc\0ape\n", 12) +
                              "expect-text \"unclosed\n"
                              "expect-window \xff\xfe\n"
                              "tap-xy 10 ten\n"
                              "expect-window nowhere\n"
                              "key Escape\n";
    EXPECT_EQ(RunLive(input), 3) << "a failed command makes the run's code 3";
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "ok 1",
                           "error 2: unknown command 'fly'",
                           "error 3: the line is longer than 65536 bytes",
                           "error 4: the line holds a NUL byte",
                           "error 5: a quote is not closed",
                           "error 6: the line is not valid UTF-8",
                           "error 7: tap-xy: 'ten' is not a number",
                           "error 8: expected window 'nowhere' is not open",
                           "ok 9",
                       }));
    EXPECT_EQ(probe->escapes, 1) << "the line after the failures still ran";
}

TEST_F(LiveRunner, QuitIsAnsweredBeforeTheRunEnds) {
    // The quit itself gets its "ok 2", but the line after it is never answered.
    EXPECT_EQ(RunLive("frames 1\nquit 4\nframes 1\n"), 4);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"ok 1", "ok 2"}));
}

TEST_F(LiveRunner, ClosedInputEndsTheRunCleanly) {
    EXPECT_EQ(RunLive(""), 0);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(finished);
    EXPECT_TRUE(te.engine().quitRequested());
}

// Frames go on while the driver thinks; nothing is answered until a line
// comes, and closing the pipe ends the run.
TEST_F(LiveRunner, FramesRunWhileNoLineIsWaiting) {
    // p[0] is the end the runner reads and p[1] the end the test writes, so the test decides when
    // a line is there.
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    app::ScriptRunner r(te.engine());
    r.LoadLive(p[0], [&](std::string_view line) { answers.push_back({std::string(line), 0}); });
    r.SetDriverWait(0);
    r.Start();
    // A few frames first, so that the counts compared below are taken from a run already under
    // way.
    te.engine().RunFrames(2);
    const auto before = te.engine().clock().frameCount();
    const double time = te.engine().clock().realtimeSinceStartup();
    te.engine().RunFrames(4);
    EXPECT_EQ(te.engine().clock().frameCount(), before + 4);
    EXPECT_EQ(te.engine().clock().realtimeSinceStartup(), time) << "a virtual clock holds while the driver thinks";
    EXPECT_TRUE(answers.empty());
    // "key Escape" and its line break are 11 bytes; a shorter write would leave the line
    // incomplete.
    ASSERT_EQ(::write(p[1], "key Escape\n", 11), 11);
    te.engine().RunFrames(4);
    EXPECT_EQ(Lines(), std::vector<std::string>{"ok 1"});
    EXPECT_EQ(probe->escapes, 1);
    EXPECT_GT(te.engine().clock().realtimeSinceStartup(), time) << "commands take their frames' time";
    ::close(p[1]);
    // With the write end closed the runner reads the end of the input, and it notices within these
    // frames.
    te.engine().RunFrames(2);
    EXPECT_TRUE(r.finished());
    ::close(p[0]);
}

}  // namespace
