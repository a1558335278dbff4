// The pointing finger, the Bezier tween and the in/out tween pairs.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "motion/CgTweenFinger.h"
#include "motion/CgTweenInOutComponent.h"
#include "motion/TweenBezier.h"
#include "motion/UtilsBezier.h"
#include "support/TestEngine.h"
#include "toolkit/Tweens.h"

namespace {

class TweenMotionTest : public ::testing::Test {
protected:
    testsupport::TestEngine e;
    engine::GameObject* go = e.world().CreateGameObject("moving");
};

TEST_F(TweenMotionTest, TheFingerMovesTwiceThenFinishesAndHides) {
    // The picture hangs below the moving object, so it is carried along and can be hidden without
    // switching the mover off.
    engine::GameObject* fingerPicture = e.world().CreateGameObject("finger", go);
    auto* f = go->AddComponent<CgTweenFinger>();
    f->finger = fingerPicture;
    f->from = {0, 0, 0};
    f->to = {100, 0, 0};
    f->duration = 0.5f;
    f->playOnceTimes = 2;
    int finished = 0;
    f->OnFinish = [&](CgTweenFinger*) { ++finished; };
    f->PlayOnce();
    EXPECT_TRUE(fingerPicture->activeSelf());
    // Two runs of 0.5 s each: at 0.6 s the first is over and the second is 0.1 s in, and at 1.2 s
    // both are done. OnFinish comes after the whole set, not after each run.
    e.RunSeconds(0.6);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(f->curPlayTimes, 1);
    EXPECT_LT(go->transform().localPosition().x, 50);  // the second run started again from `from`
    e.RunSeconds(0.6);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(fingerPicture->activeSelf());
    // Hiding the picture does not send the mover back; it rests at the end of the last run.
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 100);
    e.RunSeconds(1);
    EXPECT_EQ(finished, 1);  // once: no replay
}

TEST_F(TweenMotionTest, PlayNowReplaysAfterTheWaitUntilStopped) {
    auto* f = go->AddComponent<CgTweenFinger>();
    f->to = {10, 0, 0};
    f->duration = 0.2f;
    f->replayTime = 0.5f;
    int finished = 0;
    f->OnFinish = [&](CgTweenFinger*) { ++finished; };
    f->PlayNow();
    // The first run ends at 0.2 s, the replay starts after the wait at about 0.7 s and ends at
    // about 0.9 s. So one finish is due by 0.3 s and two by 1.1 s.
    e.RunSeconds(0.3);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(f->isPlay);  // waiting to play again
    e.RunSeconds(0.8);
    EXPECT_EQ(finished, 2);
    // Stopped during the wait: the replay due at about 1.4 s must not come.
    f->Stop();
    e.RunSeconds(2);
    EXPECT_EQ(finished, 2);
    f->isLocal = false;
    f->PlayOnce();  // only the local mode exists
    e.RunSeconds(1);
    EXPECT_EQ(finished, 2);
}

TEST_F(TweenMotionTest, TheBezierTweenFollowsTheCurveToItsEnd) {
    go->transform().SetLocalPosition({0, 0, 0});
    // The end point comes before the control point here, whereas CalculateCubicBezierPoint takes
    // the control point in the middle.
    TweenBezier* t = TweenBezier::Begin(*go, 1.0f, {100, 0, 0}, {50, 100, 0});
    e.RunSeconds(0.5);
    glm::vec3 mid = go->transform().localPosition();
    // Evaluated at the tween's own factor, because whole frames need not add up to exactly half
    // the duration.
    glm::vec3 onCurve = UtilsBezier::CalculateCubicBezierPoint(t->tweenFactor(), {0, 0, 0}, {50, 100, 0}, {100, 0, 0});
    EXPECT_NEAR(mid.x, onCurve.x, 1e-3f);
    EXPECT_NEAR(mid.y, onCurve.y, 1e-3f);
    // A straight line between the ends would stay at y = 0; the curve is near 2 * 0.25 * 100 = 50
    // here.
    EXPECT_GT(mid.y, 30);
    e.RunSeconds(0.6);
    EXPECT_EQ(go->transform().localPosition(), glm::vec3(100, 0, 0));
    EXPECT_FALSE(t->enabled());

    TweenBezier::Begin(*go, 0, {5, 5, 0}, {0, 0, 0}, true);  // no time: at the end at once
    // No frame has run since Begin, so a duration of 0 must place the object inside the call
    // itself.
    EXPECT_EQ(go->transform().position(), glm::vec3(5, 5, 0));
}

TEST_F(TweenMotionTest, InAndOutTweensShowTheMaskWhileTheyRun) {
    engine::GameObject* mask = e.world().CreateGameObject("mask");
    auto* in = go->AddComponent<toolkit::TweenScale>();
    in->from = glm::vec3(0.5f);
    in->to = glm::vec3(1);
    in->SetDuration(0.2f);
    in->SetEnabled(false);
    // The object is switched off first so that the component does not start up until forward and
    // mask are set; it needs both when it hooks the end and hides the mask.
    go->SetActive(false);
    auto* io = go->AddComponent<CgTweenInOutComponent>();
    io->forward = in;
    io->mask = mask;
    go->SetActive(true);  // created with its fields: hooks the ends, hides the mask
    EXPECT_FALSE(mask->activeSelf());
    std::string ends;
    io->OnForwardEndEvent = [&] { ends += 'f'; };
    io->PlayForward();
    EXPECT_TRUE(mask->activeSelf());
    e.RunSeconds(0.3);
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_EQ(ends, "f");
    io->PlayBack();  // no back tween: forward in reverse
    EXPECT_TRUE(mask->activeSelf());
    e.RunSeconds(0.3);
    EXPECT_NEAR(go->transform().localScale().x, 0.5f, 1e-4f);
    // The way back used the forward tween, so its end raises the forward event a second time.
    EXPECT_EQ(ends, "ff");
}

TEST_F(TweenMotionTest, AnEffectPlaysEveryTweenBelowItOnEachEnabling) {
    engine::GameObject* child = e.world().CreateGameObject("child", go);
    auto* a = go->AddComponent<toolkit::TweenScale>();
    auto* b = child->AddComponent<toolkit::TweenPosition>();
    for (toolkit::Tweener* t : {static_cast<toolkit::Tweener*>(a), static_cast<toolkit::Tweener*>(b)}) {
        t->SetDuration(0.1f);
        // Off at first, so that finding them enabled later proves the effect started them.
        t->SetEnabled(false);
    }
    b->to = {30, 0, 0};
    go->SetActive(false);
    go->AddComponent<TweenEffectComponent>();
    go->SetActive(true);
    EXPECT_TRUE(a->enabled());
    EXPECT_TRUE(b->enabled());
    e.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(child->transform().localPosition().x, 30);
    go->SetActive(false);
    go->SetActive(true);
    // No frame has run since the switch-on, so the rewind from 30 to 0 happens during enabling.
    EXPECT_FLOAT_EQ(child->transform().localPosition().x, 0);  // played again from the start
}

}  // namespace
