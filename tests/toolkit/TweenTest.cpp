// Tweens on the virtual clock (30 frames a second) and sprite animation.
#include "ToolkitTestSupport.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/Tweens.h"

namespace {
using namespace tktest;
using namespace toolkit;

struct Tweens : UiTest {
    engine::GameObject* go = Make("T");
    // With a duration of 1 second, x reads as the percentage of the way covered, as the curve used
    // by default is linear: a quarter of a second gives 25.
    TweenPosition* Position(float duration, Tweener::Style style) {
        auto* t = go->AddComponent<TweenPosition>();
        t->from = {0, 0, 0};
        t->to = {100, 0, 0};
        t->style = style;
        t->SetDuration(duration);
        return t;
    }
    float X() const { return go->transform().localPosition().x; }
};

TEST_F(Tweens, StylesOverTime) {
    // Loop at 1.25 is a quarter into its second pass, so 25. PingPong at 1.25 is a quarter of the
    // way back, so 75, and at 2.5 it is halfway through its third leg, forward again, so 50. Once
    // at 1.5 is past its end and holds 100.
    struct Case {
        Tweener::Style style;
        double at;       // seconds after the first frame
        float expected;  // x
        bool playing;
    } cases[] = {
        {Tweener::Style::Once, 0.5, 50, true},   {Tweener::Style::Once, 1.5, 100, false},
        {Tweener::Style::Loop, 1.25, 25, true},  {Tweener::Style::PingPong, 1.25, 75, true},
        {Tweener::Style::PingPong, 2.5, 50, true},
    };
    for (const Case& c : cases) {
        go->transform().SetLocalPosition({0, 0, 0});
        auto* t = Position(1.0f, c.style);
        e.RunFrames(1);  // starts the clock
        e.RunSeconds(c.at);
        // At 30 frames a second x moves about 3.3 per frame, so the tolerance of 2 is less than
        // one frame of error.
        EXPECT_NEAR(X(), c.expected, 2.0f) << static_cast<int>(c.style) << " at " << c.at;
        EXPECT_EQ(t->isPlaying(), c.playing);
        // The cases share one object, so the old tween must be gone before the next is added, or
        // both would write the position.
        e.world().Destroy(t);
        e.RunFrames(1);
    }
}

TEST_F(Tweens, OnceFinishesExactlyAtTheEndAndNotifiesOnce) {
    auto* t = Position(0.5f, Tweener::Style::Once);
    // Delay and duration add up: movement starts at 0.5 seconds and ends at 1.0. The checks fall
    // at 0.45, before the start, and at 1.45, well after the end.
    t->delay = 0.5f;
    int finished = 0;
    t->onFinished.Add([&] {
        ++finished;
        EXPECT_EQ(Tweener::current(), t);
    });
    e.RunFrames(1);
    e.RunSeconds(0.45);
    EXPECT_EQ(X(), 0.0f);  // still waiting out the delay
    e.RunSeconds(1.0);
    // Compared exactly, because the last step must land on the target even when the frame time
    // overshoots it.
    EXPECT_EQ(X(), 100.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t->enabled());
}

TEST_F(Tweens, ReversePauseAndResetToBeginning) {
    auto* t = Position(1.0f, Tweener::Style::Once);
    e.RunFrames(1);
    e.RunSeconds(0.5);
    t->SetEnabled(false);  // disabling pauses
    e.RunSeconds(1.0);
    // The second spent disabled must not count, or the tween would have jumped to its end.
    EXPECT_NEAR(X(), 50, 2);
    // Playing also enables the tween again. It goes back from where it stopped: 50 less a quarter
    // of the way gives 25.
    t->PlayReverse();
    e.RunSeconds(0.25);
    EXPECT_NEAR(X(), 25, 2);
    EXPECT_EQ(t->direction(), Tweener::Direction::Reverse);
    t->ResetToBeginning();  // the beginning of a reverse play is the end
    EXPECT_EQ(X(), 100.0f);
    t->PlayForward();
    t->Finish();
    EXPECT_EQ(X(), 100.0f);
    EXPECT_FALSE(t->isPlaying());
}

TEST_F(Tweens, BeginStartsFromTheCurrentValueAndZeroDurationJumps) {
    auto* w = go->AddComponent<Widget>();
    w->SetDimensions(10, 10);
    // Starting from the current width of 10, half the time gives 60. A start from 0 would give 55,
    // which the tolerance of 4 rejects.
    auto* tw = TweenWidth::Begin(*go, 1.0f, 110);
    e.RunFrames(1);
    e.RunSeconds(0.5);
    EXPECT_NEAR(w->width(), 60, 4);
    TweenAlpha::Begin(*go, 0.0f, 0.25f);
    // No frame has run since Begin, so a zero duration must apply the end value within the call.
    EXPECT_FLOAT_EQ(w->alpha(), 0.25f);
    TweenColor::Begin(*go, 0.0f, Color{1, 0, 0, 1});
    EXPECT_EQ(w->color(), (Color{1, 0, 0, 1}));
    TweenScale::Begin(*go, 0.0f, glm::vec3(2));
    EXPECT_EQ(go->transform().localScale(), glm::vec3(2));
    // Tweens of other kinds begun on the same object must leave the width tween running.
    EXPECT_TRUE(tw->isPlaying());
}

TEST(TweenEase, CurvesStartAtZeroAndEndAtOne) {
    for (auto m : {Tweener::Method::Linear, Tweener::Method::EaseIn, Tweener::Method::EaseOut,
                   Tweener::Method::EaseInOut, Tweener::Method::BounceIn, Tweener::Method::BounceOut}) {
        EXPECT_NEAR(Tweener::Ease(m, 0), 0, 1e-3f);
        EXPECT_NEAR(Tweener::Ease(m, 1), 1, 2e-3f);
    }
    // The end points alone cannot tell the curves apart; the middle shows that EaseIn lags behind
    // linear and EaseOut runs ahead.
    EXPECT_LT(Tweener::Ease(Tweener::Method::EaseIn, 0.5f), 0.5f);
    EXPECT_GT(Tweener::Ease(Tweener::Method::EaseOut, 0.5f), 0.5f);
}

TEST_F(UiTest, SpriteAnimationPlaysFramesInNaturalOrder) {
    for (const char* n : {"run_10", "run_2", "run_1", "other"}) {
        atlas->AddSprite(AtlasSprite::Of(n, WhiteTexture(), {0, 0, 16, 16}));
    }
    Sprite* s = Box("Runner", top, {0, 0}, 16, 16, colors::white, 0, false);
    auto* a = s->gameObject().AddComponent<SpriteAnimation>();
    a->SetNamePrefix("run_");
    a->framesPerSecond = 10;
    a->loop = false;
    int finished = 0;
    a->onFinished.Add([&] { ++finished; });
    // Plain text order would put run_10 before run_2, so the digits must be compared as numbers.
    // "other" lacks the prefix and is left out.
    EXPECT_EQ(a->frames(), (std::vector<std::string>{"run_1", "run_2", "run_10"}));
    e.RunFrames(1);
    EXPECT_EQ(s->spriteName(), "run_1");
    e.RunSeconds(0.1);
    EXPECT_EQ(s->spriteName(), "run_2");
    // Longer than the remaining frames need: without looping the animation stops on the last one
    // and notifies once.
    e.RunSeconds(0.5);
    EXPECT_EQ(s->spriteName(), "run_10");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(a->isPlaying());
    a->ResetToBeginning();
    // The first frame must show at once, with no engine frame run after the reset.
    EXPECT_EQ(s->spriteName(), "run_1");
    EXPECT_TRUE(a->isPlaying());
}

}  // namespace
