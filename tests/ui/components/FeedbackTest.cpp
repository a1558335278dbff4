// Flashes, highlights, sound types and language labels.
#include <gtest/gtest.h>

#include "data/settings/SettingManager.h"
#include "support/UITestKit.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/ScrollView.h"
#include "toolkit/Sprite.h"
#include "ui/components/feedback/CgUIFlashComponent.h"
#include "ui/components/feedback/CgUILanguageText.h"
#include "ui/components/feedback/CgUIScrollArrow.h"
#include "ui/components/feedback/CgUISeComponent.h"
#include "ui/root/CgUIConfig.h"

namespace {

// Fixture for the tests here. ScrollArrowTest extends it and has to call this SetUp before it
// creates objects under the UI root.
class FeedbackTest : public uitest::UITest {
protected:
    void SetUp() override { uitest::InitUI(); }
};

// Colours are sampled after each of 30 frames, and one is stored only when it differs from the
// last stored. The list therefore holds the changes and not the frames: blue, green, blue and so
// on.
TEST_F(FeedbackTest, AFlashOfOneColourAlternatesWithTheOwnColourAndEndsOnIt) {
    engine::GameObject* go = world().CreateGameObject("w");
    auto* sprite = go->AddComponent<toolkit::Sprite>();
    sprite->SetColor({0, 1, 0, 1});
    auto* flash = go->AddComponent<CgUIFlashComponent>();
    const toolkit::Color blue{0, 0, 1, 1};
    std::vector<toolkit::Color> seen;
    int stops = 0;
    flash->StopFlashEvent = [&](CgUIFlashComponent*) { ++stops; };
    flash->Flash({blue});
    for (int f = 0; f < 30; ++f) {
        RunFrames(1);
        if (seen.empty() || seen.back() != sprite->color()) seen.push_back(sprite->color());
    }
    // The assert guards the indexing below. A third entry must differ from the green in second
    // place, so it shows that the sprite left its own colour again and did not flash just once.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], blue);
    EXPECT_EQ(seen[1], toolkit::Color(0, 1, 0, 1));
    EXPECT_EQ(sprite->color(), toolkit::Color(0, 1, 0, 1));
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(flash->isFlash);
}

// Neither step needs a frame: Open and Switch change the sprite at once. No colour is set on the
// sprite beforehand, so the old one is its default white.
TEST_F(FeedbackTest, ALightSwitchesBetweenItsColourAndTheOldOne) {
    engine::GameObject* go = world().CreateGameObject("w");
    auto* sprite = go->AddComponent<toolkit::Sprite>();
    auto* light = go->AddComponent<CgUILightComponent>();
    light->Open({1, 0, 0, 1});
    EXPECT_EQ(sprite->color(), toolkit::Color(1, 0, 0, 1));
    light->Switch();
    EXPECT_EQ(sprite->color(), toolkit::Color(1, 1, 1, 1));
    EXPECT_FALSE(light->isOpen);
}

// A row of 200-unit items behind a 400-unit view, and the arrows that follow it.
class ScrollArrowTest : public FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        view = world().CreateGameObject("view", CgUIConfig::AllUI());
        auto* panel = view->AddComponent<toolkit::Panel>();
        panel->SetDepth(60);
        panel->SetClipping(toolkit::Panel::Clipping::Clip);
        // The view covers x from -200 to 200. Items centred at -100, 100 and 300 cover -200 to
        // 400, so the list starts flush on the left with 200 units hidden on the right.
        panel->SetBaseClipRegion({0, 0, 400, 200});
        scroll = view->AddComponent<toolkit::ScrollView>();
        scroll->movement = toolkit::ScrollView::Movement::Horizontal;
        for (float x : {-100.0f, 100.0f, 300.0f}) Item(x);
        left = Arrow("left", CgUIScrollArrow::Side::Left);
        right = Arrow("right", CgUIScrollArrow::Side::Right);
        // The arrows receive their scroll view and side only after being added, so one frame
        // passes before a test reads their buttons.
        RunFrames(1);
    }
    engine::GameObject* Item(float x) {
        engine::GameObject* go = world().CreateGameObject("item", view);
        go->transform().SetLocalPosition({x, 0, 0});
        go->AddComponent<toolkit::Widget>()->SetDimensions(200, 100);
        return go;
    }
    // The arrow hangs under the UI root and not under the view; as a child of the view it would
    // scroll with the items.
    engine::GameObject* Arrow(const char* name, CgUIScrollArrow::Side side) {
        engine::GameObject* go = world().CreateGameObject(name, CgUIConfig::AllUI());
        go->AddComponent<toolkit::Button>();
        auto* arrow = go->AddComponent<CgUIScrollArrow>();
        arrow->scrollView = scroll;
        arrow->side = side;
        return go;
    }
    // Reads the button afresh on each call and needs one to be there, so it can't be used while an
    // arrow's button is destroyed.
    static bool Lit(engine::GameObject* arrow) { return arrow->GetComponent<toolkit::Button>()->interactable(); }

    engine::GameObject* view = nullptr;
    toolkit::ScrollView* scroll = nullptr;
    engine::GameObject *left = nullptr, *right = nullptr;
};

TEST_F(ScrollArrowTest, AnArrowGreysOutAtItsEndAndWakesWhenTheContentGrowsPastIt) {
    EXPECT_FALSE(Lit(left)) << "the list starts at its left end";
    EXPECT_TRUE(Lit(right));
    // Moves to the right end, where the view shows 0 to 400. An item at 500 then covers 400 to 600
    // and lies wholly past the edge; without it the content ends at 400 again.
    scroll->SetDragAmount(1, 0);
    RunFrames(1);
    EXPECT_TRUE(Lit(left));
    EXPECT_FALSE(Lit(right)) << "at the right end";
    RunFrames(5);
    EXPECT_FALSE(Lit(right)) << "a resting list keeps its arrows";

    engine::GameObject* more = Item(500);  // the list grows past the right end
    RunFrames(1);
    EXPECT_TRUE(Lit(right));
    more->SetActive(false);  // a hidden item shows nothing more
    RunFrames(1);
    EXPECT_FALSE(Lit(right));
    // Shown again first, so that the destruction below starts from a lit arrow and has to grey it
    // by itself.
    more->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(Lit(right));
    world().Destroy(more);
    RunFrames(1);
    EXPECT_FALSE(Lit(right));
}

// The list doesn't move here, so an arrow that touched its button only on scrolling would leave
// the new one enabled. The first frame also takes the arrow through a moment without a button.
TEST_F(ScrollArrowTest, AReplacedButtonTakesTheArrowsState) {
    world().Destroy(left->GetComponent<toolkit::Button>());
    RunFrames(1);
    auto* fresh = left->AddComponent<toolkit::Button>();
    EXPECT_TRUE(fresh->interactable());
    RunFrames(1);
    EXPECT_FALSE(fresh->interactable()) << "the list is still at its left end";
}

TEST(SeType, BuDuiPlaysTheFirstErrorSound) {
    // Compares the two ids with each other and not with a number, so both may change together.
    EXPECT_EQ(CgUISeComponent::SoundId(CgUISeComponent::SeType::Error3_BUDUIO),
              CgUISeComponent::SoundId(CgUISeComponent::SeType::Error1));
    EXPECT_EQ(CgUISeComponent::SoundId(CgUISeComponent::SeType::NiZhenBang), 40100111);
}

TEST_F(FeedbackTest, ALanguageLabelSetsItsTextOncePerLanguage) {
    engine::GameObject* go = world().CreateGameObject("l");
    auto* label = go->AddComponent<toolkit::Label>();
    // The object is inactive while the component is added, so the key is in place before the first
    // activation sets the text.
    go->SetActive(false);
    auto* text = go->AddComponent<CgUILanguageText>();
    text->key = "yes";
    go->SetActive(true);
    EXPECT_EQ(label->text(), "是");
    // A marker text: if activation wrote the label again in the same language, it would be lost.
    label->SetText("changed");
    go->SetActive(false);
    go->SetActive(true);  // no language change: left alone
    EXPECT_EQ(label->text(), "changed");
    SettingManager::inst().SetLanguageType(GameConfig::LanguageType::EN);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(label->text(), "Yes");
    // The settings instance is shared, so the language goes back to the one this test began with.
    SettingManager::inst().SetLanguageType(GameConfig::LanguageType::CN);
}

TEST_F(FeedbackTest, ALanguageTextWithoutLabelSaysSo) {
    // No frame is run, so the message has to be logged while the component is being added.
    world().CreateGameObject("nolabel")->AddComponent<CgUILanguageText>();
    EXPECT_TRUE(Logged("语言文本组件没有标签"));
}

}  // namespace
