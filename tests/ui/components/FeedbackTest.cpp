// Flashes, highlights, sound types and language labels.
#include <gtest/gtest.h>

#include "data/settings/SettingManager.h"
#include "support/UITestKit.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "ui/components/feedback/CgUIFlashComponent.h"
#include "ui/components/feedback/CgUILanguageText.h"
#include "ui/components/feedback/CgUISeComponent.h"

namespace {

class FeedbackTest : public uitest::UITest {
protected:
    void SetUp() override { uitest::InitUI(); }
};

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
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], blue);
    EXPECT_EQ(seen[1], toolkit::Color(0, 1, 0, 1));
    EXPECT_EQ(sprite->color(), toolkit::Color(0, 1, 0, 1));
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(flash->isFlash);
}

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

TEST(SeType, BuDuiPlaysTheFirstErrorSound) {
    EXPECT_EQ(CgUISeComponent::SoundId(CgUISeComponent::SeType::Error3_BUDUIO),
              CgUISeComponent::SoundId(CgUISeComponent::SeType::Error1));
    EXPECT_EQ(CgUISeComponent::SoundId(CgUISeComponent::SeType::NiZhenBang), 40100111);
}

TEST_F(FeedbackTest, ALanguageLabelSetsItsTextOncePerLanguage) {
    engine::GameObject* go = world().CreateGameObject("l");
    auto* label = go->AddComponent<toolkit::Label>();
    go->SetActive(false);
    auto* text = go->AddComponent<CgUILanguageText>();
    text->key = "yes";
    go->SetActive(true);
    EXPECT_EQ(label->text(), "是");
    label->SetText("changed");
    go->SetActive(false);
    go->SetActive(true);  // no language change: left alone
    EXPECT_EQ(label->text(), "changed");
    SettingManager::inst().SetLanguageType(GameConfig::LanguageType::EN);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(label->text(), "Yes");
    SettingManager::inst().SetLanguageType(GameConfig::LanguageType::CN);
}

TEST_F(FeedbackTest, ALanguageTextWithoutLabelSaysSo) {
    world().CreateGameObject("nolabel")->AddComponent<CgUILanguageText>();
    EXPECT_TRUE(Logged("语言文本组件没有标签"));
}

}  // namespace
