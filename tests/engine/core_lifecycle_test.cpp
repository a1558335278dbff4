// Scene objects and components: lifecycle order, activation, handles,
// deferred destruction and scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "support/TestEngine.h"

using engine::Component;
using engine::GameObject;

namespace {

// Records lifecycle hooks as text in a journal and compares it with the expected order. Recorder
// components write to the vector this pointer names, and the Lifecycle fixture points it at its
// own journal for the length of one test. Tests change the world, run frames through TestEngine
// and then read the journal, clearing it where only later hooks matter. Further tests use the same
// fixture for handles, scene loads, parenting and world transforms.
std::vector<std::string>* g_journal = nullptr;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
    // Called from inside Update, after the entry is written, so a test can add or destroy things
    // while the world is in the middle of its update pass.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        // The pointer is null outside a Lifecycle test and during its teardown; hooks that run
        // then leave no entry.
        if (g_journal) g_journal->push_back(tag_ + ":" + what);
    }
    std::string tag_;
};

class Lifecycle : public testing::Test {
protected:
    Lifecycle() {
        engine::Log::SetStderrEnabled(false);
        g_journal = &journal;
    }
    // Runs before the members are destroyed, so hooks fired while the engine shuts down find no
    // journal and write nothing.
    ~Lifecycle() override { g_journal = nullptr; }
    std::vector<std::string> journal;
    // Declared after the journal and so destroyed before it.
    testsupport::TestEngine te;
};

TEST_F(Lifecycle, HooksRunInOrder) {
    GameObject* go = te.world().CreateGameObject("a");
    go->AddComponent<Recorder>();
    // Both hooks run inside AddComponent, before any frame; Start waits for the first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    journal.clear();
    te.RunFrames(2);  // frame 1 has no elapsed time, frame 2 has 1/30 s: one fixed step
    // Start comes just before the first Update and is not repeated. In the second frame the fixed
    // step runs ahead of Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Start", "r:Update", "r:LateUpdate", "r:FixedUpdate", "r:Update",
                                                 "r:LateUpdate"}));
    journal.clear();
    te.world().Destroy(go);
    EXPECT_TRUE(journal.empty()) << "hooks wait for the end of the frame";
    te.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:OnDisable", "r:OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    GameObject* parent = te.world().CreateGameObject("p");
    parent->SetActive(false);
    GameObject* child = te.world().CreateGameObject("c", parent);
    // The child's own flag is on, but its parent is inactive, so even Awake is held back until the
    // parent is activated.
    child->AddComponent<Recorder>();
    te.RunFrames(2);
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(journal.back(), "r:OnDisable");
    EXPECT_FALSE(child->activeInHierarchy());
    // Switching the parent off changes what the child is in the hierarchy, not the child's own
    // flag.
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject* go = te.world().CreateGameObject("a");
    auto* first = go->AddComponent<Recorder>("first");
    bool added = false;
    first->onUpdate = [&] {
        // Update runs again in the second frame; without the flag it would add another component
        // there.
        if (!added) {
            added = true;
            go->AddComponent<Recorder>("second");
        }
    };
    te.RunFrames(1);
    // A component added in the middle of the pass is not updated in that same pass.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "second:Update"), 0);
    journal.clear();
    te.RunFrames(1);
    auto start = std::find(journal.begin(), journal.end(), "second:Start");
    auto update = std::find(journal.begin(), journal.end(), "second:Update");
    ASSERT_NE(start, journal.end());
    EXPECT_LT(start, update);
}

TEST_F(Lifecycle, HandleTestsFalseAtOnceAndObjectFreedAtFrameEnd) {
    GameObject* parent = te.world().CreateGameObject("p");
    GameObject* child = te.world().CreateGameObject("c", parent);
    // Handles are taken before the destroy, since the raw pointers must not be used once the frame
    // has ended.
    engine::Handle<GameObject> hp(parent), hc(child);
    engine::Handle<Recorder> hr(child->AddComponent<Recorder>());
    // Destroying the parent takes the child and the child's component with it, and all three
    // handles test false before a frame has run.
    te.world().Destroy(parent);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_EQ(te.world().Find("p"), nullptr) << "destroyed objects drop out of lookups";
    te.RunFrames(1);
    EXPECT_TRUE(te.world().roots().empty());
}

TEST_F(Lifecycle, DestroyingOthersDuringUpdateIsSafe) {
    std::vector<GameObject*> objs;
    std::vector<Recorder*> recs;
    for (int i = 0; i < 5; ++i) {
        std::string name = "o";
        name += std::to_string(i);  // not "o" + ...: GCC 12 warns falsely on that form
        objs.push_back(te.world().CreateGameObject(name));
        recs.push_back(objs.back()->AddComponent<Recorder>(name));
    }
    te.RunFrames(1);
    // Drops the first frame's entries, in which each of the five objects had its Update.
    journal.clear();
    recs[1]->onUpdate = [&] {
        te.world().Destroy(objs[1]);  // itself
        te.world().Destroy(objs[3]);  // one later in the pass
    };
    te.RunFrames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "o3:Update"), 0);
    // The pass goes on past the destroyed o3 and reaches o4 exactly once, neither skipped nor
    // repeated.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "o4:Update"), 1);
    // Five objects less o1 and o3.
    EXPECT_EQ(te.world().roots().size(), 3u);
}

TEST_F(Lifecycle, SceneLoadKeepsOnlyPersistentObjects) {
    std::vector<std::pair<std::string, int>> loaded;
    te.world().AddSceneLoadedListener([&](const std::string& n, int i) { loaded.emplace_back(n, i); });
    te.world().RegisterScene("One", [](engine::World& w) { w.CreateGameObject("fromOne"); });
    te.world().RegisterScene("Two", [](engine::World& w) { w.CreateGameObject("fromTwo"); });
    GameObject* keep = te.world().CreateGameObject("keep");
    // Set on the root alone; the child made below it survives the loads along with it, as the
    // lookup of keep/child shows.
    keep->DontDestroyOnLoad();
    te.world().CreateGameObject("child", keep);
    te.world().CreateGameObject("drop");
    // The load is only queued here and carried out during the next frame, so the operation is not
    // done yet.
    auto op = te.world().LoadScene("One");
    EXPECT_FALSE(op->isDone);
    te.RunFrames(1);
    EXPECT_TRUE(op->isDone);
    te.world().LoadScene("Two");
    te.RunFrames(1);
    std::vector<std::string> names;
    for (auto* r : te.world().roots()) names.push_back(r->name());
    // The first load removed drop and the second removed fromOne. The kept root stands before the
    // new scene's object.
    EXPECT_EQ(names, (std::vector<std::string>{"keep", "fromTwo"}));
    EXPECT_NE(te.world().Find("keep/child"), nullptr);
    // Scene numbers follow the order of registration, starting from 0.
    EXPECT_EQ(loaded, (std::vector<std::pair<std::string, int>>{{"One", 0}, {"Two", 1}}));
    // An unknown scene gives an operation that is already done, not a null one, so code waiting on
    // it does not hang.
    EXPECT_EQ(te.world().LoadScene("Nowhere")->isDone, true);
}

TEST_F(Lifecycle, SetParentRejectsCyclesAndKeepsWorldPosition) {
    GameObject* a = te.world().CreateGameObject("a");
    GameObject* b = te.world().CreateGameObject("b", a);
    a->transform().SetLocalPosition({10, 0, 0});
    a->transform().SetLocalScale({2, 2, 2});
    a->transform().SetLocalEulerAngles({0, 0, 90});
    b->transform().SetLocalPosition({1, 0, 0});
    // Scale, then rotate, then move: (1, 0, 0) becomes (2, 0, 0), turned by 90 degrees about z it
    // is (0, 2, 0), and with the parent's offset (10, 2, 0).
    glm::vec3 p = b->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    a->SetParent(b);  // would make a cycle
    EXPECT_EQ(a->parent(), nullptr);
    // With true the world placement is kept: the parent's scale of 2 moves into the local scale,
    // checked below.
    b->SetParent(nullptr, true);
    glm::vec3 q = b->transform().position();
    EXPECT_NEAR(q.x, 10, 1e-4);
    EXPECT_NEAR(q.y, 2, 1e-4);
    EXPECT_NEAR(b->transform().localScale().x, 2, 1e-4);
}

// World matrices are kept between calls; every change above an object, and a
// new parent, must still reach it.
TEST_F(Lifecycle, WorldValuesFollowEveryChangeAboveAndANewParent) {
    GameObject* root = te.world().CreateGameObject("root");
    GameObject* mid = te.world().CreateGameObject("mid", root);
    GameObject* leaf = te.world().CreateGameObject("leaf", mid);
    GameObject* other = te.world().CreateGameObject("other");
    leaf->transform().SetLocalPosition({1, 0, 0});
    // Leaf's origin in world space, asked for anew at each call. Reading it between the changes
    // gives a kept matrix the chance to go stale, which the next check would show.
    auto x = [&] { return leaf->transform().TransformPoint({0, 0, 0}); };
    EXPECT_NEAR(x().x, 1, 1e-5);

    root->transform().SetLocalPosition({10, 0, 0});  // two levels up
    EXPECT_NEAR(x().x, 11, 1e-5);
    mid->transform().SetLocalScale({3, 3, 3});
    // Leaf's local offset of 1 is scaled by mid to 3 and then moved by root's 10.
    EXPECT_NEAR(x().x, 13, 1e-5);
    EXPECT_NEAR(x().x, 13, 1e-5);  // asked again, nothing changed

    other->transform().SetLocalPosition({0, 100, 0});
    leaf->SetParent(other, false);  // local values kept, new parent's world
    EXPECT_NEAR(x().x, 1, 1e-5);
    EXPECT_NEAR(x().y, 100, 1e-5);
    mid->transform().SetLocalPosition({-50, 0, 0});  // the old chain no longer moves it
    EXPECT_NEAR(x().x, 1, 1e-5);

    leaf->SetParent(nullptr, false);
    // Without a parent the local position (1, 0, 0) is the world position, so the 100 from the
    // former parent is gone.
    EXPECT_NEAR(x().y, 0, 1e-5);
    // Compared exactly, without a tolerance: both matrices must come from the same state of the
    // transform.
    EXPECT_EQ(leaf->transform().worldToLocalMatrix(), glm::inverse(leaf->transform().localToWorldMatrix()));
}

}  // namespace
