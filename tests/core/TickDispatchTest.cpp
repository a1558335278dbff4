/*
 * Drives an update dispatcher that calls callbacks grouped under keys, in the order the keys and
 * callbacks were added. A shared rig builds a dispatcher with known lists, and running one frame
 * yields the names that were called. The main test changes those lists from inside a callback and
 * compares that pass and the next one with a table. The others cover key rules, fixed steps
 * against frames, and survival of scene loads.
 */
#include "core/CgUpdateCompenent.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/TestEngine.h"

namespace {

// A dispatcher with key "k1" = [A, B] and "k2" = [C]; A runs an action on its
// first call. Each callback writes its name to the log.
struct Rig {
    Rig() {
        d = CgUpdateCompenent::Create("ticker");
        // The lambda copies the pointer n, not the text; that holds because the names are string
        // literals.
        for (const char* n : {"A", "B", "C", "D", "X"}) cb[n] = [this, n] { Called(n); };
        d->AddUpdate(cb["A"], "k1");
        d->AddUpdate(cb["B"], "k1");
        d->AddUpdate(cb["C"], "k2");
    }
    void Called(const std::string& n) {
        log.push_back(n);
        // The action is emptied before it runs, so it happens once, in the first pass. The second
        // pass then shows the state the change left behind.
        if (n == "A" && action) std::exchange(action, nullptr)(*this);
    }
    // The log is cleared first, so the result holds the names of this one frame.
    std::vector<std::string> Pass() {
        log.clear();
        e.RunFrames(1);
        return log;
    }

    testsupport::TestEngine e;
    CgUpdateCompenent* d;
    std::map<std::string, Callback<>> cb;
    std::function<void(Rig&)> action;
    std::vector<std::string> log;
};

// Deriving from the rig lets the tests use its members directly, with a new engine and dispatcher
// for each test.
class TickDispatchTest : public ::testing::Test, public Rig {};

using Names = std::vector<std::string>;

// The iteration rule of TickLists.h, row by row.
TEST(TickDispatch, ChangesDuringAPass) {
    struct Case {
        const char* what;
        std::function<void(Rig&)> action;
        Names firstPass, secondPass;
    } cases[] = {
        {"append to the list being walked", [](auto& t) { t.d->AddUpdate(t.cb["X"], "k1"); },
         {"A", "B", "X", "C"}, {"A", "B", "X", "C"}},
        {"append to a later key", [](auto& t) { t.d->AddUpdate(t.cb["X"], "k2"); },
         {"A", "B", "C", "X"}, {"A", "B", "C", "X"}},
        {"duplicate add is refused", [](auto& t) { t.d->AddUpdate(t.cb["A"], "k1"); },
         {"A", "B", "C"}, {"A", "B", "C"}},
        {"remove a later callback", [](auto& t) { t.d->RemoveUpdate(t.cb["B"], "k1"); },
         {"A", "C"}, {"A", "C"}},
        {"remove itself", [](auto& t) { t.d->RemoveUpdate(t.cb["A"], "k1"); },
         {"A", "B", "C"}, {"B", "C"}},
        {"remove then re-add a later callback", [](auto& t) {
             t.d->RemoveUpdate(t.cb["B"], "k1");
             t.d->AddUpdate(t.cb["B"], "k1");
         },
         {"A", "B", "C"}, {"A", "B", "C"}},
        {"remove a later key", [](auto& t) { t.d->RemoveAllUpdate("k2"); },
         {"A", "B"}, {"A", "B"}},
        {"remove its own key", [](auto& t) { t.d->RemoveAllUpdate("k1"); },
         {"A", "C"}, {"C"}},
        {"add a new key", [](auto& t) { t.d->AddUpdate(t.cb["D"], "k3"); },
         {"A", "B", "C"}, {"A", "B", "C", "D"}},
        {"remove and re-add its own key", [](auto& t) {
             // The new list under k1 is not walked in the current pass, so neither B nor D runs.
             // The key also loses its place: k2 is now older, which makes the second pass C, D.
             t.d->RemoveAllUpdate("k1");
             t.d->AddUpdate(t.cb["D"], "k1");
         },
         {"A", "C"}, {"C", "D"}},
        {"clear everything", [](auto& t) { t.d->ClearUpdate(); },
         {"A"}, {}},
        {"destroy the dispatcher", [](auto& t) { t.e.world().Destroy(&t.d->gameObject()); },
         {"A"}, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A rig per case keeps one case's changes out of the next.
        Rig rig;
        rig.action = c.action;
        EXPECT_EQ(rig.Pass(), c.firstPass);
        EXPECT_EQ(rig.Pass(), c.secondPass);
    }
}

TEST_F(TickDispatchTest, KeysKeepOneCopyOfEachCallback) {
    d->AddUpdate(cb["A"], "k1");
    // A was registered under k1 by the rig already, so the count stays at A and B.
    EXPECT_EQ(d->allUpdateEvents.CallbackCount("k1"), 2u);

    // Removing under an unknown key makes an empty list for it and nothing else.
    d->RemoveUpdate(cb["A"], "new");
    EXPECT_TRUE(d->allUpdateEvents.HasKey("new"));
    EXPECT_EQ(d->allUpdateEvents.CallbackCount("new"), 0u);
    EXPECT_EQ(d->allUpdateEvents.CallbackCount("k1"), 2u);

    // A key must be present.
    engine::Log::SetStderrEnabled(false);
    d->AddUpdate(cb["D"], nullptr);
    d->AddUpdate(cb["D"], "");
    engine::Log::SetStderrEnabled(true);
    // The three keys are k1, k2 and the empty list under new; the null and the empty key added
    // nothing.
    EXPECT_EQ(d->allUpdateEvents.KeyCount(), 3u);

    // An object's address is a key too.
    int owner = 0;
    d->AddUpdate(cb["D"], &owner);
    // D comes last because its key was added last, and the empty list under new adds no name to
    // the pass.
    EXPECT_EQ(Pass(), (Names{"A", "B", "C", "D"}));
}

TEST_F(TickDispatchTest, FixedSideRunsOnFixedStepsOnly) {
    int frames = 0, single = 0, listed = 0;
    d->OnUpdate = [&] { ++frames; };
    d->OnFixedUpdate = [&] { ++single; };
    d->AddFixedUpdate([&] { ++listed; }, "k");
    e.RunFrames(31);  // the first frame has no elapsed time, then one second
    EXPECT_EQ(frames, 31);
    // Thirty timed frames make one second, and 50 fixed steps in it make 0.02 seconds a step. Both
    // ways of registering, the single slot and the keyed list, must see the same steps.
    EXPECT_EQ(single, 50);
    EXPECT_EQ(listed, 50);

    // With time standing still, frames go on, 31 + 30 = 61, while the fixed count stays at 50.
    engine::Time::SetTimeScale(0);
    e.RunFrames(30);
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(listed, 50);
}

TEST_F(TickDispatchTest, GlobalDispatcherSurvivesSceneLoads) {
    e.world().RegisterScene("Main", [](engine::World&) {});
    auto* global = CgUpdateCompenent::CreateGlobal("CsTimer");
    // Handles are used because the raw pointer d would dangle after the load; a handle turns false
    // once its object is gone.
    engine::Handle<CgUpdateCompenent> local(d), kept(global);
    e.world().LoadScene("Main");
    e.RunFrames(2);
    EXPECT_FALSE(local);
    EXPECT_TRUE(kept);
}

}  // namespace
