// Component lookups of the kinds that keep a slot on their object (the
// collider here): the answer is always that of a walk over the live
// components in order, through adds, destroys, frees, re-adds and moves.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Log.h"
#include "support/TestEngine.h"

using engine::BoxCollider;
using engine::Component;
using engine::GameObject;

namespace {

// A kind below the slot's kind: found by the slot's bit and a cast.
class TriggerBox : public BoxCollider {};
// A kind beside it.
class Marker : public Component {
public:
    Marker() { WantHooks(0); }
};

// What the lookup must answer: the first live component of the kind, in order.
template <class T>
T* Walk(const GameObject& go) {
    for (Component* c : go.components())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

class ComponentLookup : public testing::Test {
protected:
    ComponentLookup() { engine::Log::SetStderrEnabled(false); }
    engine::World& world() { return te.world(); }
    testsupport::TestEngine te;
};

TEST_F(ComponentLookup, TheFirstLiveComponentOfTheKindIsFoundAfterEveryDestroyAndReAdd) {
    GameObject* go = world().CreateGameObject("a");
    EXPECT_EQ(go->GetComponent<BoxCollider>(), nullptr);
    go->AddComponent<Marker>();
    auto* trigger = go->AddComponent<TriggerBox>();
    auto* box = go->AddComponent<BoxCollider>();
    EXPECT_EQ(go->GetComponent<BoxCollider>(), trigger) << "a derived kind counts, in order";
    EXPECT_EQ(go->GetComponent<TriggerBox>(), trigger);
    EXPECT_EQ(go->GetComponents<BoxCollider>(), (std::vector<BoxCollider*>{trigger, box}));

    world().Destroy(trigger);  // marked now, freed at the end of the frame
    EXPECT_EQ(go->GetComponent<BoxCollider>(), box) << "the next one takes over at once";
    EXPECT_EQ(go->GetComponent<TriggerBox>(), nullptr);
    te.RunFrames(1);
    EXPECT_EQ(go->GetComponent<BoxCollider>(), box);

    world().Destroy(box);
    EXPECT_EQ(go->GetComponent<BoxCollider>(), nullptr);
    auto* again = go->AddComponent<BoxCollider>();  // in the same frame as the destroy
    EXPECT_EQ(go->GetComponent<BoxCollider>(), again);
    te.RunFrames(1);
    EXPECT_EQ(go->GetComponent<BoxCollider>(), again);
    EXPECT_EQ(go->GetComponent<Marker>(), Walk<Marker>(*go));
}

TEST_F(ComponentLookup, InactiveObjectsAndDisabledComponentsAreFoundAsBefore) {
    GameObject* go = world().CreateGameObject("a");
    go->SetActive(false);
    auto* box = go->AddComponent<BoxCollider>();  // not awoken yet
    EXPECT_EQ(go->GetComponent<BoxCollider>(), box);
    box->SetEnabled(false);
    EXPECT_EQ(go->GetComponent<BoxCollider>(), box);
    go->SetActive(true);
    EXPECT_EQ(go->GetComponent<BoxCollider>(), box);
}

// Looks itself up when it wakes and when it goes.
class SelfFinder : public BoxCollider {
public:
    static inline std::vector<const BoxCollider*> seen;

protected:
    void Awake() override { seen.push_back(gameObject().GetComponent<BoxCollider>()); }
    void OnDestroy() override { seen.push_back(gameObject().GetComponent<BoxCollider>()); }
};

TEST_F(ComponentLookup, AComponentFindsItselfInAwakeAndNothingOnceItsObjectIsDestroyed) {
    SelfFinder::seen.clear();
    GameObject* go = world().CreateGameObject("a");
    auto* finder = go->AddComponent<SelfFinder>();
    world().Destroy(go);
    EXPECT_EQ(go->GetComponent<BoxCollider>(), nullptr) << "gone from lookups when marked";
    go->AddComponent<BoxCollider>();  // born destroyed on a doomed object
    EXPECT_EQ(go->GetComponent<BoxCollider>(), nullptr);
    te.RunFrames(1);
    EXPECT_EQ(SelfFinder::seen, (std::vector<const BoxCollider*>{finder, nullptr}));
}

TEST_F(ComponentLookup, ChildLookupsFollowAnObjectToItsNewParent) {
    GameObject* left = world().CreateGameObject("left");
    GameObject* right = world().CreateGameObject("right");
    GameObject* item = world().CreateGameObject("item", left);
    auto* box = item->AddComponent<BoxCollider>();
    EXPECT_EQ(left->GetComponentInChildren<BoxCollider>(), box);
    item->SetParent(right);
    EXPECT_EQ(left->GetComponentInChildren<BoxCollider>(), nullptr);
    EXPECT_EQ(right->GetComponentsInChildren<BoxCollider>(), std::vector<BoxCollider*>{box});
    EXPECT_EQ(item->GetComponentInParent<BoxCollider>(), box);
    item->SetParent(nullptr);
    EXPECT_EQ(right->GetComponentInChildren<BoxCollider>(), nullptr);
    EXPECT_EQ(item->GetComponent<BoxCollider>(), box);
}

TEST_F(ComponentLookup, ARandomRunOfAddsDestroysAndFramesAlwaysAgreesWithAWalk) {
    std::mt19937 rng(20);
    GameObject* go = world().CreateGameObject("a");
    for (int step = 0; step < 400; ++step) {
        const int what = static_cast<int>(rng() % 6);
        std::vector<Component*> live = go->components();
        if (what == 0) go->AddComponent<BoxCollider>();
        if (what == 1) go->AddComponent<TriggerBox>();
        if (what == 2) go->AddComponent<Marker>();
        if ((what == 3 || what == 4) && !live.empty()) world().Destroy(live[rng() % live.size()]);
        if (what == 5) te.RunFrames(1);
        ASSERT_EQ(go->GetComponent<BoxCollider>(), Walk<BoxCollider>(*go)) << "step " << step;
        ASSERT_EQ(go->GetComponent<TriggerBox>(), Walk<TriggerBox>(*go)) << "step " << step;
        ASSERT_EQ(go->GetComponent<Marker>(), Walk<Marker>(*go)) << "step " << step;
    }
}

}  // namespace
