/*
 * Pins down when two callbacks count as the same, what calling an absent one does, and how long a
 * bound target is kept. CallbackList builds on that identity: it refuses a second equal callback
 * and finds the one to remove by an equal, freshly bound value.
 */
#include "util/Callback.h"

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/TestEngine.h"
#include "util/CallbackList.h"

namespace {

struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
    // Not called here; it gives Counter a second method, so that binds differing just in the
    // method can be compared.
    void Other() { hits += 100; }
};

struct CountingComponent : engine::Component {
    int hits = 0;
    void Hit() { ++hits; }
};

TEST(Callback, IdentityFollowsTheBindOrTheCopy) {
    Counter a, b;
    Callback<> lambda = [] {};
    Callback<> copy = lambda;
    // The same source text bound a second time gets its own identity; copying a callback is what
    // keeps the old one.
    Callback<> sameCode = [] {};

    EXPECT_EQ(copy, lambda);
    EXPECT_NE(sameCode, lambda);
    EXPECT_EQ(BindMethod<&Counter::Hit>(&a), BindMethod<&Counter::Hit>(&a));
    EXPECT_NE(BindMethod<&Counter::Hit>(&a), BindMethod<&Counter::Hit>(&b));
    EXPECT_NE(BindMethod<&Counter::Hit>(&a), BindMethod<&Counter::Other>(&a));
    EXPECT_EQ(Callback<>(), Callback<>(nullptr));
}

TEST(Callback, AbsentCallbacksDoNothingWhenCalled) {
    std::function<void(int)> empty;
    void (*noFunction)() = nullptr;
    Callback<int> fromEmpty = empty;
    Callback<> fromNull = noFunction;
    Counter* nobody = nullptr;

    EXPECT_FALSE(fromEmpty);
    EXPECT_FALSE(fromNull);
    // Binding a method to a null object gives an empty callback, not one that fails when called.
    EXPECT_FALSE(BindMethod<&Counter::Hit>(nobody));
    fromEmpty(3);
    fromNull();
}

TEST(Callback, BoundComponentIsHeldWeakly) {
    testsupport::TestEngine e;
    auto* c = e.world().CreateGameObject("host")->AddComponent<CountingComponent>();
    auto cb = BindMethod<&CountingComponent::Hit>(c);
    cb();
    EXPECT_EQ(c->hits, 1);

    e.world().Destroy(&c->gameObject());
    e.RunFrames(1);  // freed
    cb();            // must not touch the freed component
    // The callback still reads as bound after its target is gone, so a true test does not mean
    // that a call will reach anything.
    EXPECT_TRUE(cb);
}

TEST(Callback, ReassigningItsHolderDuringTheCallIsSafe) {
    Callback<> holder;
    int calls = 0;
    holder = [&] {
        holder = nullptr;  // destroys the lambda's owner copy mid-call
        // This reads a captured reference after the holder was cleared, so the call must keep the
        // lambda alive until it returns.
        ++calls;
    };
    holder();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(holder);
}

TEST(CallbackList, RefusesDuplicatesAndRemovesByIdentity) {
    Counter a;
    CallbackList<> list;
    EXPECT_TRUE(list.Add(BindMethod<&Counter::Hit>(&a)));
    EXPECT_FALSE(list.Add(BindMethod<&Counter::Hit>(&a)));
    EXPECT_FALSE(list.Add(nullptr));
    list.Invoke();
    // A single hit shows that the refused duplicate was not stored.
    EXPECT_EQ(a.hits, 1);
    EXPECT_TRUE(list.Remove(BindMethod<&Counter::Hit>(&a)));
    EXPECT_TRUE(list.Empty());
}

}  // namespace
