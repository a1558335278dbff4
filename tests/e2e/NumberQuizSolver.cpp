/*
 * Reads a number question out of a scene dump and answers or checks it for the test scripts.
 * SeeQuestion first finds the highest game window, then counts its candies or fingers and reads
 * its three buttons and its text. The answer commands tap a button and store the question in a
 * Memory shared between the handlers; expect-same-question and expect-said compare against it, so
 * an answer has to come before them. The remaining commands look at the hands or go straight to
 * the sound, setting and window managers.
 */
#include "NumberQuizSolver.h"

#include <charconv>
#include <map>
#include <memory>

#include "assets/AssetManager.h"
#include "data/settings/SettingManager.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "games/numbers/arithmetic/SubWindow.h"
#include "sound/SoundManager.h"
#include "ui/window/WindowManager.h"

namespace e2e {
namespace {

const char* const kGames[] = {"ShuCandyWindow", "ShuFingerWindow", "AddWindow", "SubWindow"};

// The whole string must be a number: "12" gives 12, while "12a", an empty string and a value too
// large for int give none.
std::optional<int> ToInt(std::string_view s) {
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// Returns the first component of that type as a pointer into the object, valid only while the dump
// lives, or null.
const nlohmann::ordered_json* Component(const nlohmann::ordered_json& object, const std::string& type) {
    auto comps = object.find("components");
    if (comps == object.end() || !comps->is_array()) return nullptr;
    for (const auto& c : *comps)
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// The number N of a texture named "finger/N".
std::optional<int> Fingers(const nlohmann::ordered_json& object) {
    const auto* tex = Component(object, "Texture");
    if (!tex) return std::nullopt;
    const std::string name = tex->value("texture", "");
    // rfind from position 0 is a starts-with test, and 7 is the length of "finger/". So "finger/3"
    // gives 3, and a name with anything but a number after the slash gives none.
    if (name.rfind("finger/", 0) != 0) return std::nullopt;
    return ToInt(std::string_view(name).substr(7));
}

// Parent path and last segment.
std::pair<std::string, std::string> Split(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// "a+b=?" or "a-b=?": the result, or none.
std::optional<int> ReadSum(const std::string& text) {
    // In "7-3=?" the operator is at 1 and "=?" at 3, so the parts are "7" and "3" and the result
    // is 4. A space inside either part makes ToInt refuse it.
    const auto op = text.find_first_of("+-");
    const auto eq = text.find("=?");
    if (op == std::string::npos || eq == std::string::npos || eq < op) return std::nullopt;
    auto a = ToInt(std::string_view(text).substr(0, op));
    auto b = ToInt(std::string_view(text).substr(op + 1, eq - op - 1));
    if (!a || !b) return std::nullopt;
    return text[op] == '+' ? *a + *b : *a - *b;
}

// Gives -1 for an object without a panel, which is also where both depths in SeeQuestion start, so
// such an object never raises them.
int PanelDepthOf(const nlohmann::ordered_json& object) {
    auto comps = object.find("components");
    if (comps == object.end() || !comps->is_array()) return -1;
    for (const auto& c : *comps)
        if (c.contains("panelDepth")) return c["panelDepth"].get<int>();
    return -1;
}

}  // namespace

// Whenever the answer is missing from the result, problem says why; callers rely on that for their
// failure message.
SeenQuestion SeeQuestion(const nlohmann::ordered_json& dump) {
    SeenQuestion seen;
    // Gives the reference below something lasting to bind to when the dump has no object list; the
    // loops then find nothing.
    static const nlohmann::ordered_json none = nlohmann::ordered_json::array();
    auto found = dump.find("objects");
    const nlohmann::ordered_json& objects = found != dump.end() && found->is_array() ? *found : none;
    // The game window drawn highest; nothing when another window lies above it.
    int topDepth = -1, gameDepth = -1;
    for (const auto& o : objects) {
        const std::string path = o.value("path", "");
        if (path.rfind("AllUI/Windows/", 0) != 0) continue;
        const int depth = PanelDepthOf(o);
        // Every window counts here, games included. With a game at depth 20 and another window at
        // 30, topDepth ends above gameDepth and the question is reported as covered.
        topDepth = std::max(topDepth, depth);
        for (const char* g : kGames)
            if (path.rfind(std::string("AllUI/Windows/") + g + "/", 0) == 0 && depth > gameDepth) {
                gameDepth = depth;
                seen.window = g;
            }
    }
    if (seen.window.empty()) return seen.problem = "no number game on screen", seen;
    if (topDepth > gameDepth) return seen.problem = "another window covers " + seen.window, seen;

    const std::string content = "AllUI/Windows/" + seen.window + "/content/";
    int candies = 0, fingers = 0, marks = 0;
    std::map<std::string, std::pair<int, int>> hands;  // hand picture path -> fingers, marks
    // Slot b belongs to the button named anw(b+1), so the order is fixed by name and not by the
    // order of the dump.
    seen.buttons.resize(3);
    seen.centres.resize(3);
    for (const auto& o : objects) {
        const std::string path = o.value("path", "");
        if (path.rfind(content, 0) != 0) continue;
        const std::string rel = path.substr(content.size());
        const auto [parent, last] = Split(rel);
        for (int b = 0; b < 3; ++b) {
            const std::string n = std::to_string(b + 1);
            if (rel == "anw" + n && o.contains("rect")) {
                const auto& r = o["rect"];
                // The rectangle is x, y, width, height: 100, 200, 80, 40 gives the centre (140,
                // 220).
                seen.centres[b] = {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
            }
            if (rel == "anw" + n + "/lab" + n)
                if (const auto* l = Component(o, "Label")) seen.buttons[b] = l->value("text", "");
        }
        if (rel == "question")
            if (const auto* l = Component(o, "Label")) seen.text = l->value("text", "");
        if ((parent == "candy/Grid" || parent == "candy2/Grid"))
            if (const auto* s = Component(o, "Sprite"); s && s->value("atlas", "") == "Candy") ++candies;
        if (auto f = Fingers(o)) {
            fingers += *f;
            // A hand is keyed by its own path and a mark, below, by its parent's path. Both reach
            // the same entry whichever the dump lists first.
            if (parent.rfind("finger/", 0) == 0) hands[rel].first = *f;
        }
        if (const auto* s = Component(o, "Sprite"); s && s->value("sprite", "") == "cuo" && parent.rfind("finger/", 0) == 0) {
            ++marks;
            ++hands[parent].second;
        }
    }
    // The map hands them over sorted by path, which fixes the order that expect-hands compares.
    for (const auto& [path, hand] : hands) seen.hands.push_back(hand);
    if (seen.window == "ShuCandyWindow") seen.answer = candies;
    else if (seen.window == "AddWindow") seen.answer = candies;
    else seen.answer = fingers - marks;  // a hand's marked fingers are taken away
    if (seen.window == "AddWindow" || seen.window == "SubWindow") {
        // Picture and text must agree. Five candies beside "2+4=?" is a problem, and so is a text
        // that cannot be read, since an empty optional never equals a number.
        if (ReadSum(seen.text) != seen.answer) {
            seen.problem = "the picture shows " + std::to_string(*seen.answer) + ", the text reads \"" + seen.text + "\"";
            seen.answer.reset();
        }
    }
    // A count of zero is treated as no question, so three fingers with three marks gives no answer
    // either.
    if (seen.answer && *seen.answer <= 0) {
        seen.problem = "nothing to count";
        seen.answer.reset();
    }
    return seen;
}

namespace {

// The last question answered, to compare with the one on screen.
struct Memory {
    std::string window, text;
    // Empty until the first question is answered, which is how expect-said knows that nothing was.
    std::optional<int> answer;
    std::vector<std::string> buttons;
};

// Queues three steps: move and press, release, and one more for the click to land. They capture
// the runner's address and the point, not the context, because they run after the handler has
// returned.
void TapAt(app::ScriptRunner::Context& ctx, glm::vec2 p) {
    app::ScriptRunner* r = &ctx.runner;
    ctx.Then([r, p] {
        r->PushMove(p);
        r->PushPointer(p, true);
        return true;
    });
    ctx.Then([r, p] {
        r->PushPointer(p, false);
        return true;
    });
    ctx.Then([] { return true; });
}

// A name that is a number in full is looked up as a catalogue id; anything else, such as
// "number/se/en/10", is loaded as a resources path.
std::shared_ptr<engine::AudioClip> ClipNamed(const std::string& name) {
    if (auto id = ToInt(name)) return SoundManager::inst().VoiceForAssetId(*id).sound;
    return AssetManager::LoadAsset<engine::AudioClip>(name);
}

}  // namespace

void AddNumberQuizCommands(app::ScriptRunner& runner) {
    // Shared ownership keeps the memory alive inside the handlers after this function returns, and
    // every call starts with a fresh one.
    auto memory = std::make_shared<Memory>();
    auto answer = [memory](app::ScriptRunner::Context& ctx, bool right) {
        const SeenQuestion seen = SeeQuestion(ctx.runner.sceneDump().Dump(ctx.engine.world()));
        // Returns before the memory is written, so a question that could not be read leaves the
        // last answered one in place.
        if (!seen.answer) return ctx.Fail(seen.problem);
        *memory = {seen.window, seen.text, seen.answer, seen.buttons};
        // The button texts are compared as strings. For an answer of 5 and buttons 4, 5, 6, the
        // right answer taps the second and the wrong one taps the first.
        const std::string want = std::to_string(*seen.answer);
        for (int b = 0; b < 3; ++b)
            if ((seen.buttons[b] == want) == right) return TapAt(ctx, seen.centres[b]);
        ctx.Fail(right ? "no button shows " + want : "every button shows " + want);
    };
    runner.RegisterCommand("answer", 0, 0, [answer](app::ScriptRunner::Context& ctx) { answer(ctx, true); });
    runner.RegisterCommand("answer-wrong", 0, 0, [answer](app::ScriptRunner::Context& ctx) { answer(ctx, false); });
    runner.RegisterCommand("expect-same-question", 0, 0, [memory](app::ScriptRunner::Context& ctx) {
        const SeenQuestion seen = SeeQuestion(ctx.runner.sceneDump().Dump(ctx.engine.world()));
        if (seen.window != memory->window || seen.answer != memory->answer || seen.buttons != memory->buttons ||
            seen.text != memory->text)
            ctx.Fail("the question changed");
    });
    runner.RegisterCommand("expect-heard", 1, 1, [](app::ScriptRunner::Context& ctx) {
        auto clip = ClipNamed(ctx.command.args[0]);
        if (!clip) return ctx.Fail("no clip '" + ctx.command.args[0] + "'");
        // Looks once, in the frame the command runs, and does not wait for the sound to start.
        for (auto* s : SoundManager::inst().EffectSources())
            if (s->isPlaying() && s->clip() == clip) return;
        ctx.Fail("'" + ctx.command.args[0] + "' is not playing");
    });
    runner.RegisterCommand("expect-hands", 1, -1, [](app::ScriptRunner::Context& ctx) {
        const SeenQuestion seen = SeeQuestion(ctx.runner.sceneDump().Dump(ctx.engine.world()));
        std::string have, want;
        // Builds the same form the arguments have, so hands of five fingers with two marked and
        // three with none read "5:2 3:0".
        for (auto [f, m] : seen.hands) have += (have.empty() ? "" : " ") + std::to_string(f) + ":" + std::to_string(m);
        for (const auto& a : ctx.command.args) want += (want.empty() ? "" : " ") + a;
        if (have != want) ctx.Fail("the hands show " + have + ", expected " + want);
    });
    runner.RegisterCommand("expect-said", 1, 1, [memory](app::ScriptRunner::Context& ctx) {
        if (!memory->answer) return ctx.Fail("nothing was answered");
        // The language comes from the script and the number from the memory: "en" after an answer
        // of 5 looks for number/se/en/5.
        const std::string path = "number/se/" + ctx.command.args[0] + "/" + std::to_string(*memory->answer);
        auto clip = ClipNamed(path);
        for (auto* s : SoundManager::inst().EffectSources())
            if (clip && s->isPlaying() && s->clip() == clip) return;
        ctx.Fail("'" + path + "' is not playing");
    });
    runner.RegisterCommand("voice-type", 1, 1, [](app::ScriptRunner::Context& ctx) {
        auto v = ToInt(ctx.command.args[0]);
        if (!v) return ctx.Fail("not a number");
        SettingManager::inst().VoiceType = *v;
    });
    runner.RegisterCommand("pose-difference", 2, 2, [](app::ScriptRunner::Context& ctx) {
        // The cast gives null both when no window is open and when the top one is of another type,
        // so one test covers both.
        auto* w = dynamic_cast<SubWindow*>(WindowManager::inst().top());
        auto a = ToInt(ctx.command.args[0]), b = ToInt(ctx.command.args[1]);
        if (!w || !a || !b) return ctx.Fail("no subtraction on top, or not two numbers");
        w->q1 = *a;
        w->q2 = *b;
        w->SetCustomUI(*a, *b);
    });
}

}  // namespace e2e
