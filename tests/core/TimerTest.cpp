/*
 * Tests a countdown timer that fires a callback after an interval, a set number of times or until
 * stopped. First the timer is stepped by hand, which gives exact step numbers without an engine.
 * Then it runs through the shared static dispatcher, where it is registered under its own address
 * on the fixed-update side. Those tests check that registration through starting, running out,
 * restarting, stopping and destruction.
 */
#include "core/CgTimerCs.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "support/TestEngine.h"

namespace {

// The steps on which a timer fires, stepping it by hand.
std::vector<int> FiringSteps(float interval, int times, int steps) {
    std::vector<int> fired;
    int step = 0;
    // The callback reads step by reference, so it records the step on which it fired. The loop
    // below must therefore reuse this variable and not declare its own.
    CgTimerCs timer(interval, [&] { fired.push_back(step); }, times);
    // Setting the flag directly avoids Start, which would register the timer with a dispatcher.
    timer.running = true;
    for (step = 1; step <= steps; ++step) timer.DoUpdate();
    return fired;
}

TEST(CgTimerCs, FiresOnTheStepAfterTheIntervalIsUsedUp) {
    struct Case {
        float interval;
        int times, steps;
        std::vector<int> firings;
    } cases[] = {
        {0.0f, 3, 10, {1, 2, 3}},       // interval 0 fires on the first step; count 3 stops after three
        {0.02f, 2, 10, {2, 4}},
        {0.1f, 0, 20, {6, 12, 18}},     // count 0: until stopped
        {0.05f, 1, 10, {4}},            // not a whole number of steps: 0.05 -> 0.03 -> 0.01 -> -0.01
        {1.0f, 1, 100, {51}},           // fifty float steps still read 4e-7 above zero
        {2.5f, -1, 300, {126, 252}},
    };
    for (auto& c : cases)
        EXPECT_EQ(FiringSteps(c.interval, c.times, c.steps), c.firings) << c.interval << " x" << c.times;
}

class CgTimerCsTest : public ::testing::Test {
protected:
    std::size_t Registered(const CgTimerCs& t) {
        // The timer's address is the key. Before the first Start there may be no dispatcher, which
        // counts as nothing registered.
        return CgTimerCs::updateCom ? CgTimerCs::updateCom->allFixedUpdateEvents.CallbackCount(&t) : 0;
    }
    testsupport::TestEngine e;
};

TEST_F(CgTimerCsTest, CountedTimerIdlesAndRestarts) {
    int fired = 0;
    CgTimerCs timer(0.1f, [&] { ++fired; }, 3);
    timer.Start();
    timer.Start();  // already running: no second step
    EXPECT_EQ(Registered(timer), 1u);
    EXPECT_EQ(CgTimerCs::updateCom->gameObject().name(), "CsTimer");
    EXPECT_TRUE(CgTimerCs::updateCom->gameObject().persistent());

    e.RunSeconds(3);
    // Three seconds would hold many more intervals of 0.1, so it is the count that ends the run at
    // 3.
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(timer.running);
    EXPECT_EQ(Registered(timer), 1u);  // idle but still registered

    timer.ReStart();
    e.RunSeconds(3);
    // ReStart gives back the whole count: 3 more firings make 6.
    EXPECT_EQ(fired, 6);

    timer.Stop();
    // Stop takes the key itself away, unlike a count that has run out, which leaves the timer
    // registered.
    EXPECT_FALSE(CgTimerCs::updateCom->allFixedUpdateEvents.HasKey(&timer));
}

TEST_F(CgTimerCsTest, DestroyedTimersLeaveTheDispatcher) {
    auto outside = std::make_unique<CgTimerCs>(0.0f, [] {}, 0);
    outside->Start();
    outside.reset();
    EXPECT_EQ(CgTimerCs::updateCom->allFixedUpdateEvents.KeyCount(), 0u);

    int fired = 0;
    std::unique_ptr<CgTimerCs> inside;
    // The callback destroys its own timer while the dispatcher is walking the list. The reset
    // stands last, so the captures are not used after it. A count of 0 sets no limit, so a single
    // firing in five frames shows that the destroyed timer was not called again.
    inside = std::make_unique<CgTimerCs>(0.0f, [&] { ++fired; inside.reset(); }, 0);
    inside->Start();
    e.RunFrames(5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(CgTimerCs::updateCom->allFixedUpdateEvents.KeyCount(), 0u);
}

}  // namespace
