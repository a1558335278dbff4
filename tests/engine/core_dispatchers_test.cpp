// The engine's own dispatchers (frame hooks, SDL event listeners, draw passes,
// scene-loaded listeners) follow DispatchList's rule, and the component
// passes survive hooks that change the object they run on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

using testsupport::TestEngine;

// One engine dispatcher seen through the same three operations.
struct Dispatcher {
    const char* name;
    std::function<int(TestEngine&, std::function<void()>)> add;
    std::function<void(TestEngine&, int)> remove;
    std::function<void(TestEngine&)> runPass;  // exactly one pass over the list
};

void PrintTo(const Dispatcher& d, std::ostream* os) { *os << d.name; }

const Uint32 kProbeEvent = SDL_RegisterEvents(1);

const std::vector<Dispatcher>& Dispatchers() {
    static const std::vector<Dispatcher> all{
        {"FrameHook",
         [](TestEngine& e, std::function<void()> fn) {
             return e.engine().AddFrameHook(engine::FramePhase::AfterUpdate, std::move(fn));
         },
         [](TestEngine& e, int id) { e.engine().RemoveFrameHook(id); }, [](TestEngine& e) { e.RunFrames(1); }},
        {"EventListener",
         [](TestEngine& e, std::function<void()> fn) {
             return e.engine().AddEventListener([fn](const SDL_Event& ev) {
                 if (ev.type == kProbeEvent) fn();
             });
         },
         [](TestEngine& e, int id) { e.engine().RemoveEventListener(id); },
         [](TestEngine& e) {
             SDL_Event ev{};
             ev.type = kProbeEvent;
             SDL_PushEvent(&ev);
             e.RunFrames(1);
         }},
        {"DrawPass",
         [](TestEngine& e, std::function<void()> fn) {
             return e.engine().AddDrawPass(0, [fn](SDL_Renderer*) { fn(); });
         },
         [](TestEngine& e, int id) { e.engine().RemoveDrawPass(id); },
         [](TestEngine& e) { e.engine().SaveScreenshot(e.dataDir().path() / "pass.png"); }},
        {"SceneLoadedListener",
         [](TestEngine& e, std::function<void()> fn) {
             return e.world().AddSceneLoadedListener([fn](const std::string&, int) { fn(); });
         },
         [](TestEngine& e, int id) { e.world().RemoveSceneLoadedListener(id); },
         [](TestEngine& e) {
             e.world().LoadScene("Probe");
             e.RunFrames(1);
         }},
    };
    return all;
}

class EngineDispatchers : public testing::TestWithParam<Dispatcher> {
protected:
    EngineDispatchers() { te.world().RegisterScene("Probe", [](engine::World&) {}); }
    TestEngine te{{.sdl = true}};
};

// A removes B (later in the pass) and C (earlier), and adds D.
TEST_P(EngineDispatchers, RemovedNeverRunsAndAddedWaitsForTheNextPass) {
    const Dispatcher& d = GetParam();
    std::vector<std::string> calls;
    int idB = 0, idC = 0;
    bool once = false;
    idC = d.add(te, [&] { calls.push_back("C"); });
    d.add(te, [&] {
        calls.push_back("A");
        if (once) return;
        once = true;
        d.remove(te, idB);
        d.remove(te, idC);
        d.add(te, [&] { calls.push_back("D"); });
    });
    idB = d.add(te, [&] { calls.push_back("B"); });
    d.runPass(te);
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "A"}));
    calls.clear();
    d.runPass(te);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "D"}));
}

// A listener whose owner is torn down by an earlier listener of the same
// pass (a debug layer destroyed from an event) is not called on it.
TEST_P(EngineDispatchers, ListenerRemovedWithItsOwnerIsNotCalledAfterIt) {
    const Dispatcher& d = GetParam();
    struct Owner {
        int calls = 0;
    };
    auto owner = std::make_unique<Owner>();
    int ownerId = 0, callsAfterOwnerGone = 0;
    d.add(te, [&] {
        if (!owner) return;
        d.remove(te, ownerId);
        owner.reset();
    });
    ownerId = d.add(te, [&] {
        if (owner) ++owner->calls;
        else ++callsAfterOwnerGone;
    });
    d.runPass(te);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(callsAfterOwnerGone, 0);
}

INSTANTIATE_TEST_SUITE_P(All, EngineDispatchers, testing::ValuesIn(Dispatchers()),
                         [](const auto& info) { return std::string(info.param.name); });

// OnDisable that adds a component to its own object while the object is
// freed (a hovered button returning to its normal scale with a tween).
class GrowsOnDisable : public engine::Component {
public:
    static inline int disables = 0, destroys = 0;
    struct Added : engine::Component {};

protected:
    void OnDisable() override {
        ++disables;
        for (int i = 0; i < 16; ++i) gameObject().AddComponent<Added>();  // forces the vector to move
    }
    void OnDestroy() override { ++destroys; }
};

TEST(ComponentPasses, OnDisableAddingComponentsWhileTheObjectIsFreed) {
    TestEngine te;
    GrowsOnDisable::disables = GrowsOnDisable::destroys = 0;
    engine::GameObject* go = te.world().CreateGameObject("button");
    for (int i = 0; i < 3; ++i) go->AddComponent<GrowsOnDisable>();
    engine::GameObject* child = te.world().CreateGameObject("label", go);
    child->AddComponent<GrowsOnDisable>();
    te.RunFrames(1);
    te.world().Destroy(go);
    te.RunFrames(1);
    EXPECT_EQ(GrowsOnDisable::disables, 4);
    EXPECT_EQ(GrowsOnDisable::destroys, 4);
    EXPECT_TRUE(te.world().roots().empty());
}

// Awake that switches its own object off: no OnEnable, no Start, and the
// components after it are not enabled either.
class OffInAwake : public engine::Component {
public:
    static inline std::vector<std::string>* g_journal = nullptr;

protected:
    void Awake() override {
        g_journal->push_back("off:Awake");
        gameObject().SetActive(false);
    }
    void OnEnable() override { g_journal->push_back("off:OnEnable"); }
    void Start() override { g_journal->push_back("off:Start"); }
};
class Witness : public engine::Component {
protected:
    void Awake() override { OffInAwake::g_journal->push_back("w:Awake"); }
    void OnEnable() override { OffInAwake::g_journal->push_back("w:OnEnable"); }
};

TEST(ComponentPasses, AwakeThatDeactivatesItsObjectGetsNoOnEnable) {
    TestEngine te;
    std::vector<std::string> journal;
    OffInAwake::g_journal = &journal;
    struct Case {
        const char* name;
        bool activateLater;  // added to an inactive object, then switched on
    };
    for (Case c : {Case{"AddedToActiveObject", false}, Case{"ActivatedLater", true}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        engine::GameObject* parent = te.world().CreateGameObject("parent");
        engine::GameObject* go = te.world().CreateGameObject("go", parent);
        if (c.activateLater) parent->SetActive(false);
        go->AddComponent<Witness>();
        go->AddComponent<OffInAwake>();
        if (c.activateLater) {
            go->AddComponent<Witness>();
            parent->SetActive(true);
        }
        te.RunFrames(2);
        EXPECT_FALSE(go->activeInHierarchy());
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "off:OnEnable"), 0);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "off:Start"), 0);
        if (c.activateLater) {
            // The second witness comes after the Awake that switched the object off.
            EXPECT_EQ(std::count(journal.begin(), journal.end(), "w:Awake"), 1);
        }
        te.world().Destroy(parent);
        te.RunFrames(1);
    }
    OffInAwake::g_journal = nullptr;
}

}  // namespace
