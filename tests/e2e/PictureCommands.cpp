/*
 * Plays the picture games from what the scene dump shows and checks the board for the test
 * scripts. A playing command reads the cards with ReadCards, picks some and queues taps and waits
 * on a Plan, which the script runner then calls frame by frame. When the queue is empty the plan
 * asks its `next` function for more, and the command ends once that returns false. The two solvers
 * go on this way until the result window is open, and the memory solver carries a Memory from turn
 * to turn. The expect commands read a single dump and check it at once, without a plan.
 */
#include "PictureCommands.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/World.h"
#include "shell/ShellAutomation.h"

namespace e2e {
namespace {

using json = nlohmann::ordered_json;
// Goes into the regex in ReadCards unescaped, so it must stay free of regex special characters.
constexpr const char* kGrid = "AllUI/Windows/sameWindow/listObject/Scroll View/Grid/";
constexpr int kFps = 30;
// 18000 frames at kFps. The 30 is written out here, so a change of kFps needs one here too.
constexpr int kMaxFrames = 30 * 600;  // no game takes ten minutes

// Rounds to the nearest frame: 0.55 s is 16.5 frames and gives 17, 0.1 s gives 3.
int Frames(double seconds) { return static_cast<int>(seconds * kFps + 0.5); }

// One card as the dump shows it.
struct Card {
    int index = 0;
    glm::vec2 center{0};
    std::string picture;  // on a face-up card only
    bool chosen = false;  // frame or face showing
};

// Takes the first component that has a texture entry. An empty result means no picture to the
// callers.
std::string TextureOf(const json& object) {
    for (const json& c : object["components"])
        if (c.contains("texture")) return c["texture"].get<std::string>();
    return "";
}

// Cards on the board, by index, from one dump.
std::map<int, Card> ReadCards(const json& dump) {
    // Group 1 is the card's index and group 2 the path below the card: ".../Grid/7/icon" gives 7
    // and "/icon", while the card object itself leaves group 2 empty. Compiled once, as the
    // solvers read the board many times.
    static const std::regex card(std::string("^") + kGrid + R"((\d+)(/.*)?$)");
    std::map<int, Card> cards;
    for (const json& o : dump["objects"]) {
        const std::string path = o["path"].get<std::string>();
        std::smatch m;
        if (!std::regex_match(path, m, card)) continue;
        const int index = std::stoi(m[1].str());
        const std::string rest = m[2].str();
        if (rest.empty()) {
            // Indexing creates the card if a child object came first, so the order of objects in
            // the dump doesn't matter.
            Card& c = cards[index];
            c.index = index;
            const auto& r = o["rect"];
            // The rect is x, y, width, height: 100, 200, 80, 60 has its center at 140, 230.
            c.center = {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
        } else if (rest == "/icon" || rest == "/sel/BeselectedTexture") {
            // An empty name is skipped so that it can't wipe out a picture found on the other
            // child.
            if (std::string t = TextureOf(o); !t.empty()) cards[index].picture = t;
        }
        // The mere presence of this object in the dump counts as chosen, whatever its texture.
        if (rest == "/sel") cards[index].chosen = true;
    }
    return cards;
}

// A plan of frame steps, extended while it runs: each step returns true
// when done; `next` plans more when the queue runs dry and returns false
// when the goal is reached.
class Plan : public std::enable_shared_from_this<Plan> {
public:
    Plan(app::ScriptRunner& runner, engine::Engine& engine) : runner_(runner), engine_(engine) {}

    json Dump() const { return runner_.sceneDump().Dump(engine_.world()); }
    void Tap(glm::vec2 p) {
        // Press, release and an idle frame are separate steps, so the game sees the pointer go
        // down and up on different frames. The steps hold a bare `this`; Run keeps the plan alive
        // while they are carried out.
        steps_.push_back([this, p] { runner_.PushPointer(p, true); return true; });
        steps_.push_back([this, p] { runner_.PushPointer(p, false); return true; });
        steps_.push_back([] { return true; });
    }
    void Wait(double seconds) {
        // Shared, so that copies of the step count down together. The count is lowered before the
        // test, so even a wait of zero takes one frame.
        auto left = std::make_shared<int>(Frames(seconds));
        steps_.push_back([left] { return --*left <= 0; });
    }
    // The function may queue further steps. They go to the back, behind whatever is already
    // waiting.
    void Then(std::function<void()> fn) {
        steps_.push_back([fn = std::move(fn)] { fn(); return true; });
    }
    // Only records the message. Run reports it on the next frame, before any further step or call
    // to `next`, so a failure in the last step is still seen.
    void Fail(std::string message) { failure_ = std::move(message); }

    // Runs on the context's frames; fails the command when stuck or failed.
    void Run(app::ScriptRunner::Context& ctx, std::function<bool(Plan&)> next) {
        // The callback holds this pointer, so the plan outlives the command handler that made it.
        // The plan must be owned by a shared_ptr, or shared_from_this throws.
        auto self = shared_from_this();
        // The callback runs on later frames, so it keeps a copy of the command and builds its own
        // Context to fail with, instead of holding on to ctx.
        const app::ScriptCommand command = ctx.command;
        ctx.Then([self, next = std::move(next), command, &runner = runner_]() mutable {
            if (!self->failure_.empty() || ++self->frames_ > kMaxFrames) {
                app::ScriptRunner::Context c{runner, self->engine_, command};
                c.Fail(self->failure_.empty() ? "the game did not end" : self->failure_);
                return true;
            }
            // `next` may return true without queueing anything; that only costs a frame.
            if (self->steps_.empty() && !next(*self)) return true;
            // At most one step runs per frame, and it stays at the front until it returns true. A
            // step that queues more leaves the front in place, so the pop removes the step that
            // has just run.
            if (!self->steps_.empty() && self->steps_.front()()) self->steps_.pop_front();
            return false;
        });
    }

private:
    app::ScriptRunner& runner_;
    engine::Engine& engine_;
    std::deque<std::function<bool()>> steps_;
    std::string failure_;
    int frames_ = 0;
};

// Returns the first match in index order. With pictures A, B, A on cards 0, 1, 2, `equal` gives 0
// and 2, otherwise 0 and 1.
std::optional<std::pair<Card, Card>> FindPair(const std::map<int, Card>& cards, bool equal) {
    for (auto a = cards.begin(); a != cards.end(); ++a)
        for (auto b = std::next(a); b != cards.end(); ++b) {
            // Two face-down cards both have an empty picture and would otherwise pass as equal.
            if (a->second.picture.empty() || b->second.picture.empty()) continue;
            if ((a->second.picture == b->second.picture) == equal) return std::pair{a->second, b->second};
        }
    return std::nullopt;
}

// What a child remembers of a memory board: the pictures seen on cards.
struct Memory {
    std::map<int, std::string> seen;
    std::size_t lastCount = 0;

    // Brings the memory in line with the board. Cards that are face down now keep the picture
    // remembered for them.
    void Learn(const std::map<int, Card>& cards) {
        // More cards than before: a new deal on the same card objects.
        if (cards.size() > lastCount) seen.clear();
        // Follows the count down as well as up: after 12, 10, 8 cards, a new deal of 12 is still
        // recognized as more.
        lastCount = cards.size();
        for (auto it = seen.begin(); it != seen.end();)
            it = cards.count(it->first) ? std::next(it) : seen.erase(it);  // cleared cards are gone
        for (const auto& [i, c] : cards)
            if (!c.picture.empty()) seen[i] = c.picture;
    }
    // Both cards may be face down by now; only the remembered pictures are compared.
    std::optional<std::pair<int, int>> KnownPair() const {
        for (auto a = seen.begin(); a != seen.end(); ++a)
            for (auto b = std::next(a); b != seen.end(); ++b)
                if (a->second == b->second) return std::pair{a->first, b->first};
        return std::nullopt;
    }
    // The lowest index with no remembered picture. The default -1 excludes nothing, since indices
    // are read from digits.
    std::optional<int> Unknown(const std::map<int, Card>& cards, int besides = -1) const {
        for (const auto& [i, c] : cards)
            if (i != besides && !seen.count(i)) return i;
        return std::nullopt;
    }
    // Empty both when the card itself has not been seen and when no other seen card matches it.
    std::optional<int> Partner(int card) const {
        auto it = seen.find(card);
        if (it == seen.end()) return std::nullopt;
        for (const auto& [i, p] : seen)
            if (i != card && p == it->second) return i;
        return std::nullopt;
    }
};

constexpr double kCoolDown = 0.55;  // a card's tap cool-down is 0.5 s
constexpr double kTurned = 0.7;     // a turn takes 0.6 s
constexpr double kRevealed = 1.0;   // the reveal holds 0.8 s, the turn back 0.6 s

// Queues one turn: a remembered pair if there is one, otherwise a card not seen yet and a second
// chosen from what it shows. The steps may hold `plan` by reference because they live in its own
// queue.
void PlanMemoryTurn(Plan& plan, std::shared_ptr<Memory> memory) {
    auto cards = ReadCards(plan.Dump());
    memory->Learn(cards);
    // at() finds every index used here, since Learn has just dropped the cards that left the
    // board.
    auto center = [](const std::map<int, Card>& cs, int i) { return cs.at(i).center; };
    if (auto known = memory->KnownPair()) {
        plan.Tap(center(cards, known->first));
        plan.Wait(kTurned);
        plan.Tap(center(cards, known->second));
        plan.Wait(kTurned);
        plan.Then([&plan, memory] { memory->Learn(ReadCards(plan.Dump())); });  // during the reveal
        plan.Wait(kRevealed);
        return;
    }
    auto first = memory->Unknown(cards);
    if (!first) return plan.Fail("every card is known and none pairs up");
    const int a = *first;
    plan.Tap(center(cards, a));
    plan.Wait(kTurned);
    // The second card can be chosen only now, with the first one face up and its picture in the
    // dump.
    plan.Then([&plan, memory, a] {
        auto now = ReadCards(plan.Dump());
        memory->Learn(now);
        // A remembered match is taken before another unknown card, so a pair is completed as soon
        // as it can be.
        std::optional<int> b = memory->Partner(a);
        if (!b) b = memory->Unknown(now, a);
        if (!b) {
            // Only this card is left unknown and it pairs with nothing seen: turn it back.
            plan.Tap(now.at(a).center);
            plan.Wait(kTurned);
            return;
        }
        plan.Tap(now.at(*b).center);
        plan.Wait(kTurned);
        plan.Then([&plan, memory] { memory->Learn(ReadCards(plan.Dump())); });  // during the reveal
        plan.Wait(kRevealed);
    });
}

}  // namespace

// The two numbers after each name are the fewest and the most arguments the command takes.
void AddPictureCommands(app::ScriptRunner& runner) {
    runner.RegisterCommand("pairs-tap-equal", 0, 0, [](app::ScriptRunner::Context& ctx) {
        auto plan = std::make_shared<Plan>(ctx.runner, ctx.engine);
        auto pair = FindPair(ReadCards(plan->Dump()), true);
        if (!pair) return ctx.Fail("no two face-up cards show the same picture");
        plan->Tap(pair->first.center);
        plan->Wait(kCoolDown);
        plan->Tap(pair->second.center);
        // Everything is queued already, so the command ends when the queue runs dry.
        plan->Run(ctx, [](Plan&) { return false; });
    });
    runner.RegisterCommand("pairs-tap-unequal", 0, 0, [](app::ScriptRunner::Context& ctx) {
        auto plan = std::make_shared<Plan>(ctx.runner, ctx.engine);
        auto pair = FindPair(ReadCards(plan->Dump()), false);
        if (!pair) return ctx.Fail("no two face-up cards show different pictures");
        plan->Tap(pair->first.center);
        plan->Wait(kCoolDown);
        plan->Tap(pair->second.center);
        plan->Run(ctx, [](Plan&) { return false; });
    });
    runner.RegisterCommand("pairs-tap-twice", 0, 0, [](app::ScriptRunner::Context& ctx) {
        auto plan = std::make_shared<Plan>(ctx.runner, ctx.engine);
        auto cards = ReadCards(plan->Dump());
        if (cards.empty()) return ctx.Fail("no cards");
        const glm::vec2 p = cards.begin()->second.center;
        plan->Tap(p);
        // Long enough for the turn as well as the cool-down, so the second tap on the same card
        // counts.
        plan->Wait(kTurned);
        plan->Tap(p);
        plan->Run(ctx, [](Plan&) { return false; });
    });
    runner.RegisterCommand("solve-same", 0, 0, [](app::ScriptRunner::Context& ctx) {
        auto plan = std::make_shared<Plan>(ctx.runner, ctx.engine);
        plan->Run(ctx, [](Plan& p) {
            // Checked before each pair, so no tap is planned once the result is up.
            if (ShellAutomation::IsWindowOpen("EndWindow")) return false;
            auto pair = FindPair(ReadCards(p.Dump()), true);
            if (!pair) {
                // If no pair ever appears, the plan's frame limit ends the command.
                p.Wait(0.1);  // a new deal is on its way
                return true;
            }
            p.Tap(pair->first.center);
            p.Wait(kCoolDown);
            p.Tap(pair->second.center);
            p.Wait(kCoolDown);
            return true;
        });
    });
    runner.RegisterCommand("solve-memory", 0, 0, [](app::ScriptRunner::Context& ctx) {
        auto plan = std::make_shared<Plan>(ctx.runner, ctx.engine);
        // Held by the planning function, so what was seen lasts from one turn to the next.
        auto memory = std::make_shared<Memory>();
        plan->Run(ctx, [memory](Plan& p) {
            if (ShellAutomation::IsWindowOpen("EndWindow")) return false;
            PlanMemoryTurn(p, memory);
            return true;
        });
    });
    runner.RegisterCommand("memory-third-tap", 0, 0, [](app::ScriptRunner::Context& ctx) {
        auto plan = std::make_shared<Plan>(ctx.runner, ctx.engine);
        auto cards = ReadCards(plan->Dump());
        if (cards.size() < 3) return ctx.Fail("fewer than three cards");
        auto it = cards.begin();
        // Copies, because the map is gone by the time the queued check runs.
        const Card a = (it++)->second, b = (it++)->second, c = it->second;
        plan->Tap(a.center);
        plan->Wait(kTurned);
        plan->Tap(b.center);
        plan->Wait(0.3);
        plan->Tap(c.center);
        plan->Wait(0.3);  // still inside the 0.8 s reveal
        // A bare pointer: a shared one stored in the plan's own queue would make the plan own
        // itself.
        auto p = plan.get();
        plan->Then([p, a, b, c] {
            auto now = ReadCards(p->Dump());
            // The first two cards must still be face up as well, or the third staying down would
            // say nothing about the reveal.
            if (now.at(c.index).chosen || !now.at(c.index).picture.empty())
                p->Fail("the third card turned during the reveal");
            else if (now.at(a.index).picture.empty() || now.at(b.index).picture.empty())
                p->Fail("the revealed pair is not face up");
        });
        plan->Wait(kRevealed);
        plan->Run(ctx, [](Plan&) { return false; });
    });
    runner.RegisterCommand("expect-cards", 1, 1, [](app::ScriptRunner::Context& ctx) {
        const auto cards = ReadCards(ctx.runner.sceneDump().Dump(ctx.engine.world()));
        // Compared as text, so the script has to write the number plainly: 4, not 04.
        if (std::to_string(cards.size()) != ctx.command.args[0])
            ctx.Fail(std::to_string(cards.size()) + " cards on the board, expected " + ctx.command.args[0]);
    });
    runner.RegisterCommand("expect-selected", 1, 1, [](app::ScriptRunner::Context& ctx) {
        int chosen = 0;
        for (const auto& [i, c] : ReadCards(ctx.runner.sceneDump().Dump(ctx.engine.world()))) chosen += c.chosen;
        if (std::to_string(chosen) != ctx.command.args[0])
            ctx.Fail(std::to_string(chosen) + " cards chosen, expected " + ctx.command.args[0]);
    });
    runner.RegisterCommand("expect-picture", 1, 2, [](app::ScriptRunner::Context& ctx) {
        const std::string& path = ctx.command.args[0];
        // Without a second argument the widget is expected to show no texture.
        const std::string want = ctx.command.args.size() > 1 ? ctx.command.args[1] : "";
        std::string have;
        const json dump = ctx.runner.sceneDump().Dump(ctx.engine.world());
        for (const json& o : dump["objects"])
            if (o["path"] == path) have = TextureOf(o);
        if (have != want) ctx.Fail("'" + path + "' shows '" + have + "', expected '" + want + "'");
    });
}

}  // namespace e2e
