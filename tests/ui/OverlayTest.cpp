// Message boxes and their queue, toasts, the loading screen, the batch
// loader and the black screen.
#include <gtest/gtest.h>

#include "data/settings/SettingManager.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "support/UITestKit.h"
#include "toolkit/Label.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/Texture.h"
#include "ui/overlay/BlackScreenUIManager.h"
#include "ui/overlay/CgCustomLoadManager.h"
#include "ui/overlay/CgLoadingManager.h"
#include "ui/overlay/MessageBoxManager.h"
#include "support/LogCapture.h"

namespace {

using uitest::UITest;

// Drives the MessageBoxManager singleton through whole exchanges: a request goes in, shownText()
// reads the box on screen, Answer() taps one of its buttons, and the callbacks and the queue are
// then compared. One box is current at a time and later requests wait in msgs. A toast is shown
// beside the current box without joining that queue.
class MessageBoxTest : public UITest {
protected:
    void SetUp() override { uitest::InitUI(); }
    MessageBoxManager& boxes() { return MessageBoxManager::inst(); }
    CgMessagerBox* current() { return boxes().CurrentMsgBox(); }
    std::string shownText() {
        CgMessagerBox* b = current();
        return b && b->ContentHasBtn ? b->ContentHasBtn->text() : std::string("<none>");
    }
    // Taps a button of the current box, half a second after the last tap.
    void Answer(engine::Handle<toolkit::Sprite> CgMessagerBox::*button) {
        // A fatal assertion in a helper returns from the helper alone; the calling test carries on
        // with its next line.
        ASSERT_NE(current(), nullptr);
        // 0.6 s is 18 frames at 30 frames a second, past the half second in which a button drops a
        // second click.
        RunSeconds(0.6);
        // The member pointer is applied to current() after the wait, so the button belongs to the
        // box that is up at the moment of the tap.
        Tap(&(current()->*button)->gameObject());
    }
};

TEST_F(MessageBoxTest, OneButtonRequestsAreShownOneAtATimeInOrder) {
    std::vector<int> answered;
    // k is captured by value because the callbacks run after the loop has ended, while answered is
    // captured by reference and outlives them all.
    for (int k = 1; k <= 3; ++k)
        boxes().ShowMessageBoxOneBtn("box " + std::to_string(k), "好", [&answered, k] { answered.push_back(k); });
    EXPECT_EQ(shownText(), "box 1");
    // The first request goes straight to the screen, so of three only boxes 2 and 3 are waiting.
    EXPECT_EQ(boxes().msgs.size(), 2u);
    Answer(&CgMessagerBox::BtnOneBtn);
    EXPECT_EQ(shownText(), "box 2");
    Answer(&CgMessagerBox::BtnOneBtn);
    EXPECT_EQ(shownText(), "box 3");
    Answer(&CgMessagerBox::BtnOneBtn);
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(answered, (std::vector<int>{1, 2, 3}));
    // The children are counted a frame after the last answer, which gives the removal of that box
    // time to finish.
    RunFrames(1);
    EXPECT_EQ(boxes().parent()->childCount(), 1u);  // only FullBg is left: every box was destroyed
}

TEST_F(MessageBoxTest, AnsweringNoToTheFirstExitQuestionShowsTheSecond) {
    int quits = 0;
    auto ask = [&] { boxes().ShowMessageBoxTwoBtn("是否退出游戏", "是", [&] { ++quits; }, "不", {}); };
    ask();  // the back key
    ask();  // the back key again, before answering
    // An identical question is not merged with the one on screen: the first is shown and the
    // repeat waits.
    EXPECT_EQ(boxes().msgs.size(), 1u);
    // "不" carries an empty callback. The tap must still close the box and bring up the next one.
    Answer(&CgMessagerBox::Btn2);
    EXPECT_EQ(shownText(), "是否退出游戏");
    EXPECT_TRUE(boxes().msgs.empty());
    Answer(&CgMessagerBox::Btn1);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(current(), nullptr);
}

TEST_F(MessageBoxTest, ButtonCaptionsTakeTheLocalisedYesNoAndGood) {
    SettingManager::inst().SetLanguageType(GameConfig::LanguageType::EN);
    // The Chinese captions act as keys here: in English 是 becomes Yes and 不 becomes No.
    boxes().ShowMessageBoxTwoBtn("Quit?", "是", {}, "不", {});
    EXPECT_EQ(current()->Btn1Txt->text(), "Yes");
    EXPECT_EQ(current()->Btn2Txt->text(), "No");
    EXPECT_FALSE(current()->BtnOneBtn->gameObject().activeSelf());
    Answer(&CgMessagerBox::Btn1);
    // "Later" has no translation and passes through unchanged, while 好 beside it becomes OK.
    boxes().ShowMessageBoxTwoBtn("Again?", "好", {}, "Later", {});
    EXPECT_EQ(current()->Btn1Txt->text(), "OK");
    EXPECT_EQ(current()->Btn2Txt->text(), "Later");
    // Back to the language whose captions the other tests compare against, such as 是 and 不.
    SettingManager::inst().SetLanguageType(GameConfig::LanguageType::CN);
}

TEST_F(MessageBoxTest, AToastIsShownAtOnceBesideABoxAndGoesAway) {
    boxes().ShowMessageBoxOneBtn("a box", "好", {});
    boxes().ShowMessageBoxNoBtn("暂时没有可用视频", 1);
    // A box is up, so a queued toast would be counted here; the empty queue shows that it bypassed
    // msgs.
    EXPECT_TRUE(boxes().msgs.empty());
    engine::GameObject* layer = boxes().parent();
    engine::GameObject* toast = nullptr;
    // current() still returns the box with the button, so the toast has to be found among the
    // children of the layer by its type.
    for (engine::GameObject* child : layer->children()) {
        auto* b = child->GetComponent<CgMessagerBox>();
        if (b && b->type == CgMessagerBox::MsgType::NoBtn) toast = child;
    }
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetComponent<CgMessagerBox>()->ContentNoBtn->text(), "暂时没有可用视频");
    // The handle is taken while the toast is alive and turns false once the object is destroyed,
    // where the raw pointer would dangle. The toast lasts 1 s, so 1.2 s is enough.
    engine::Handle<engine::GameObject> t(toast);
    RunSeconds(1.2);
    EXPECT_FALSE(t);
    EXPECT_NE(current(), nullptr);  // the box stays
}

TEST_F(MessageBoxTest, EmptyContentShowsNothingAndAQueuedOneIsPassedOver) {
    boxes().ShowMessageBoxOneBtn("", "好", {});
    EXPECT_EQ(current(), nullptr);
    boxes().ShowMessageBoxNoBtn("", 1);
    boxes().ShowMessageBoxOneBtn("first", "好", {});
    boxes().ShowMessageBoxOneBtn("", "好", {});
    boxes().ShowMessageBoxOneBtn("third", "好", {});
    // One answer leads from "first" to "third": the empty request between them needs no tap of its
    // own and does not stall the queue.
    Answer(&CgMessagerBox::BtnOneBtn);
    EXPECT_EQ(shownText(), "third");
}

TEST_F(MessageBoxTest, TheFullBackgroundFollowsTheMaskFlag) {
    // The last argument asks for the full background. Answering the only box must switch it off
    // again, or it would stay over the screen.
    boxes().ShowMessageBoxOneBtnTween("with background", "好", {}, true);
    ASSERT_TRUE(boxes().fullBg);
    EXPECT_TRUE(boxes().fullBg->activeSelf());
    Answer(&CgMessagerBox::BtnOneBtn);
    EXPECT_FALSE(boxes().fullBg->activeSelf());
}

TEST_F(MessageBoxTest, EveryButtonIsBigEnoughForAChildsFinger) {
    boxes().ShowMessageBoxTwoBtn("two", "是", {}, "不", {});
    boxes().ShowMessageBoxOneBtn("one", "好", {});
    // Sprite and collider are measured separately: the sprite is what the child sees, but the
    // collider is what takes the tap, so a big picture over a small collider would still be hard
    // to hit.
    auto check = [](toolkit::Sprite* button) {
        ASSERT_NE(button, nullptr);
        EXPECT_GE(button->width(), 96) << button->gameObject().name();
        EXPECT_GE(button->height(), 96) << button->gameObject().name();
        auto* box = button->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_GE(box->size.x, 96) << button->gameObject().name();
        EXPECT_GE(box->size.y, 96) << button->gameObject().name();
    };
    check(current()->Btn1.Get());
    check(current()->Btn2.Get());
    // The one-button box is second in the queue, so the two-button box has to be answered before
    // BtnOneBtn can be measured on a box that uses it.
    Answer(&CgMessagerBox::Btn1);
    check(current()->BtnOneBtn.Get());
}

// A toddler who presses back and then the bright button stays in the app:
// "是" (quit) is the plain one on the left, "不" the green one on the right.
TEST_F(MessageBoxTest, TheExitBoxInvitesToStay) {
    int quits = 0;
    boxes().ShowMessageBoxTwoBtn("是否退出游戏", "是", [&] { ++quits; }, "不", {});
    CgMessagerBox* box = current();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->Btn1 && box->Btn2);
    EXPECT_EQ(box->Btn1Txt->text(), "是");
    EXPECT_EQ(box->Btn2Txt->text(), "不");
    EXPECT_LT(box->Btn1->transform().position().x, box->Btn2->transform().position().x) << "是 left, 不 right";
    EXPECT_EQ(box->Btn2->spriteName(), "btn_green");
    EXPECT_EQ(box->Btn1->spriteName(), "btn_plain");
    Answer(&CgMessagerBox::Btn2);
    EXPECT_EQ(quits, 0) << "the green button keeps the app open";
}

// Steps the loading screen, the batch loader and the black screen frame by frame. The LoadingUI
// that the manager returns survives hiding and is returned again on the next show, so a test can
// keep its pointer and watch the tip, the bar and the active flag change.
class LoadingTest : public UITest {
protected:
    void SetUp() override { uitest::InitUI(); }
    CgLoadingManager& loading() { return CgLoadingManager::inst(); }
    // Tips repeat now and then: counts the times one is set, frame by frame.
    int TipChangesOverTenAndAHalfSeconds(LoadingUI& ui) {
        int changes = 0;
        // Blanking the label makes every new tip visible as a change, even if the same text is
        // drawn twice in a row.
        ui.Tip->SetText("");
        // 315 frames are 10.5 s at 30 frames a second. Tips due at 2, 4, 6, 8 and 10 s give five
        // changes, with half a second to spare before and after the last one.
        for (int frame = 0; frame < 315; ++frame) {
            RunFrames(1);
            if (!ui.Tip->text().empty()) {
                ++changes;
                ui.Tip->SetText("");
            }
        }
        return changes;
    }
};

TEST_F(LoadingTest, TheScreenHidesShortlyAfterReaching100) {
    LoadingUI* ui = loading().ShowLoadingUI({}, true);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->gameObject().parent(), loading().parent());
    // At 99 the screen has to outlast half a second, far longer than the hide delay, so it is
    // reaching 100 that starts the hide and not the time since the last report.
    loading().SetProgress(99);
    RunSeconds(0.5);
    EXPECT_TRUE(ui->gameObject().activeSelf());
    EXPECT_EQ(ui->BarProgress->text(), "99%");
    loading().SetProgress(100);
    loading().SetProgress(50);  // does not cancel the hide
    EXPECT_TRUE(ui->gameObject().activeSelf());
    RunFrames(1);  // 0.033 s: past the 0.03 s delay
    EXPECT_FALSE(ui->gameObject().activeSelf());
    // Shown again, it is the same screen.
    EXPECT_EQ(loading().ShowLoadingUI({}, false), ui);
}

// Off, the screen holds none of its full-screen pictures; shown again it has
// them all back.
TEST_F(LoadingTest, PicturesAreLetGoWhileTheScreenIsOff) {
    LoadingUI* ui = loading().ShowLoadingUI();
    ASSERT_NE(ui, nullptr);
    auto pictured = [ui] {
        int n = 0;
        // The true argument takes in inactive children; without it the count after hiding could be
        // zero merely because the screen is off.
        for (auto* t : ui->gameObject().GetComponentsInChildren<toolkit::Texture>(true)) n += t->mainTexture() != nullptr;
        return n;
    };
    // The count is taken from the template and not fixed here. It must be above zero, or the
    // comparison after the second show would prove nothing.
    const int shown = pictured();
    ASSERT_GT(shown, 0);
    // A weak pointer does not keep the picture in memory, so expired() shows that every owner has
    // released it and not just the widget.
    std::weak_ptr<engine::Texture> background = ui->Bg->mainTexture();
    loading().HideLoadingUI();
    EXPECT_EQ(pictured(), 0);
    EXPECT_TRUE(background.expired());
    EXPECT_EQ(loading().ShowLoadingUI(), ui);
    EXPECT_EQ(pictured(), shown);
    EXPECT_TRUE(ui->Bg->mainTexture());
}

TEST_F(LoadingTest, TheTipChangesEveryTwoSecondsWhileTheScreenIsUp) {
    LoadingUI* ui = loading().ShowLoadingUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->Tip->text().empty());
    EXPECT_TRUE(ui->Bg->mainTexture());  // the first picture of the series
    EXPECT_EQ(TipChangesOverTenAndAHalfSeconds(*ui), 5);
    loading().HideLoadingUI();
    // With the label blank, an empty text 4 s later, two tip periods on, shows that the tip
    // routine stopped with the screen.
    ui->Tip->SetText("");
    RunSeconds(4);
    EXPECT_TRUE(ui->Tip->text().empty());
}

// Shown again while it is up (the start-up shows it before the main state's
// routine does): the same tip stays and it still changes every 2 seconds.
TEST_F(LoadingTest, ShowingTheScreenWhileItIsUpKeepsItsTipAndItsPace) {
    LoadingUI* ui = loading().ShowLoadingUI({}, true);
    ASSERT_NE(ui, nullptr);
    // Ten frames are a third of a second, well before the first change at 2 s, so the tip must
    // still be the same one.
    RunFrames(10);
    const std::string tip = ui->Tip->text();
    EXPECT_EQ(loading().ShowLoadingUI({}, true), ui);
    EXPECT_EQ(ui->Tip->text(), tip);
    // A second tip routine running beside the first would bring about ten changes where five are
    // expected.
    EXPECT_EQ(TipChangesOverTenAndAHalfSeconds(*ui), 5);
}

TEST_F(LoadingTest, ABatchLoadReportsEachItemAndEndsAt100) {
    std::vector<int> seen;
    bool done = false;
    auto* bar = world().CreateGameObject("bar")->AddComponent<toolkit::ProgressBar>();
    // The half added before the cast keeps a float just under a whole percent from being cut to
    // the number below.
    bar->onChange.Add([&](toolkit::ProgressBar& b) { seen.push_back(static_cast<int>(b.value() * 100 + 0.5f)); });
    CgCustomLoadManager::inst().LoadAssetListAsynCustomUI(std::vector<std::string>{"UI/UIMask", "", "no/such"},
                                                          [&] { done = true; }, bar);
    RunFrames(6);
    EXPECT_TRUE(done);
    // The empty name and the unknown path count as items too, so the bar still reaches 100. The
    // steps are whole percents cut down, 100/3 = 33 and 200/3 = 66; an exact two thirds would have
    // come out of the lambda as 67.
    EXPECT_EQ(seen, (std::vector<int>{33, 66, 100}));

    done = false;
    // This variant takes asset ids and reports to the loading screen, so progress is read from the
    // manager.
    CgCustomLoadManager::inst().LoadAssetListAsynDefaultUI(std::vector<std::int64_t>{30100001, 30100002},
                                                           [&] { done = true; });
    RunFrames(6);
    EXPECT_TRUE(done);
    EXPECT_EQ(loading().Progress(), 100);
    EXPECT_FALSE(loading().ui()->gameObject().activeSelf());  // hid itself at 100
}

TEST_F(LoadingTest, TheBlackScreenFadesInLinearlyAndGoesAway) {
    BlackScreenUIManager& black = BlackScreenUIManager::inst();
    ASSERT_TRUE(black._pan);
    black.BlackScreen(1.0f);
    EXPECT_TRUE(black._pan->gameObject().activeSelf());
    RunSeconds(0.5);
    // Halfway through a 1 s fade the alpha is 0.5. One frame moves it by about 0.033, which the
    // tolerance of 0.05 covers.
    EXPECT_NEAR(black._tex->alpha(), 0.5f, 0.05f);
    RunSeconds(0.6);
    EXPECT_FALSE(black._pan->gameObject().activeSelf());
    EXPECT_FALSE(black.blackComponent);
}

TEST(BlackScreenWithoutRoot, SaysWhatIsMissing) {
    // InitUI() is not called here, so there is no panel to fade. The request must end in one log
    // line and no crash.
    testsupport::TestEngine e({.sdl = true});
    testsupport::LogCapture log;
    BlackScreenUIManager::inst().BlackScreen(1);
    EXPECT_EQ(log.CountExact("panel is null???"), 1);
}

}  // namespace
