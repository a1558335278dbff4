// The automation runner: checking the script up front, and commands that
// reach the engine through the real input path.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/ScriptRunner.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "support/TestEngine.h"

namespace {

// Records the input edges the frames saw.
class InputProbe : public engine::Component {
public:
    int escapes = 0, downs = 0, ups = 0;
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
    Runner() {
        engine::Log::SetStderrEnabled(false);
        probe = te.world().CreateGameObject("probe")->AddComponent<InputProbe>();
    }
    int Run(const std::string& script, int maxFrames = 600) {
        app::ScriptRunner r(te.engine());
        if (!r.LoadText(script, "test.script")) {
            error = r.error();
            return r.exitCode();
        }
        r.Start();
        te.engine().Run(maxFrames);
        error = r.error();
        return r.failed() ? r.exitCode() : te.engine().exitCode();
    }
    testsupport::TestEngine te{{.sdl = true}};
    InputProbe* probe;
    std::string error;
};

TEST_F(Runner, BadLinesAreRejectedBeforeAnythingRuns) {
    struct Row {
        const char* script;
        const char* where;
    };
    for (Row row : {Row{"frames 1\nfly away\n", "test.script:2: unknown command 'fly'"},
                    Row{"tap-xy 10\n", "test.script:1: wrong number of arguments"},
                    Row{"# note\n\ntap-xy 10 ten\n", "test.script:3: tap-xy: 'ten' is not a number"},
                    Row{"key Hyper\n", "test.script:1: key: unknown key 'Hyper'"},
                    Row{"wait -1\n", "test.script:1: wait:"}, Row{"frames x\n", "test.script:1: frames:"}}) {
        app::ScriptRunner r(te.engine());
        EXPECT_FALSE(r.LoadText(row.script, "test.script")) << row.script;
        EXPECT_EQ(r.exitCode(), 3);
        EXPECT_EQ(r.error().rfind(row.where, 0), 0u) << r.error();
    }
    EXPECT_EQ(probe->escapes, 0);
}

TEST_F(Runner, MissingFileIsExitTwo) {
    app::ScriptRunner r(te.engine());
    EXPECT_FALSE(r.LoadFile("/nonexistent/script.txt"));
    EXPECT_EQ(r.exitCode(), 2);
}

TEST_F(Runner, KeysAndTapsArriveAsInput) {
    EXPECT_EQ(Run("key Escape\ntap-xy 100 200\nframes 2\nquit\n"), 0);
    EXPECT_EQ(probe->escapes, 1);
    EXPECT_EQ(probe->downs, 1);
    EXPECT_EQ(probe->ups, 1);
    EXPECT_FLOAT_EQ(probe->lastDown.x, 100);
    EXPECT_FLOAT_EQ(probe->lastDown.y, 200);
}

TEST_F(Runner, WaitAdvancesTimeAndScriptEndQuits) {
    EXPECT_EQ(Run("wait 1.0\n"), 0);
    EXPECT_NEAR(te.engine().clock().realtimeSinceStartup(), 1.0, 0.07);
    EXPECT_TRUE(te.engine().quitRequested());
}

TEST_F(Runner, FailedExpectationNamesTheLineAndStops) {
    EXPECT_EQ(Run("frames 1\nexpect-window probe\nexpect-no-window probe\nkey Escape\n"), 3);
    EXPECT_EQ(error, "test.script:3: window 'probe' is open");
    EXPECT_EQ(probe->escapes, 0) << "nothing after the failed line runs";
}

TEST_F(Runner, DumpAndPrefsWriteJson) {
    te.engine().prefs().SetInt("SoundOnAcornPlayroom", 1);
    auto dump = te.dataDir() / "dump.json";
    auto prefs = te.dataDir() / "prefs.json";
    ASSERT_EQ(Run("dump " + dump.string() + "\nprefs " + prefs.string() + "\n"), 0);
    auto d = nlohmann::json::parse(std::ifstream(dump));
    ASSERT_EQ(d["objects"].size(), 1u);
    EXPECT_EQ(d["objects"][0]["path"], "probe");
    EXPECT_EQ(d["objects"][0]["components"][0]["kind"], "InputProbe");
    auto p = nlohmann::json::parse(std::ifstream(prefs));
    EXPECT_TRUE(p.contains("SoundOnAcornPlayroom"));
}

}  // namespace
