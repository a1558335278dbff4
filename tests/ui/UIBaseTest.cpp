// The UI element bases, the click button and the widget operations.
#include <gtest/gtest.h>

#include "data/settings/SettingManager.h"
#include "engine/Engine.h"
#include "support/UITestKit.h"
#include "toolkit/Anchor.h"
#include "toolkit/Atlas.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "ui/base/CgDisplay.h"
#include "ui/root/AllUIManager.h"
#include "ui/base/CgNewUIMono.h"
#include "ui/widget/CgButton.h"
#include "ui/widget/UIAutoScreenSize.h"
#include "ui/widget/UtilsWidget.h"

namespace {

using uitest::UITest;

// Provides a CgNewUIMono host, through which the tests bind clicks and set texts and sprites. Taps
// either take the whole input path through Tap() or call CgButton::Click() directly where exact
// frame numbers matter.
class UIBaseTest : public UITest {
protected:
    void SetUp() override {
        uitest::InitUI();
        host = world().CreateGameObject("host")->AddComponent<CgNewUIMono>();
    }
    CgNewUIMono* host = nullptr;
};

// Counts its frames through DoUpdate; one kind below it adds nothing.
class TickingElement : public CgNewUIMono {
public:
    void DoUpdate() override { ++frames; }
    int frames = 0;
};
// Overrides nothing itself, which checks that a step declared one class up is still found.
class TickingChild : public TickingElement {};
class QuietElement : public CgNewUIMono {};

TEST_F(UIBaseTest, OnlyElementsWithAFrameStepOfTheirOwnRunEveryFrame) {
    // The UI built in SetUp may have updating components of its own, so the counts are compared
    // with this starting value.
    const std::size_t before = world().updateCount();
    world().CreateGameObject("quiet")->AddComponent<QuietElement>();
    EXPECT_EQ(world().updateCount(), before) << "an element with no step of its own costs no frame";
    auto* ticking = world().CreateGameObject("ticking")->AddComponent<TickingElement>();
    auto* child = world().CreateGameObject("child")->AddComponent<TickingChild>();
    EXPECT_EQ(world().updateCount(), before + 2);
    RunFrames(3);
    EXPECT_EQ(ticking->frames, 3);
    EXPECT_EQ(child->frames, 3) << "the step is inherited";
}

// One row of the cool-down test: the distance between the starts of two taps, and how many of the
// two should count.
struct GapCase {
    int framesBetweenClicks;  // at 30 frames a second
    int clicks;
};

class ClickCoolDown : public UIBaseTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(ClickCoolDown, ASecondTapWithinHalfASecondIsDropped) {
    engine::GameObject* button = MakeSprite("button", {0, 0});
    int clicks = 0;
    host->SetOnClick(button->GetComponent<toolkit::Sprite>(), [&] { ++clicks; });
    Tap(button);
    // With a gap of 9 frames, 2 go to the first tap and 7 are idle, so the second tap starts
    // exactly 9 frames after the first.
    RunFrames(GetParam().framesBetweenClicks - 2);  // a tap takes two frames
    Tap(button);
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Gaps, ClickCoolDown,
                         ::testing::Values(GapCase{9, 1},    // 0.3 s
                                           GapCase{18, 2}));  // 0.6 s

// Ten taps through the real input path on game time alone: the cool-down
// reads the engine's clock, so neither virtual time nor a wall clock that is
// set back (a time zone or daylight-saving change) drops a tap.
TEST_F(UIBaseTest, TenTapsSixTenthsOfASecondApartAreTenClicks) {
    struct Row {
        int framesBetweenTaps;  // at 30 frames a second
        bool wallClockBack;     // the wall clock jumps back an hour before each tap
        int clicks;
    };
    // At 9 frames apart the taps fall at 0, 0.3, 0.6 s and so on. The one at 0.3 s is dropped and
    // the one at 0.6 s counts again, so every other tap gets through and ten taps give five
    // clicks.
    for (Row row : {Row{18, false, 10}, Row{18, true, 10}, Row{9, false, 5}}) {
        engine::GameObject* button = MakeSprite("button", {0, 0});
        int clicks = 0;
        host->SetOnClick(button->GetComponent<toolkit::Sprite>(), [&] { ++clicks; });
        for (int i = 0; i < 10; ++i) {
            if (row.wallClockBack) {
                // 3,600,000 ms are one hour. The current wall time is read anew on each pass, so
                // the clock falls back by about ten hours over the ten taps.
                auto back = engine::LocalDateTime::FromMillisecondsSinceYear1(
                    engine::Time::LocalNow().MillisecondsSinceYear1() - 3'600'000);
                e.engine().clock().SetWallClock(back);
            }
            Tap(button);
            RunFrames(row.framesBetweenTaps - 2);  // a tap takes two frames
        }
        EXPECT_EQ(clicks, row.clicks) << row.framesBetweenTaps << " frames apart, clock back " << row.wallClockBack;
        // The next row puts its button at the same place. The old one has to be gone by then, or
        // it could take the taps.
        world().Destroy(button);
        RunFrames(1);
    }
}

TEST_F(UIBaseTest, BindingAClickAgainReplacesTheCallback) {
    engine::GameObject* button = MakeSprite("button", {0, 0});
    auto* sprite = button->GetComponent<toolkit::Sprite>();
    std::vector<int> calls;
    host->SetOnClick(sprite, [&] { calls.push_back(1); });
    host->SetOnClick(sprite, [&] { calls.push_back(2); });
    Tap(button);
    // One tap gives one call, from the second binding; the first is dropped and does not run
    // beside it.
    EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(UIBaseTest, AWidgetWithoutAColliderIsNotBound) {
    // The last argument leaves out the collider, without which a widget cannot receive taps.
    engine::GameObject* plain = MakeSprite("plain", {0, 0}, {120, 80}, false);
    bool clicked = false;
    host->SetOnClick(plain->GetComponent<toolkit::Sprite>(), [&] { clicked = true; });
    // The cast selects the widget overload for a null pointer. The call must return quietly.
    host->SetOnClick(static_cast<toolkit::Widget*>(nullptr), [&] { clicked = true; });
    EXPECT_TRUE(Logged("widget没有碰撞器"));
    EXPECT_EQ(plain->GetComponent<CgButton>(), nullptr);
    // With a collider added afterwards the tap can reach the object, so the untouched flag shows
    // that the refused binding was not kept for later.
    plain->AddComponent<engine::BoxCollider>();
    Tap(plain);
    EXPECT_FALSE(clicked);
}

TEST_F(UIBaseTest, UtilsClickAddsOrReplacesActions) {
    engine::GameObject* button = MakeSprite("button", {0, 0});
    auto* box = button->GetComponent<engine::BoxCollider>();
    std::vector<char> calls;
    // Add keeps the actions already there and runs them in the order they were added.
    UtilsWidget::SetOnClick(box, [&](engine::GameObject*) { calls.push_back('a'); }, UtilsWidget::EventType::Add);
    UtilsWidget::SetOnClick(box, [&](engine::GameObject*) { calls.push_back('b'); }, UtilsWidget::EventType::Add);
    Tap(button);
    EXPECT_EQ(calls, (std::vector<char>{'a', 'b'}));
    calls.clear();
    // Lets the cool-down of the first tap run out; otherwise the second tap would be dropped and
    // calls would stay empty.
    RunSeconds(1);
    // Set clears both earlier actions, so 'c' is alone.
    UtilsWidget::SetOnClick(box, [&](engine::GameObject*) { calls.push_back('c'); }, UtilsWidget::EventType::Set);
    Tap(button);
    EXPECT_EQ(calls, std::vector<char>{'c'});
}

TEST_F(UIBaseTest, ADroppedClickDoesNotMoveTheCoolDown) {
    // Click() is called directly because a tap through the input path takes frames of its own,
    // which would blur the frame numbers compared below.
    auto* b = world().CreateGameObject("b")->AddComponent<CgButton>();
    std::vector<std::uint64_t> at;
    b->OnClick.Add([&](engine::GameObject*) { at.push_back(e.engine().clock().frameCount()); });
    std::uint64_t start = e.engine().clock().frameCount();
    b->Click();     // 0 s
    RunFrames(9);
    b->Click();     // 0.3 s: dropped
    RunFrames(9);
    // Had the dropped click restarted the cool-down, this one would come only 0.3 s after it and
    // be dropped as well.
    b->Click();     // 0.6 s
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0], start);
    EXPECT_EQ(at[1], start + 18);
}

TEST_F(UIBaseTest, DoubleClicksAreRecognisedWithinHalfASecond) {
    auto* b = world().CreateGameObject("b")->AddComponent<CgButton>();
    b->CanDoubelClick = true;
    std::string seen;
    b->OnClick.Add([&](engine::GameObject*) { seen += 'c'; });
    b->OnDoubleClick.Add([&](engine::GameObject*) { seen += 'd'; });
    b->Click();
    RunFrames(6);  // 0.2 s
    b->Click();
    RunFrames(1);
    b->Click();
    // The second click, 0.2 s after the first, is reported as a double click in place of a plain
    // one. It also uses up the pair: the third, a frame later, starts afresh as a plain click and
    // not as another double.
    EXPECT_EQ(seen, "cdc");
    EXPECT_FALSE(b->Cding());  // the cool-down never applies with double clicks on
}

TEST_F(UIBaseTest, InitConnectsOnceAndForwardsPresses) {
    engine::GameObject* button = MakeSprite("button", {0, 0});
    auto* b = button->AddComponent<CgButton>();
    b->Init(true);
    // A second Init() must not connect the handlers again, or one tap would count as two clicks
    // and four presses.
    b->Init(true);
    EXPECT_NE(b->mySelf(), nullptr);
    int clicks = 0;
    std::vector<bool> presses;
    b->OnClick.Add([&](engine::GameObject*) { ++clicks; });
    b->OnPress.Add([&](engine::GameObject*, bool down) { presses.push_back(down); });
    Tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
}

TEST_F(UIBaseTest, TextsTolerateMissingLabelsAndTexts) {
    auto* label = world().CreateGameObject("l")->AddComponent<toolkit::Label>();
    // Zero has to pick the number overload and show "0", not be taken for a null text.
    host->SetText(label, 0);
    EXPECT_EQ(label->text(), "0");
    // A null text leaves the label as it was; it does not clear it.
    host->SetText(label, static_cast<const char*>(nullptr));
    EXPECT_EQ(label->text(), "0");
    host->SetText(label, std::string("苹果"));
    EXPECT_EQ(label->text(), "苹果");
    host->SetText(nullptr, "nothing happens");
    // The text is a key looked up in the current language, which gives 是 in Chinese.
    host->SetTxtLanguage(label, "yes");
    EXPECT_EQ(label->text(), "是");
    UtilsWidget::SetLableText(label, static_cast<const char*>(nullptr));
    EXPECT_EQ(label->text(), "是");
}

TEST_F(UIBaseTest, SpriteAssetIdsPackAnAtlasAndASprite) {
    auto* sprite = MakeSprite("icon", {0, 0})->GetComponent<toolkit::Sprite>();
    CgNewUIMono::SetSprite(sprite, std::int64_t{20100001});  // GameIcon, sprite "1"
    ASSERT_NE(sprite->atlas(), nullptr);
    EXPECT_TRUE(sprite->atlas()->HasSprite("1"));
    EXPECT_EQ(sprite->spriteName(), "1");
    auto atlas = sprite->atlas();
    // A failed lookup changes nothing: the sprite keeps both its atlas and its name and does not
    // go blank.
    CgNewUIMono::SetSprite(sprite, std::int64_t{5});  // atlas id 0 does not exist
    EXPECT_EQ(sprite->atlas(), atlas);
    EXPECT_EQ(sprite->spriteName(), "1");
    CgNewUIMono::SetSprite(sprite, "2");
    EXPECT_EQ(sprite->spriteName(), "2");
    // A null name is ignored in the same way, so "2" stays.
    CgNewUIMono::SetSprite(sprite, static_cast<const char*>(nullptr));
    EXPECT_EQ(sprite->spriteName(), "2");
}

TEST_F(UIBaseTest, SpriteLookupWrapsAtBothEnds) {
    toolkit::Atlas atlas("a");
    // An empty atlas has no index to wrap to and gives an empty name.
    EXPECT_EQ(UtilsWidget::GetSprite(&atlas, 0), "");
    for (const char* n : {"x", "y", "z"}) atlas.AddSprite({n, nullptr, {0, 0, 1, 1}, {}});
    // Below zero the lookup lands on the last sprite. With three sprites, index 3 lands on the
    // first.
    EXPECT_EQ(UtilsWidget::GetSprite(&atlas, -1), "z");
    EXPECT_EQ(UtilsWidget::GetSprite(&atlas, 3), "x");
    EXPECT_EQ(UtilsWidget::GetSprite(&atlas, 1), "y");
    EXPECT_EQ(UtilsWidget::GetSprite(nullptr, 1), "");
}

TEST_F(UIBaseTest, AnchoringALabelKeepsItsSize) {
    auto* label = MakeSprite("holder", {0, 0})->AddComponent<toolkit::Label>();
    // The label must not resize itself to its text here, so that 200 by 40 can only change through
    // the anchoring.
    label->SetOverflow(toolkit::Label::Overflow::ClampContent);
    label->SetDimensions(200, 40);
    auto* bottom = AllUIManager::GetAnchor(AllUIManager::AnchorType::BottomAnchor);
    ASSERT_NE(bottom, nullptr);
    UtilsWidget::SetAnchor(label, bottom, glm::vec4(0, 25, 0, 0));
    // Gives the anchor two frames to apply itself before the size is read.
    RunFrames(2);
    EXPECT_EQ(label->width(), 200);
    EXPECT_EQ(label->height(), 40);
    // Without a label or an anchor the offsets come back.
    EXPECT_EQ(UtilsWidget::SetAnchor(static_cast<toolkit::Label*>(nullptr), bottom, glm::vec4(1, 2, 3, 4)),
              glm::vec3(1, 2, 3));
}

TEST_F(UIBaseTest, ScreenFitTakesTheLargerRatio) {
    e.engine().SetWindowSize(1600, 900);
    UIAutoScreenSize s;
    // The window is 900 high against a height of 600, which gives 600/900, about 0.667.
    EXPECT_NEAR(s.getCurrentSize(), 600.0f / 900.0f, 1e-4f);
    EXPECT_EQ(UtilsWidget::PositionWhereScreenToWidget(100, 100), glm::vec3(0));  // no touch yet
}

TEST_F(UIBaseTest, ADisplayWithoutObjectRemembersItsPosition) {
    CgDisplay d;
    // With no object to move, the position is stored in the display and read back from there.
    d.SetPosition({12, -7});
    EXPECT_EQ(d.position(), glm::vec2(12, -7));
    EXPECT_EQ(d.x(), 12);
    engine::GameObject* go = world().CreateGameObject("wrapped");
    d.setDisplay(go);
    // Setting the same object must not dispose of it, as setting a different one does below.
    d.setDisplay(go);  // the same object again: kept
    EXPECT_TRUE(engine::IsLive(go));
    d.setPosition(3, 4);
    EXPECT_EQ(glm::vec2(go->transform().position()), glm::vec2(3, 4));
    d.setDisplay(world().CreateGameObject("next"));
    EXPECT_FALSE(engine::IsLive(go));  // the old one was disposed of
    // The new object is bare, and -1 stands for having no depth.
    EXPECT_EQ(d.depth(), -1);
}

}  // namespace
