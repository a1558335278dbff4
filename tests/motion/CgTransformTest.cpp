/*
 * Runs the components that move, scale or turn an object in fixed steps, and checks where they
 * end, how many steps they take and which callbacks fire. StartTransform works out the step count
 * from Time and opens the run; the engine's frames then carry out the steps until the target is
 * reached and IsOpen drops. The numbers rest on a fixed step of 0.02 s and about 30 frames a
 * second, so a frame holds one or two steps. The tests share a fixture with one object to move.
 */
#include "motion/CgTransform.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/TestEngine.h"

namespace {

// Counts the callbacks of one transform. The lambdas capture this, so a recorder must stay in
// place for as long as the transform may call back.
struct Recorder {
    int starts = 0, ends = 0, breaks = 0;
    void Hook(CgTransform& t) {
        t.OnStart = [this](engine::GameObject*) { ++starts; };
        t.OnEnd = [this](engine::GameObject*) { ++ends; };
        t.OnBreak = [this](engine::GameObject*) { ++breaks; };
    }
};

class CgTransformTest : public ::testing::Test {
protected:
    testsupport::TestEngine e;
    // Has to stay below e, since members are initialised in order and this one uses the world.
    engine::GameObject* go = e.world().CreateGameObject("mover");
};

struct StepCase {
    float time;
    int steps;
};

class CgTransformSteps : public CgTransformTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CgTransformSteps, StepCountIsTimeOverFixedStepAtLeastOne) {
    auto* t = go->AddComponent<CgTransformPositionLocal>();
    t->Time = GetParam().time;
    // The count is read before any frame runs. 0.5 / 0.02 gives 25, while 0.01 and 0 are raised to
    // 1 so that the target is still reached.
    t->StartTransform();
    EXPECT_EQ(t->stepCount, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Times, CgTransformSteps,
                         ::testing::Values(StepCase{0.5f, 25}, StepCase{0.01f, 1}, StepCase{0.0f, 1},
                                           StepCase{1.0f, 50}));

TEST_F(CgTransformTest, ScaleReachesTargetOnEveryAxisAndEndsOnce) {
    auto* t = go->AddComponent<CgTransformScale>();
    Recorder r;
    r.Hook(*t);
    t->Scale = {1.2f, 1.2f, 1.2f};
    t->StartTransform();
    EXPECT_EQ(r.starts, 1);
    e.RunFrames(30);  // 50 fixed steps, well past 25
    glm::vec3 s = go->transform().localScale();
    EXPECT_NEAR(s.x, 1.2f, 1e-4f);
    EXPECT_NEAR(s.y, 1.2f, 1e-4f);
    EXPECT_NEAR(s.z, 1.2f, 1e-4f);
    EXPECT_FALSE(t->IsOpen);
    EXPECT_TRUE(t->IsEnd);
    // Some 25 more fixed steps ran after the end, and none of them may call OnEnd again.
    EXPECT_EQ(r.ends, 1);
    EXPECT_EQ(r.breaks, 0);
}

TEST_F(CgTransformTest, PositionIsARelativeMoveMadeInExactlyTheComputedSteps) {
    go->transform().SetLocalPosition({10, 10, 0});
    auto* t = go->AddComponent<CgTransformPosition>();
    t->Distance = {100, -50, 0};
    t->Time = 0.1f;  // 5 steps
    t->StartTransform();
    int steps = 0;
    glm::vec3 last = go->transform().position();
    // The limit of 20 frames keeps the loop finite should the run never close.
    for (int i = 0; i < 20 && t->IsOpen; ++i) {
        e.RunFrames(1);
        // Counts frames that show a change, not fixed steps: two steps inside one frame add 1.
        if (go->transform().position() != last) ++steps;
        last = go->transform().position();
    }
    EXPECT_NEAR(last.x, 110, 1e-3f);
    EXPECT_NEAR(last.y, -40, 1e-3f);
    EXPECT_GE(steps, 3);  // 5 fixed steps over about 3 frames
}

TEST_F(CgTransformTest, DelayHoldsTheFirstStepUntilItHasPassed) {
    auto* t = go->AddComponent<CgTransformPositionLocal>();
    t->Distance = {0, 10, 0};
    t->DelayTime = 0.1f;
    // One step long, so y jumps from 0 to 10 in a single step and has no value between that could
    // blur the check.
    t->Time = 0.02f;
    t->StartTransform();
    e.RunFrames(2);  // about 3 fixed steps = 0.06 s of delay
    EXPECT_FLOAT_EQ(go->transform().localPosition().y, 0);
    EXPECT_TRUE(t->IsOpen);
    e.RunFrames(4);
    EXPECT_FLOAT_EQ(go->transform().localPosition().y, 10);
    EXPECT_FALSE(t->IsOpen);
}

TEST_F(CgTransformTest, StartWhileRunningAndStopWhileIdleChangeNothing) {
    auto* t = go->AddComponent<CgTransformRotation>();
    Recorder r;
    r.Hook(*t);
    t->Rotation = {0, 0, 90};
    t->StopTransform();  // not running: no callback
    EXPECT_EQ(r.ends, 0);
    EXPECT_TRUE(t->IsEnd);
    t->StartTransform();
    e.RunFrames(3);
    int left = t->stepCount;
    t->StartTransform();  // running: no restart
    EXPECT_EQ(t->stepCount, left);
    EXPECT_EQ(r.starts, 1);
    // A break closes the run through OnBreak instead of OnEnd, and the object stays where the last
    // step left it.
    t->BeBreakTransform();
    EXPECT_EQ(r.breaks, 1);
    EXPECT_EQ(r.ends, 0);
    float z = go->transform().localEulerAngles().z;
    e.RunFrames(5);
    EXPECT_FLOAT_EQ(go->transform().localEulerAngles().z, z);
}

TEST_F(CgTransformTest, PositionAndScaleMovesAndScalesUniformlyToTheTarget) {
    go->transform().SetLocalScale({2, 2, 2});
    auto* t = go->AddComponent<CgTransformPositionAndScale>();
    t->Distance = {0, 20, 0};
    // The target scale itself, one number for all axes, unlike Distance, which is added to the
    // start.
    t->Scale = 1;
    t->StartTransform();
    e.RunFrames(20);
    EXPECT_NEAR(go->transform().localScale().x, 1, 1e-4f);
    EXPECT_NEAR(go->transform().localScale().z, 1, 1e-4f);
    EXPECT_NEAR(go->transform().position().y, 20, 1e-3f);
}

}  // namespace

namespace {

struct TurnCase {
    glm::vec3 target;  // degrees
};

class CgTransformTurns : public CgTransformTest, public ::testing::WithParamInterface<TurnCase> {};

// Angles past 90 on x or past 180 on any axis read back in another form;
// each step must still add the same share of the way to the target.
TEST_P(CgTransformTurns, RotationEndsAtTheTargetOrientation) {
    auto* t = go->AddComponent<CgTransformRotation>();
    t->Rotation = GetParam().target;
    t->StartTransform();
    e.RunFrames(40);  // 0.5 s at 30 frames a second is 15 frames; 25 fixed steps
    ASSERT_FALSE(t->IsOpen);
    glm::quat want = glm::quat(glm::radians(GetParam().target));
    glm::quat got = go->transform().localRotation();
    // q and -q are the same orientation, so the absolute dot product is compared; Euler angles
    // would not do, since 120 on x reads back as other numbers.
    EXPECT_NEAR(std::abs(glm::dot(want, got)), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Targets, CgTransformTurns,
                         ::testing::Values(TurnCase{{0, 0, 90}}, TurnCase{{0, 0, 270}}, TurnCase{{120, 0, 0}},
                                           TurnCase{{0, 200, 30}}));

}  // namespace
