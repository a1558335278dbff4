/*
 * Plays the number games from a dump of the scene: Look lists the visible objects, small finders
 * pick labels and buttons by path and text, and a Plan spreads the taps over frames. Each command
 * starts a Plan with one step, which looks at the screen and queues what should follow. A tap can
 * change the screen, so the step after a page turn or a linked dot takes a new look instead of
 * reusing old positions. The Seen pointers that the finders return last only as long as the vector
 * they were found in.
 */
#include "NumberPlay.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {
namespace {

// One object of a dump, as far as the player looks at it.
struct Seen {
    std::string path;
    // Holds x, y, width and height. It stays all zero when the dump gives no readable rectangle,
    // and centre() is then (0, 0).
    glm::vec4 rect{0};
    std::optional<std::string> text;
    glm::vec2 centre() const { return {rect.x + rect.z / 2, rect.y + rect.w / 2}; }
};

// Takes a rectangle either as an array of four numbers or as an object with x, y, w and h; any
// other shape gives none.
std::optional<glm::vec4> RectOf(const nlohmann::ordered_json& o) {
    if (!o.contains("rect")) return std::nullopt;
    const auto& r = o["rect"];
    if (r.is_array() && r.size() == 4)
        return glm::vec4(r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>());
    if (r.is_object() && r.contains("x") && r.contains("y") && r.contains("w") && r.contains("h"))
        return glm::vec4(r["x"].get<float>(), r["y"].get<float>(), r["w"].get<float>(), r["h"].get<float>());
    return std::nullopt;
}

// What a child can see: objects listed as inactive are left out.
std::vector<Seen> Look(app::ScriptRunner& runner, engine::Engine& engine) {
    std::vector<Seen> out;
    const auto dump = runner.sceneDump().Dump(engine.world());
    for (const auto& o : dump["objects"]) {
        // Only an explicit false hides an object; one with no active flag, or one that is not a
        // boolean, counts as visible.
        if (o.contains("active") && o["active"].is_boolean() && !o["active"].get<bool>()) continue;
        Seen s;
        s.path = o.value("path", "");
        if (auto r = RectOf(o)) s.rect = *r;
        for (const auto& c : o.value("components", nlohmann::ordered_json::array())) {
            // The loop does not stop at a match, so with several text components the last one is
            // kept.
            if (c.contains("text") && c["text"].is_string()) s.text = c["text"].get<std::string>();
        }
        out.push_back(std::move(s));
    }
    return out;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
// A path without a slash comes back whole, because rfind then gives npos and substr takes
// everything.
std::string Parent(const std::string& path) { return path.substr(0, path.rfind('/')); }

const Seen* Find(const std::vector<Seen>& seen, const std::function<bool(const Seen&)>& pred) {
    auto it = std::find_if(seen.begin(), seen.end(), pred);
    return it == seen.end() ? nullptr : &*it;
}
const Seen* ByPath(const std::vector<Seen>& seen, const std::string& path) {
    return Find(seen, [&](const Seen& s) { return s.path == path; });
}

// A command's taps and looks, one step a frame. A step returns true when it
// is done; it may add steps after itself.
class Plan : public std::enable_shared_from_this<Plan> {
public:
    using Step = std::function<bool(Plan&)>;
    // Bounds a plan that would never finish, such as a menu search that keeps paging without
    // reaching its tile.
    static constexpr int kMaxFrames = 3000;

    Plan(app::ScriptRunner::Context& ctx) : runner(ctx.runner), engine(ctx.engine), command(ctx.command) {}

    app::ScriptRunner& runner;
    engine::Engine& engine;
    // Held by value, since the steps run in later frames, after the handler that was given the
    // context has returned.
    app::ScriptCommand command;

    void Then(Step s) { later_.push_back(std::move(s)); }
    // Press, release, and one frame for the click to land.
    void Tap(glm::vec2 p) {
        Then([p](Plan& plan) { plan.runner.PushPointer(p, true); return true; });
        Then([p](Plan& plan) { plan.runner.PushPointer(p, false); return true; });
        Wait(1);
    }
    // The counter is shared because a Step is a copyable function whose copies must count down
    // together. Wait(3) takes three frames: 2 and 1 are left after the first two, and 0 ends it.
    void Wait(int frames) {
        auto left = std::make_shared<int>(frames);
        Then([left](Plan&) { return --*left <= 0; });
    }
    std::vector<Seen> Look() { return e2e::Look(runner, engine); }
    // Ends the run with the message; true, so that a step can return it.
    bool Fail(const std::string& message) {
        // A context is built anew for the message from the parts the plan kept. Both queues are
        // emptied so that no queued tap follows a failure.
        app::ScriptRunner::Context ctx{runner, engine, command};
        ctx.Fail(message);
        failed_ = true;
        steps_.clear();
        later_.clear();
        return true;
    }
    // Runs this frame's step; true when the plan is done.
    bool Run() {
        if (failed_) return true;
        if (++frames_ > kMaxFrames) {
            Fail("gave up after " + std::to_string(kMaxFrames) + " frames");
            return true;
        }
        if (steps_.empty()) return true;
        const bool done = steps_.front()(*this);
        // A step that failed has already emptied the queue, so there is no front left to pop.
        if (failed_) return true;
        // With A and B queued, an A that is done and added X and Y leaves X, Y, B. An A that is
        // not done leaves A, X, Y, B.
        if (done) steps_.pop_front();
        // Steps added by this one run next, before the rest.
        steps_.insert(steps_.begin() + (done ? 0 : 1), later_.begin(), later_.end());
        later_.clear();
        return steps_.empty();
    }
    static void Start(app::ScriptRunner::Context& ctx, Step first) {
        auto plan = std::make_shared<Plan>(ctx);
        plan->steps_.push_back(std::move(first));
        // The lambda's shared pointer is what keeps the plan alive; the plan goes when the runner
        // drops the lambda.
        ctx.Then([plan] { return plan->Run(); });
    }

private:
    std::deque<Step> steps_, later_;
    int frames_ = 0;
    bool failed_ = false;
};

constexpr float kScreenW = 1280;

// --- the menu ---

bool TapGame(Plan& plan, const std::string& name) {
    const auto seen = plan.Look();
    const Seen* label = Find(seen, [&](const Seen& s) {
        return Contains(s.path, "mainScene/listObj/") && EndsWith(s.path, "/txt") && s.text == name;
    });
    if (!label) return plan.Fail("no menu tile named " + name);
    const Seen* tile = ByPath(seen, Parent(label->path));
    if (!tile) return plan.Fail("menu tile " + name + " has no rectangle");
    const float x = tile->centre().x;
    // A tile is tapped only when its centre lies more than 100 pixels inside both screen edges,
    // between 100 and 1180. A centre at 1180 pages right, one at 100 pages left.
    if (x > 100 && x < kScreenW - 100) {
        plan.Tap(tile->centre());
        return true;
    }
    // Page towards it, let the list settle, and look again.
    const Seen* arrow = ByPath(seen, x >= kScreenW - 100 ? "AllUI/Windows/mainScene/mainParent/rightBtn"
                                                         : "AllUI/Windows/mainScene/mainParent/leftBtn");
    if (!arrow) return plan.Fail("no menu arrow");
    plan.Tap(arrow->centre());
    plan.Wait(25);
    // Queued as a new step, not called directly, so the next look happens after the tap and the
    // wait. This repeats page by page until the tile is in range, an object is missing or the
    // frame limit is reached.
    plan.Then([name](Plan& p) { return TapGame(p, name); });
    return true;
}

// --- the middle number ---

int Parse(const std::optional<std::string>& text) {
    try {
        // A missing label, a text without a leading number and a number too large for int all
        // become -1000, which keeps exceptions out of the steps.
        return text ? std::stoi(*text) : -1000;
    } catch (...) {
        return -1000;
    }
}

bool SolveMiddle(Plan& plan, bool wrong) {
    const auto seen = plan.Look();
    const Seen* before = Find(seen, [](const Seen& s) { return EndsWith(s.path, "MiddleNumberWindow/content/text_1"); });
    if (!before || !before->text) return plan.Fail("no middle-number hint on screen");
    // The first hint is one below the wanted number: a hint of 4 makes the middle 5.
    const int middle = Parse(before->text) + 1;
    for (int k = 1; k <= 3; ++k) {
        const std::string button = "MiddleNumberWindow/content/anw" + std::to_string(k);
        const Seen* label = Find(seen, [&](const Seen& s) { return EndsWith(s.path, button + "/lab" + std::to_string(k)); });
        const Seen* b = Find(seen, [&](const Seen& s) { return EndsWith(s.path, button); });
        if (!label || !b) continue;
        // Comparing with wrong flips the test. With a middle of 5 and buttons 7, 5, 3, the right
        // answer taps the second button and the wrong one taps the first.
        if ((Parse(label->text) == middle) != wrong) {
            plan.Tap(b->centre());
            return true;
        }
    }
    return plan.Fail(std::string("no ") + (wrong ? "wrong" : "right") + " answer on screen for " + std::to_string(middle));
}

// --- link the numbers ---

std::vector<const Seen*> Dots(const std::vector<Seen>& seen) {
    std::vector<const Seen*> dots;
    // Only direct children of points are dots. A dot's own txt child has the dot as its parent and
    // is left out, so the size of the result is the number of dots.
    for (const Seen& s : seen)
        if (Contains(s.path, "LinkNumberWindow/content/game/points/") && EndsWith(Parent(s.path), "/points")) dots.push_back(&s);
    return dots;
}

// The dot whose label shows n, found by its "txt" child.
const Seen* Dot(const std::vector<Seen>& seen, int n) {
    for (const Seen* d : Dots(seen)) {
        const Seen* label = ByPath(seen, d->path + "/txt");
        if (label && Parse(label->text) == n) return d;
    }
    return nullptr;
}

// Looks when its step runs, not when it is queued, so it uses the dot's position at that moment.
bool LinkPoint(Plan& plan, int n) {
    const auto seen = plan.Look();
    const Seen* dot = Dot(seen, n);
    if (!dot) return plan.Fail("no dot labelled " + std::to_string(n));
    plan.Tap(dot->centre());
    return true;
}

}  // namespace

void AddNumberPlayCommands(app::ScriptRunner& runner) {
    runner.RegisterCommand("tap-game", 1, 1, [](app::ScriptRunner::Context& ctx) {
        const std::string name = ctx.command.args[0];
        Plan::Start(ctx, [name](Plan& p) { return TapGame(p, name); });
    });
    runner.RegisterCommand(
        "solve-middle", 0, 1,
        [](app::ScriptRunner::Context& ctx) {
            const bool wrong = !ctx.command.args.empty();
            Plan::Start(ctx, [wrong](Plan& p) { return SolveMiddle(p, wrong); });
        },
        [](const app::ScriptCommand& c) {
            // An empty string accepts the command. With every word but 'wrong' refused here, the
            // handler need only ask whether there is an argument.
            return c.args.empty() || c.args[0] == "wrong" ? std::string{} : "expected 'wrong' or nothing";
        });
    runner.RegisterCommand("link-point", 1, 1, [](app::ScriptRunner::Context& ctx) {
        const int n = Parse(ctx.command.args[0]);
        Plan::Start(ctx, [n](Plan& p) { return LinkPoint(p, n); });
    });
    runner.RegisterCommand("link-all", 0, 0, [](app::ScriptRunner::Context& ctx) {
        Plan::Start(ctx, [](Plan& p) {
            // Only the size is kept, because the pointers from Dots die with the temporary look.
            // The labels are taken to run from 1 to this count; a gap ends the plan with the
            // message from LinkPoint.
            const int count = static_cast<int>(Dots(p.Look()).size());
            if (count == 0) return p.Fail("no dots on screen");
            for (int n = 1; n <= count; ++n) {
                // The tap that LinkPoint adds goes in ahead of the wait already queued here. Each
                // dot therefore takes seven frames: one look, three for the tap and three of
                // waiting.
                p.Then([n](Plan& q) { return LinkPoint(q, n); });
                p.Wait(3);
            }
            return true;
        });
    });
}

}  // namespace e2e
