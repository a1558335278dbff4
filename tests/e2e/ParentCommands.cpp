/*
 * Gives the test scripts commands for the parent gate and for what lies around it: sounds, closing
 * windows, the clipboard, opened pages and the recommended apps. The gate commands read its labels
 * from a scene dump and queue a press and a release for each key, located on screen by path. The
 * remembered sum and the count of passes are kept at file level and carry over from one command to
 * the next. So remember-gate-sum has to come before expect-gate-sum, and open-gate-for-ad before
 * expect-gate-passes.
 */
#include "ParentCommands.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/AudioSource.h"
#include "engine/HostServices.h"
#include "services/promo/InterpolateNewMgr.h"
#include "shell/ShellServices.h"
#include "sound/SoundManager.h"
#include "ui/window/WindowManager.h"

namespace e2e {
namespace {

// Ends with a slash, so the name of a key or label is simply appended.
constexpr const char* kGate = "AllUI/Windows/parentcenterenterwindow/Sprite/";
// The sum the gate showed when it was last remembered.
std::string rememberedSum;
// Right answers given at a gate opened for an ad's tap.
int gatePasses = 0;

// The text of the label at `path` as the dump shows it; nothing when absent.
std::optional<std::string> DumpedText(app::ScriptRunner::Context& ctx, const std::string& path) {
    const nlohmann::ordered_json dump = ctx.runner.sceneDump().Dump(ctx.engine.world());
    // Walks the whole document with an explicit stack, so the object is found at whatever depth it
    // is nested. The pointers stay valid because the dump is a local constant, and the text is
    // returned as a copy.
    std::vector<const nlohmann::ordered_json*> stack{&dump};
    while (!stack.empty()) {
        const nlohmann::ordered_json* node = stack.back();
        stack.pop_back();
        if (node->is_object()) {
            if (node->contains("path") && (*node)["path"] == path && node->contains("components")) {
                // The first component with a text wins. If there is none, the walk goes on, in
                // case another object has the same path.
                for (const auto& c : (*node)["components"])
                    if (c.contains("text")) return c["text"].get<std::string>();
            }
            for (const auto& [k, v] : node->items())
                if (v.is_structured()) stack.push_back(&v);
        } else if (node->is_array()) {
            for (const auto& v : *node) stack.push_back(&v);
        }
    }
    return std::nullopt;
}

// The keys x, y and 0 sit directly under the gate and the others in its Grid, so '7' becomes
// Grid/btn_7.
std::string KeyPath(char key) {
    if (key == 'x') return std::string(kGate) + "btn_x";
    if (key == 'y') return std::string(kGate) + "btn_yes";
    if (key == '0') return std::string(kGate) + "btn_0";
    return std::string(kGate) + "Grid/btn_" + key;
}

// Taps each key in turn through the real input path.
void TapKeys(app::ScriptRunner::Context& ctx, const std::string& keys) {
    app::ScriptRunner* r = &ctx.runner;
    for (char key : keys) {
        std::string path = KeyPath(key);
        // Shared by the press and release steps, so the release lands exactly where the press did.
        // When the key was not located it stays empty, and neither is sent.
        auto at = std::make_shared<std::optional<glm::vec2>>();
        // The key is located when its step runs, not when it is queued. Each key takes three
        // steps, so "12y" takes nine.
        ctx.Then([r, path, at] {
            *at = r->Locate(path);
            if (*at) r->PushPointer(**at, true);
            return true;
        });
        ctx.Then([r, at] {
            if (*at) r->PushPointer(**at, false);
            return true;
        });
        ctx.Then([] { return true; });
    }
}

}  // namespace

std::filesystem::path ParentScriptPath(const std::string& name) {
    return std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/parent" / (name + ".txt");
}

void AddParentCommands(app::ScriptRunner& runner) {
    runner.RegisterCommand("answer-gate", 0, 1, [](app::ScriptRunner::Context& ctx) {
        const bool wrong = !ctx.command.args.empty() && ctx.command.args[0] == "wrong";
        std::optional<std::string> question = DumpedText(ctx, std::string(kGate) + "lab_question");
        if (!question || question->empty()) return ctx.Fail("no sum on the gate in the dump");
        int a = 0, b = 0;
        // A text such as "12+7=" fills both numbers, and sscanf must report two of them.
        if (std::sscanf(question->c_str(), "%d+%d=", &a, &b) != 2) return ctx.Fail("cannot read the sum '" + *question + "'");
        // The wrong answer is 1, unless the sum itself is 1, when it is 2. For 3+4 the right keys
        // are "7y" and the wrong ones "1y".
        const int answer = wrong ? (a + b == 1 ? 2 : 1) : a + b;
        TapKeys(ctx, std::to_string(answer) + "y");
    });
    runner.RegisterCommand("remember-gate-sum", 0, 0, [](app::ScriptRunner::Context& ctx) {
        // A label that is not there is remembered as an empty text, and expect-gate-sum reads it
        // the same way.
        rememberedSum = DumpedText(ctx, std::string(kGate) + "lab_question").value_or("");
    });
    runner.RegisterCommand("expect-gate-sum", 1, 1, [](app::ScriptRunner::Context& ctx) {
        const std::string now = DumpedText(ctx, std::string(kGate) + "lab_question").value_or("");
        const bool same = now == rememberedSum;
        if (ctx.command.args[0] == "same" && !same) ctx.Fail("the sum changed from " + rememberedSum + " to " + now);
        if (ctx.command.args[0] == "new" && same) ctx.Fail("the sum is still " + now);
    }, [](const app::ScriptCommand& c) {
        // Only these two words are let through, so the two tests in the handler cover every case.
        return c.args[0] == "same" || c.args[0] == "new" ? std::string() : std::string("same or new");
    });
    // A sound effect of that catalogue id is playing.
    runner.RegisterCommand("expect-sound", 1, 1, [](app::ScriptRunner::Context& ctx) {
        const std::int64_t id = std::stoll(ctx.command.args[0]);
        auto clip = SoundManager::inst().VoiceForAssetId(id).sound;
        // The clip is tested for null first, because a source without a clip would otherwise match
        // an id without a sound.
        for (engine::AudioSource* s : SoundManager::inst().EffectSources())
            if (s->isPlaying() && clip && s->clip() == clip) return;
        ctx.Fail("sound " + ctx.command.args[0] + " is not playing");
    });
    // Taps what closes the thing on top: a message box's button, or the top
    // window's close button (a game that has no window yet shows a box).
    runner.RegisterCommand("dismiss-top", 0, 0, [](app::ScriptRunner::Context& ctx) {
        app::ScriptRunner* r = &ctx.runner;
        // The message box comes first, so it is the one closed when both it and a window's button
        // can be located. Only the first candidate found is tapped.
        std::vector<std::string> candidates{"AllUI/MessageBox/MessageBox/HasBtnWidget/Box/BtnOneBtn"};
        if (Window* top = WindowManager::inst().top()) {
            // The close buttons are looked up under the top window's own path, so a button of a
            // window beneath is not tapped.
            const std::string base = app::SceneDump::PathOf(top->gameObject());
            candidates.push_back(base + "/closeBtn");
            candidates.push_back(base + "/btn_Close");
        }
        for (const std::string& path : candidates) {
            if (std::optional<glm::vec2> at = r->Locate(path)) {
                glm::vec2 p = *at;
                ctx.Then([r, p] { r->PushPointer(p, true); return true; });
                ctx.Then([r, p] { r->PushPointer(p, false); return true; });
                ctx.Then([] { return true; });
                return;
            }
        }
        ctx.Fail("nothing to close on top");
    });
    // The clipboard holds a text containing TEXT.
    runner.RegisterCommand("expect-clipboard-has", 1, 1, [](app::ScriptRunner::Context& ctx) {
        const std::string have = ctx.engine.host().GetClipboardText();
        if (have.find(ctx.command.args[0]) == std::string::npos)
            ctx.Fail("the clipboard holds '" + have + "', not '" + ctx.command.args[0] + "'");
    });
    // The last page the app asked the desktop to open.
    runner.RegisterCommand("expect-opened-url", 1, 1, [](app::ScriptRunner::Context& ctx) {
        const auto& urls = ctx.engine.host().OpenedUrls();
        // The placeholder avoids calling back() on an empty list and gives the failure message
        // something to show.
        const std::string last = urls.empty() ? "(none)" : urls.back();
        if (last != ctx.command.args[0]) ctx.Fail("the last page opened is " + last);
    });
    // The recommended apps as the promo server's sample list has them, as if
    // that list had just arrived (no server runs in these scenarios).
    runner.RegisterCommand("load-sample-apps", 0, 0, [](app::ScriptRunner::Context& ctx) {
        std::ifstream in(std::filesystem::path(ACORN_TEST_RESOURCES_DIR) /
                         "../promo-sample/table/Android/Google/InterpolateNew.txt");
        std::stringstream text;
        text << in.rdbuf();
        auto list = InterpolateNewList::Parse(text.str());
        if (!list) return ctx.Fail("the sample list cannot be read");
        InterpolateNewMgr& promo = InterpolateNewMgr::inst();
        // The list is put in place before the event is raised, so a listener that reads it finds
        // the new apps.
        promo.appList = InterpolateNewMgr::SortAndFilter(list->list, promo.appId);
        promo.OnListChanged.Invoke();
    });
    // Opens the gate as a tap on a house ad does; `expect-gate-passes N`
    // counts the right answers it saw.
    runner.RegisterCommand("open-gate-for-ad", 0, 0, [](app::ScriptRunner::Context&) {
        // Reset before the gate opens, so the count covers only the latest opening.
        gatePasses = 0;
        ShellServices::Get().OpenParentGate([] { ++gatePasses; });
    });
    runner.RegisterCommand("expect-gate-passes", 1, 1, [](app::ScriptRunner::Context& ctx) {
        // Compared as text, so the script must write the number plainly: "1" matches one pass and
        // "01" does not.
        if (std::to_string(gatePasses) != ctx.command.args[0])
            ctx.Fail(std::to_string(gatePasses) + " right answers reached the ad, expected " + ctx.command.args[0]);
    });
    // Sends just the keys given. Unlike answer-gate it adds no y, so a script can leave an answer
    // typed but not confirmed.
    runner.RegisterCommand("type-gate", 1, 1, [](app::ScriptRunner::Context& ctx) { TapKeys(ctx, ctx.command.args[0]); });
    runner.RegisterCommand("expect-gate-typed", 0, 1, [](app::ScriptRunner::Context& ctx) {
        // Without an argument the field is expected to be empty. A field missing from the dump is
        // a separate failure, not an empty one.
        const std::string want = ctx.command.args.empty() ? "" : ctx.command.args[0];
        std::optional<std::string> typed = DumpedText(ctx, std::string(kGate) + "sp_input/lab_answer");
        if (!typed) return ctx.Fail("no answer field in the dump");
        if (*typed != want) ctx.Fail("the answer field shows '" + *typed + "', expected '" + want + "'");
    });
}

}  // namespace e2e
