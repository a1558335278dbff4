/*
 * Runs the CutDown clock inside a test engine and checks on which step its events fire. The
 * fixture's heartBeat handler counts steps, and the other two handlers note the count at which
 * they were called, so the expected vectors are step numbers. Fifty steps make one second. The
 * tests then cover a single run, looping, a length of zero, the two ways of holding the clock, and
 * destruction from inside an event.
 */
#include "core/CutDown.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/EnginePower.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/TestEngine.h"

namespace {

// Lets a test pause the clock from outside by setting stopped, separately from the clock's own
// stop().
struct FakePower : EnginePower {
    bool stopped = false;
    bool IsStop() const override { return stopped; }
    bool IsCannotControl() const override { return false; }
};

// Records, by counted step (heartBeat calls), when the events fire.
class CutDownTest : public ::testing::Test {
protected:
    CutDownTest() {
        cd = e.world().CreateGameObject("clock")->AddComponent<CutDown>();
        cd->SetPowerOwner(&power);
        // Runs before the other events of the same step, so the number they record already
        // includes that step.
        cd->heartBeat = [this](CutDown&) { ++step; };
        cd->oneSeceondEvent = [this](CutDown&) { seconds.push_back(step); };
        cd->completedEvent = [this](CutDown&) { completed.push_back(step); };
    }
    testsupport::TestEngine e;
    FakePower power;
    CutDown* cd;
    int step = 0;
    std::vector<int> seconds, completed;
};

TEST_F(CutDownTest, StartsStoppedAndIsTheLatestInstance) {
    EXPECT_TRUE(cd->iStop);
    EXPECT_EQ(CutDown::inst(), cd);
    e.RunSeconds(1);
    EXPECT_EQ(step, 0);
}

TEST_F(CutDownTest, EndsOnceOnTheStepThatBeginsAtTheLength) {
    cd->start(2.5f);
    e.RunSeconds(6);
    // 125 steps count to 2.5; the 126th begins there and ends the clock.
    EXPECT_EQ(completed, std::vector<int>{126});
    EXPECT_EQ(seconds, (std::vector<int>{50, 100}));
    EXPECT_TRUE(cd->iStop);
    EXPECT_FLOAT_EQ(cd->currentTime, 2.5f);
    EXPECT_EQ(cd->CurrentTime(), 2);
    // Ending a run that does not loop clears both handlers, so they must be set again before
    // another start.
    EXPECT_FALSE(cd->completedEvent);
    EXPECT_FALSE(cd->oneSeceondEvent);
}

// Each round takes 126 steps, so the second ends at 252; 5.1 seconds is 255 steps, just past it.
TEST_F(CutDownTest, LoopRestartsFromZero) {
    cd->IsLoop = true;
    cd->start(2.5f);
    e.RunSeconds(5.1);
    EXPECT_EQ(completed, (std::vector<int>{126, 252}));
    // Seconds 1 and 2 of each round, and each restart at 0.
    EXPECT_EQ(seconds, (std::vector<int>{50, 100, 126, 176, 226, 252}));
}

TEST_F(CutDownTest, LengthZeroCountsUpForEver) {
    // Set to show that looping has no effect without a length: completed stays empty.
    cd->IsLoop = true;
    cd->start(0);
    e.RunSeconds(3.05);
    EXPECT_EQ(seconds, (std::vector<int>{50, 100, 150}));
    EXPECT_TRUE(completed.empty());
}

// Either hold alone is enough to keep heartBeat from running, so each is tried with the other
// released.
TEST_F(CutDownTest, PauseAndOwnStopHoldTheCount) {
    cd->start(0);
    power.stopped = true;
    e.RunSeconds(1);
    EXPECT_EQ(step, 0);

    power.stopped = false;
    cd->stop();
    e.RunSeconds(1);
    EXPECT_EQ(step, 0);

    cd->continues();
    e.RunSeconds(1);
    EXPECT_GT(step, 0);
    // Puts the time back to zero and also leaves the clock stopped.
    cd->reset();
    EXPECT_TRUE(cd->iStop);
    EXPECT_EQ(cd->currentTime, 0);
}

TEST_F(CutDownTest, DestroyedInItsOwnEventStopsAtOnce) {
    // Replaces the fixture's handler. At 0.1 seconds five steps fill the length and the sixth ends
    // it, destroying the clock while its own step is still running. The engine then runs on, and
    // no second completion may be recorded.
    cd->completedEvent = [this](CutDown& c) {
        completed.push_back(step);
        e.world().Destroy(&c.gameObject());
    };
    cd->start(0.1f);
    e.RunSeconds(1);
    EXPECT_EQ(completed, std::vector<int>{6});
    EXPECT_EQ(CutDown::inst(), nullptr);
}

}  // namespace
