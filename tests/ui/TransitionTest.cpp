// Window transitions by type, and the three-strip transition of its template.
#include <gtest/gtest.h>

#include "support/UITestKit.h"
#include "toolkit/Panel.h"
#include "ui/transition/WindowTransformManager.h"
#include "ui/transition/WindowTransformType1.h"

namespace {

// Plays window transitions and records their two callbacks in one string, 'm' for the middle and
// 'e' for the end, so a single comparison checks both order and count.
class TransitionTest : public uitest::UITest {
protected:
    void SetUp() override { uitest::InitUI(); }
    WindowTransformManager& t() { return WindowTransformManager::inst(); }
    std::string steps;
    Callback<> middle = [this] { steps += 'm'; };
    Callback<> end = [this] { steps += 'e'; };
};

TEST_F(TransitionTest, TypesWithoutATransitionCallBothActionsAtOnce) {
    t().PlayAuto(middle, end, WindowTransformManager::TYPE_NO_TRANSFORM);
    EXPECT_EQ(steps, "me");
    t().PlayAuto(middle, end, 3);
    EXPECT_EQ(steps, "meme");
    // Type 3 is looked up as index 2, one past the two entries of tfs. The error is logged and
    // both actions still run, so a caller waiting for them is not stuck.
    EXPECT_TRUE(Logged("index < 0 || index >= arr.Length,index=2"));
    t().PlayFirstPart(middle, 0);
    t().PlayEndPart(end, 0);
    EXPECT_EQ(steps, "mememe");
}

TEST_F(TransitionTest, TheStripsCoverTheScreenThenUncoverIt) {
    ASSERT_EQ(t().tfs.size(), 2u);
    IWindowTransform* tr = t().tfs[0].Get();
    ASSERT_NE(tr, nullptr);
    EXPECT_FALSE(tr->gameObject().activeSelf());
    EXPECT_EQ(tr->gameObject().GetComponent<toolkit::Panel>()->depth(), 119);  // just under the loading screen
    t().PlayAuto(middle, end);
    EXPECT_TRUE(tr->gameObject().activeSelf());
    RunSeconds(0.6);
    EXPECT_EQ(steps, "");  // the last strip comes in 0.4 s late and takes 0.3 s
    // 0.8 s in all, past the 0.4 + 0.3 = 0.7 s at which the screen is covered.
    RunSeconds(0.2);
    EXPECT_EQ(steps, "m");
    RunSeconds(0.8);
    EXPECT_EQ(steps, "me");
    EXPECT_FALSE(tr->gameObject().activeSelf());
}

TEST_F(TransitionTest, WithoutTheFirstStripsOutTweenTheEndNeverComes) {
    auto* tr = dynamic_cast<WindowTransformType1*>(t().tfs[0].Get());
    ASSERT_NE(tr, nullptr);
    // The end action hangs on this one tween.
    tr->unit1->tw2.Reset();
    t().PlayAuto(middle, end);
    // Nearly twice the 1.6 s a full run was given above, so the missing 'e' is not just late.
    RunSeconds(3);
    EXPECT_EQ(steps, "m");
}

}  // namespace
