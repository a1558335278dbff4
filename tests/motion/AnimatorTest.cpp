// Animator events and speed over sprite animations.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "motion/AnimatorEvent.h"
#include "motion/AnimatorSpeed.h"
#include "support/TestEngine.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"

namespace {

// Gives each test its own engine, with resources on because MakeAnimation takes its frames from an
// atlas.
class AnimatorTest : public ::testing::Test {
protected:
    // curOnlyId is static and outlives a test; without the reset the ids "0" and "1" expected
    // below would depend on which tests ran before.
    AnimatorTest() { AnimatorEvent::curOnlyId = 0; }
    // Two frames ("star_empty", "star_full") at 1 frame a second: a clip of 2 s.
    toolkit::SpriteAnimation* MakeAnimation(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = e.world().CreateGameObject(name);
        if (parent) go->SetParent(parent, false);
        auto* sprite = go->AddComponent<toolkit::Sprite>();
        EXPECT_TRUE(sprite->SetAtlas("Common"));
        auto* a = go->AddComponent<toolkit::SpriteAnimation>();
        a->SetNamePrefix("star_");
        a->framesPerSecond = 1;
        return a;
    }
    testsupport::TestEngine e{{.sdl = true, .resources = true}};
};

TEST(AnimatorEventText, ParsesOwnerEventAndState) {
    // The text is owner|event|state. An event id that is no number becomes 0 and the rest is kept,
    // but fewer than three parts give an empty result: "1|2" loses even its owner.
    struct Case {
        const char* text;
        std::string only;
        int id;
        std::string state;
    };
    const Case cases[] = {{"3|0|jump", "3", 0, "jump"}, {"1|x|run", "1", 0, "run"}, {"2|7|", "2", 7, ""},
                          {"", "", 0, ""},               {"1|2", "", 0, ""}};
    for (const auto& c : cases) {
        auto p = AnimatorEventParam::Parse(c.text);
        EXPECT_EQ(p.onlyId, c.only) << c.text;
        EXPECT_EQ(p.eventId, c.id) << c.text;
        EXPECT_EQ(p.stateName, c.state) << c.text;
    }
    // The braces list event, state, owner, while the text puts the owner first.
    EXPECT_EQ((AnimatorEventParam{4, "jump", "3"}).ToString(), "3|4|jump");
}

TEST_F(AnimatorTest, HalfOfATwoSecondClipCallsBackAtOneSecond) {
    toolkit::SpriteAnimation* a = MakeAnimation("a");
    ASSERT_FLOAT_EQ(a->length(), 2);
    auto* ev = a->gameObject().AddComponent<AnimatorEvent>();
    ev->SetAnimator(a);
    std::vector<std::pair<int, double>> calls;
    ev->OnAniamtorEventExcute = [&](int id, const std::string& state) {
        EXPECT_EQ(state, "jump");
        calls.push_back({id, e.engine().clock().time()});
    };
    const double t0 = e.engine().clock().time();
    // 0.5 is a share of the clip, so the call is due at 0.5 * 2 s = 1 s: nothing after 0.9 s, one
    // call after 1.1 s, and a second by 3.1 s from the loop's next pass at 3 s.
    ev->AddEvent(0, 0.5f, "jump");
    e.RunSeconds(0.9);
    EXPECT_TRUE(calls.empty());
    e.RunSeconds(0.2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0].second - t0, 1.0, 0.05);
    e.RunSeconds(2);
    EXPECT_EQ(calls.size(), 2u) << "again in the next run of the loop";
}

TEST_F(AnimatorTest, IdsAreUniquePerOwnerAndOwnersNeverHearEachOther) {
    toolkit::SpriteAnimation* a = MakeAnimation("a");
    toolkit::SpriteAnimation* b = MakeAnimation("b");
    auto* ea = a->gameObject().AddComponent<AnimatorEvent>();
    auto* eb = b->gameObject().AddComponent<AnimatorEvent>();
    ea->SetAnimator(a);
    eb->SetAnimator(b);
    EXPECT_EQ(ea->onlyId, "0");
    EXPECT_EQ(eb->onlyId, "1");
    int heardA = 0, heardB = 0;
    ea->OnAniamtorEventExcute = [&](int, const std::string&) { ++heardA; };
    eb->OnAniamtorEventExcute = [&](int, const std::string&) { ++heardB; };
    ea->AddEvent(0, 0.25f, "");
    ea->AddEvent(1, 0.75f, "");
    // Ids 0 and 1 are taken on this owner, so the automatic one must be 2.
    EXPECT_EQ(ea->AddEventAutoEventId(0.9f, ""), 2);
    engine::Log::SetStderrEnabled(false);
    int errors = 0;
    // The handler holds errors by reference, so it has to be unsubscribed before that variable
    // goes out of scope.
    int sub = engine::Log::Subscribe([&](engine::LogLevel l, std::string_view) { errors += l == engine::LogLevel::Error; });
    eb->AddEvent(5, 0.5f, "");
    // An id repeated on the same owner is refused with an error line, and the clip keeps its
    // single event.
    eb->AddEvent(5, 0.5f, "");
    engine::Log::Unsubscribe(sub);
    engine::Log::SetStderrEnabled(true);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(b->events.size(), 1u) << "one event per clip";
    // The events of a fall at 0.5, 1.5 and 1.8 s, that of b at 1 s; 2.05 s ends before the second
    // pass reaches any of them.
    e.RunSeconds(2.05);
    EXPECT_EQ(heardA, 3);
    EXPECT_EQ(heardB, 1);
    ea->RemoveEvent(1);
    EXPECT_EQ(a->events.size(), 2u);
    // Clearing has to empty both lists, the events on the clip and the ids held by the owner.
    ea->ClearEvent();
    EXPECT_TRUE(a->events.empty());
    EXPECT_TRUE(ea->eventIds.empty());
}

TEST_F(AnimatorTest, SpeedAsAFactorOrAsTheClipsLength) {
    engine::GameObject* host = e.world().CreateGameObject("host");
    toolkit::SpriteAnimation* a = MakeAnimation("child", host);
    auto* s = host->AddComponent<AnimatorSpeed>();
    s->speedType = AnimatorSpeed::SpeedType::FixedTime;
    s->time = 0.5f;
    // After one frame the component has looked up its animator and set the speed to length / time
    // = 2 / 0.5 = 4.
    e.RunFrames(1);
    EXPECT_EQ(s->animator.Get(), a) << "found below its object";
    EXPECT_FLOAT_EQ(a->speed, 4) << "a 2 s clip made to last 0.5 s";
    s->speedType = AnimatorSpeed::SpeedType::Scale;
    s->speed = 0.5f;
    // Apply puts the changed fields into effect at once, with no frame in between.
    s->Apply();
    EXPECT_FLOAT_EQ(a->speed, 0.5f);
    engine::Log::SetStderrEnabled(false);
    int errors = 0;
    int sub = engine::Log::Subscribe([&](engine::LogLevel l, std::string_view) { errors += l == engine::LogLevel::Error; });
    e.world().CreateGameObject("empty")->AddComponent<AnimatorSpeed>();
    e.RunFrames(1);
    engine::Log::Unsubscribe(sub);
    engine::Log::SetStderrEnabled(true);
    EXPECT_EQ(errors, 1) << "no animator: one error line";
}

}  // namespace
