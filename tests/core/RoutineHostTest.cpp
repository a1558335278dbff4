/*
 * Tests the two objects that host coroutines, MyCoroutine and ThreadAsyncManager. Both are reached
 * through inst(), which makes the host on demand, keeps it across scene loads and makes a new one
 * after it was destroyed. Counting routines show whether a started coroutine is still being
 * resumed after a load or a stop.
 */
#include <gtest/gtest.h>

#include "core/MyCoroutine.h"
#include "core/ThreadAsyncManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/TestEngine.h"

namespace {

// Adds one after each full second, so a run of 2.1 seconds gives 2. The routine never ends by
// itself, and the counter must stay valid as long as it is resumed.
engine::Routine CountEverySecond(int* count) {
    for (;;) {
        co_await engine::WaitForSeconds{1.0f};
        ++*count;
    }
}

class RoutineHostTest : public ::testing::Test {
protected:
    RoutineHostTest() {
        // The scene needs no content; it is registered so that LoadScene has a name to load.
        e.world().RegisterScene("Main", [](engine::World&) {});
        e.RunFrames(1);  // routines read the clock of the last frame run, in any engine
    }
    testsupport::TestEngine e;
};

TEST_F(RoutineHostTest, HostsAreMadeOnceAndOutliveSceneLoads) {
    MyCoroutine* co = MyCoroutine::inst();
    ThreadAsyncMono* async = ThreadAsyncManager::inst();
    ASSERT_NE(co, nullptr);
    ASSERT_NE(async, nullptr);
    EXPECT_EQ(MyCoroutine::inst(), co);
    EXPECT_EQ(ThreadAsyncManager::inst(), async);
    EXPECT_EQ(co->gameObject().name(), "MyCoroutine");
    EXPECT_EQ(async->gameObject().name(), "ThreadAsyncManager");

    int a = 0, b = 0;
    co->StartCo(CountEverySecond(&a), "count");
    ThreadAsyncManager::StartCoro(CountEverySecond(&b), "count");
    e.world().LoadScene("Main");
    e.RunSeconds(2.1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(MyCoroutine::inst(), co);
}

TEST_F(RoutineHostTest, StoppingByNameIdOrAll) {
    int byName = 0, byId = 0, rest = 0;
    MyCoroutine* co = MyCoroutine::inst();
    co->StartCo(CountEverySecond(&byName), "named");
    auto id = co->StartCo(CountEverySecond(&byId));
    ThreadAsyncManager::StartCoro(CountEverySecond(&rest));
    co->Stop("named");
    co->Stop(id);
    ThreadAsyncManager::StopAllCoros();
    e.RunSeconds(2.1);
    // Counters never go below zero, so a sum of 0 proves that all three ways of stopping worked
    // before the first second was up.
    EXPECT_EQ(byName + byId + rest, 0);
}

TEST_F(RoutineHostTest, ADestroyedHostIsMadeAgain) {
    MyCoroutine* first = MyCoroutine::inst();
    e.world().Destroy(&first->gameObject());
    // The frame lets the destruction finish before the host is asked for again.
    e.RunFrames(1);
    MyCoroutine* second = MyCoroutine::inst();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
}

}  // namespace
