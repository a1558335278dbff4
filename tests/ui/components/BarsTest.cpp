// Progress bars with labels, bar tweens, count-downs and star ratings.
#include <gtest/gtest.h>

#include "assets/AssetManager.h"
#include "support/UITestKit.h"
#include "toolkit/Label.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/Sprite.h"
#include "ui/components/bars/CgProssBar.h"
#include "ui/components/bars/CgStarReviewType1.h"
#include "ui/components/bars/CgTweenerBar.h"
#include "ui/components/bars/CgUICutDown.h"
#include "ui/components/bars/CgUITimeBar.h"

namespace {

// Builds a progress bar whose foreground is a 300 x 40 child sprite, with a CgProssBar on the same
// object driving the bar and a label. The count-down tests borrow this label through pross->txt,
// so Text() reads their output as well.
class BarsTest : public uitest::UITest {
protected:
    void SetUp() override {
        uitest::InitUI();
        engine::GameObject* go = world().CreateGameObject("bar");
        engine::GameObject* fg = world().CreateGameObject("fg", go);
        auto* fgSprite = fg->AddComponent<toolkit::Sprite>();
        // The fitted label test computes its positions from these sizes: 300 for the horizontal
        // direction and 40 for the vertical one.
        fgSprite->SetDimensions(300, 40);
        bar = go->AddComponent<toolkit::ProgressBar>();
        bar->foregroundWidget = fgSprite;
        pross = go->AddComponent<CgProssBar>();
        pross->bar = bar;
        pross->txt = world().CreateGameObject("txt", go)->AddComponent<toolkit::Label>();
    }
    std::string Text() const { return pross->txt->text(); }
    toolkit::ProgressBar* bar = nullptr;
    CgProssBar* pross = nullptr;
};

// With a maximum of 0 there is no ratio to compute, so the bar counts as full whatever the value
// is. It also finishes at once, as no tween is involved.
TEST_F(BarsTest, AZeroMaximumShowsAFullBarAndFinishes) {
    int finished = 0;
    pross->OnFinish = [&] { ++finished; };
    pross->RefreshNoTween(3, 0);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Text(), "100%");
}

TEST_F(BarsTest, LabelsFormatTheValue) {
    // Each case sets the form and the pattern, and {0} is the place where the formatted value
    // goes.
    struct Case {
        CgProssBar::FormType form;
        const char* showText;
        float val, max;
        const char* expected;
    };
    // 0.999 of 1 is 99.9 percent and has to read 99%: percentages are cut off, not rounded, so
    // 100% does not appear before the bar is full. The plain value keeps its decimals, as 2.5
    // shows.
    for (Case c : {Case{CgProssBar::FormType::Percent, "{0}", 0.999f, 1, "99%"},
                   Case{CgProssBar::FormType::ValueAndMax, "{0}", 3, 4, "3/4"},
                   Case{CgProssBar::FormType::Value, "{0} 次", 2.5f, 10, "2.5 次"},
                   Case{CgProssBar::FormType::Percent, "共{0}", 1, 4, "共25%"}}) {
        pross->form = c.form;
        pross->showText = c.showText;
        pross->RefreshNoTween(c.val, c.max);
        EXPECT_EQ(Text(), c.expected) << c.showText;
    }
    // The label still holds the text of the last case, so hiding has to clear it and not just
    // leave it alone.
    pross->textShowType = CgProssBar::TextShowType::Hide;
    pross->RefreshNoTween(1, 2);
    EXPECT_EQ(Text(), "");
}

TEST_F(BarsTest, AFittedLabelFollowsTheEndOfTheBar) {
    pross->textShowType = CgProssBar::TextShowType::Fit;
    pross->RefreshNoTween(1, 4);
    // A quarter of the 300 wide bar is 75, and the label stands 10 further on, at 85. The test
    // sets no horizontal offset, so the 10 is what the component starts with.
    EXPECT_FLOAT_EQ(pross->txt->transform().localPosition().x, 0.25f * 300 + 10);
    pross->dir = CgProssBar::DirType::Vertical;
    pross->offsetY = 5;
    pross->RefreshNoTween(1, 2);
    // In the vertical direction the height counts: half of 40 plus the offset of 5 gives 25.
    EXPECT_FLOAT_EQ(pross->txt->transform().localPosition().y, 0.5f * 40 + 5);
}

TEST_F(BarsTest, TheBarTweenStepsToTheTargetAndThenRefreshes) {
    auto* tween = bar->gameObject().AddComponent<CgTweenerBar>();
    tween->bar = bar;
    pross->tweenBar = tween;
    pross->tweenBarStepTime = 0.2f;
    bar->SetValue(0);
    int ends = 0, finished = 0;
    pross->OnTweenEndEvent = [&] { ++ends; };
    pross->OnFinish = [&] { ++finished; };
    pross->Refresh(1, 4);
    EXPECT_TRUE(tween->IsPlaying());
    // The duration is split into fixed steps: 0.2 s gives 10 steps, so one step takes 0.02 s.
    EXPECT_EQ(tween->stepTimes, 10);
    RunSeconds(0.5);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_EQ(ends, 1);
    // The target is now the full bar, so the same tween has to end in OnFinish and leave the count
    // of OnTweenEndEvent at 1.
    pross->Refresh(4, 4);
    RunSeconds(0.5);
    EXPECT_EQ(ends, 1);  // a full bar finishes instead
    EXPECT_EQ(finished, 1);
    // Clears the tween's own callback before it is played directly, so that this last run reports
    // to nobody.
    tween->OnFinish = nullptr;
    tween->Play(0.1f, 0);
    EXPECT_FLOAT_EQ(bar->value(), 0.1f);  // no time: at once
}

TEST_F(BarsTest, ACountDownOf65SecondsShowsMinutesAndEndsOnTime) {
    auto* cd = world().CreateGameObject("cd")->AddComponent<CgUICutDown>();
    cd->txt = pross->txt;
    int ends = 0;
    cd->OnEndEvent = [&] { ++ends; };
    cd->Play(65, true);
    EXPECT_EQ(Text(), "01:05");
    // After 10.01 s there are 54.99 s left, and the label still reads 00:55. The small extra in
    // each wait moves the check just past a whole second, so that it does not depend on a frame
    // falling exactly on it.
    RunSeconds(10.01);
    EXPECT_EQ(Text(), "00:55");
    // 64.01 s have now passed, just under the 65, so the end must not have been reported. The next
    // wait brings it to 65.06 s.
    RunSeconds(54);
    EXPECT_EQ(ends, 0);
    RunSeconds(1.05);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Text(), "00:00");
    // Running on after the end checks that the event is not repeated.
    RunSeconds(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(BarsTest, TheRedWarningShinesInTheLastSeconds) {
    auto* cd = world().CreateGameObject("cd")->AddComponent<CgUICutDown>();
    cd->txt = pross->txt;
    cd->warningType = CgUICutDown::WarningType::Red;
    cd->warningSecond = 3;
    cd->formatTime = CgUICutDown::FormatTime::HHMMSS;
    cd->Play(5, true);
    EXPECT_EQ(Text(), "00:00:05");
    EXPECT_FALSE(cd->isShining);
    // With 5 s to count and a warning limit of 3, the shining has to begin after 2 s; at 2.05 s it
    // is on.
    RunSeconds(2.05);
    EXPECT_TRUE(cd->isShining);
    RunSeconds(3.05);
    EXPECT_FALSE(cd->isShining);
    // The end has to restore the white colour too, otherwise the label could stay at whatever tint
    // the warning last gave it.
    EXPECT_EQ(pross->txt->color(), toolkit::Color(1, 1, 1, 1));
}

TEST_F(BarsTest, ATimeBarEmptiesWithTheCountDown) {
    auto* cd = world().CreateGameObject("cd")->AddComponent<CgUICutDown>();
    auto* timeBar = bar->gameObject().AddComponent<CgUITimeBar>();
    // At this point neither the count-down nor the bar is linked, so Play has to return without
    // using them.
    timeBar->Play(4, true);  // no count-down: nothing
    timeBar->cutDown = cd;
    timeBar->bar = bar;
    int ends = 0;
    timeBar->OnEndEvent = [&] { ++ends; };
    timeBar->Play(4, true);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    RunSeconds(2.05);
    // After 2.05 s exact time would give 1.95 / 4, about 0.49. The expected 0.5 shows that the bar
    // moves in whole seconds, 2 of 4 left.
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    RunSeconds(2.05);
    EXPECT_EQ(ends, 1);
}

// `xs` lists the expected positions by star index, which for the centred layout is not the order
// from left to right.
struct StarCase {
    CgStarReviewType1::SortType sort;
    int count;
    std::vector<float> xs;
};

TEST(StarLayout, StarsSitInALineOrCentred) {
    using S = CgStarReviewType1::SortType;
    // With an odd count, star 0 sits at 0 and the others alternate left and right by 40. With an
    // even count nothing sits in the middle: the first pair stands half a step out, at -20 and 20,
    // and the next at -60 and 60. The plain line is index times 40.
    for (const StarCase& c : {StarCase{S::LineCenter, 3, {0, -40, 40}}, StarCase{S::LineCenter, 4, {-20, 20, -60, 60}},
                              StarCase{S::Line, 3, {0, 40, 80}}}) {
        std::vector<float> xs;
        for (int i = 0; i < c.count; ++i) xs.push_back(CgStarReviewType1::StarX(c.sort, i, c.count, 40));
        EXPECT_EQ(xs, c.xs) << c.count;
    }
}

// The single star here is the source the component copies from. Its "on" and "off" children are
// the filled and empty pictures, and its scale tween starts disabled, so it does not run by itself
// on loading.
constexpr const char* kStars = R"({"name": "rating", "components": [
    {"CgStarReviewType1": {"starSource": {"ref": "star"}, "XOffset": 40, "sortType": "LineCenter"}}],
  "children": [{"name": "star", "components": [
      {"TweenScale": {"from": [1.4, 1.4, 1], "to": [1, 1, 1], "duration": 0.2, "enabled": false}},
      {"CgStarReviewItem": {"active": {"ref": "star/on"}, "unActive": {"ref": "star/off"},
                            "ts": {"ref": "star", "component": "TweenScale"}}}],
    "children": [
      {"name": "off", "components": [{"Sprite": {"atlas": "Common", "sprite": "star_empty", "width": 36, "height": 36}}]},
      {"name": "on", "components": [{"Sprite": {"atlas": "Common", "sprite": "star_full", "width": 36, "height": 36}}]}]}]})";

class StarsTest : public uitest::UITest {
protected:
    void SetUp() override {
        uitest::InitUI();
        WriteResource("UI/Test/stars.tpl", kStars);
        engine::GameObject* go = AssetManager::LoadGameObject("UI/Test/stars");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `rating`
        // without checking it.
        ASSERT_NE(go, nullptr);
        rating = go->GetComponent<CgStarReviewType1>();
    }
    // Reads the filled picture of each star in index order, so {true, true, false} means that
    // stars 0 and 1 are filled.
    std::vector<bool> Filled() const {
        std::vector<bool> out;
        for (auto& s : rating->stars) out.push_back(s->active->activeSelf());
        return out;
    }
    CgStarReviewType1* rating = nullptr;
};

TEST_F(StarsTest, SettingUpMakesTheStarsAndFillsTheCount) {
    rating->Init(3, 2);
    ASSERT_EQ(rating->stars.size(), 3u);
    EXPECT_EQ(Filled(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(rating->starSource->activeSelf());
    EXPECT_FLOAT_EQ(rating->stars[1]->transform().localPosition().x, -40);
    // The 5 does not add stars; changing their number takes another Init.
    rating->Set(5, 1);  // later calls only show the count again
    EXPECT_EQ(rating->stars.size(), 3u);
    rating->Init(4, 1);  // a new set-up replaces the stars
    EXPECT_EQ(rating->stars.size(), 4u);
    // Replaced stars leave their parent only once a frame has run, so the children are counted
    // after it.
    RunFrames(1);
    EXPECT_EQ(rating->starParent->childCount(), 4u);
}

TEST_F(StarsTest, PlayingFillsOneStarASecond) {
    rating->Init(3, 2);
    rating->PlayAni();
    // Playing first empties the stars that Init filled, then fills them one by one.
    EXPECT_EQ(Filled(), (std::vector<bool>{false, false, false}));
    // The checks sit just before and just after each whole second: star 0 fills between 0.95 and
    // 1.1 s, star 1 between 1.95 and 2.1 s.
    RunSeconds(0.95);
    EXPECT_EQ(Filled(), (std::vector<bool>{false, false, false}));
    RunSeconds(0.15);  // 1.1 s
    EXPECT_EQ(Filled(), (std::vector<bool>{true, false, false}));
    RunSeconds(0.85);  // 1.95 s
    EXPECT_EQ(Filled(), (std::vector<bool>{true, false, false}));
    RunSeconds(0.15);  // 2.1 s
    EXPECT_EQ(Filled(), (std::vector<bool>{true, true, false}));
    // By now more than 4 s have passed, and the third star is still empty because the count is 2.
    RunSeconds(2.0);
    EXPECT_EQ(Filled(), (std::vector<bool>{true, true, false}));
}

}  // namespace
