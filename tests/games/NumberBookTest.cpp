// The number book (game 5) and the middle number (game 8), played through
// the launcher and the real input path.
#include <gtest/gtest.h>

#include <string>

#include "assets/AssetManager.h"
#include "data/settings/SettingManager.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Texture.h"
#include "games/numbers/book/KownNumberShowWindow.h"
#include "games/numbers/book/KownNumberWindow.h"
#include "games/numbers/book/NumberBookGames.h"
#include "games/numbers/middle/MiddleNumberWindow.h"
#include "ShellFixture.h"
#include "shell/result/EndWindow.h"
#include "sound/SoundManager.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "toolkit/Texture.h"
#include "ui/components/list/CgListView.h"
#include "ui/overlay/CgMessagerBox.h"
#include "ui/overlay/MessageBoxManager.h"

namespace {

std::shared_ptr<engine::AudioClip> Clip(const std::string& path) {
    return AssetManager::LoadAsset<engine::AudioClip>(path);
}
// `Number("yue", 7)` loads "number/se/yue/7". The folder names the language and the file the
// number.
std::shared_ptr<engine::AudioClip> Number(const char* lang, int n) {
    return Clip(std::string("number/se/") + lang + "/" + std::to_string(n));
}

class NumberBookTest : public shelltest::ShellTest {
protected:
    NumberBookTest() {
        RegisterNumberBookGames();
        // Sound effects must be on, because most of these tests recognise an answer by the clip it
        // plays.
        SettingManager::inst().SetIsOpenSe(true);
    }
    // Whether an effect source is playing `clip` now.
    bool Playing(const std::shared_ptr<engine::AudioClip>& clip) {
        // A source without a clip must not count as a match for a clip that failed to load.
        if (!clip) return false;
        for (auto* s : SoundManager::inst().EffectSources())
            if (s->isPlaying() && s->clip() == clip) return true;
        return false;
    }
    bool PlayingId(std::int64_t id) { return Playing(SoundManager::inst().VoiceForAssetId(id).sound); }
    // Silences what earlier steps started, so that a clip found by the next check was begun after
    // this call.
    void StopSounds() { SoundManager::inst().Stop(); }
};

// --- the number book ---

TEST_F(NumberBookTest, TheBookListsOneToTenAndTheFourthOpensFour) {
    PlatformTool::JumpToGame(5);
    // The book is on top as soon as the launch returns; no frame has to run first.
    KownNumberWindow* book = TopWindow<KownNumberWindow>();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(services->launches, std::vector<int>{5}) << "the launch is counted";
    EXPECT_EQ(services->Count("banner-show"), 1);
    ASSERT_EQ(book->list->Length(), 10);
    for (int i = 0; i < 10; ++i) {
        auto* tex = book->list->GetItem(i)->GetUIComponent<toolkit::Texture>("tex");
        ASSERT_NE(tex, nullptr);
        ASSERT_NE(tex->mainTexture(), nullptr);
        // List items count from 0 and pictures from 1, so item 3 shows "number/4" and opens number
        // 4 below.
        EXPECT_EQ(tex->mainTexture()->name, "number/" + std::to_string(i + 1));
    }
    Tap(&book->list->GetItem(3)->gameObject());
    KownNumberShowWindow* detail = TopWindow<KownNumberShowWindow>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->numId, 4);
    EXPECT_EQ(detail->lab_cn->text(), "4");
    EXPECT_EQ(detail->lab_en->text(), "four");
    ASSERT_NE(detail->Cg3DTexture->mainTexture(), nullptr);
    EXPECT_EQ(detail->Cg3DTexture->mainTexture()->name, "number/4");
    // The service counts add up over the whole test: one show for the list, one hide for the
    // detail, a second show on the way back and a second hide on closing.
    EXPECT_EQ(services->Count("banner-hide"), 1) << "no banner over the detail";

    Tap(&detail->btnClose->gameObject());
    EXPECT_EQ(TopWindow<KownNumberWindow>(), book);
    EXPECT_EQ(services->Count("banner-show"), 2) << "back over the list, the banner returns";
    e.RunSeconds(0.6);
    // A handle turns false once its object is destroyed. The raw pointer could not be tested for
    // that.
    engine::Handle<KownNumberWindow> old(book);
    Tap(&book->btnClose->gameObject());
    EXPECT_FALSE(old) << "closing destroys the book";
    EXPECT_EQ(services->Count("banner-hide"), 2);
}

TEST_F(NumberBookTest, TheThreeButtonsSayTheNumberInTheirLanguage) {
    PlatformTool::JumpToGame(5);
    KownNumberWindow* book = TopWindow<KownNumberWindow>();
    ASSERT_NE(book, nullptr);
    // Opens the detail directly, without a tap on the list, since this test is about the three
    // buttons.
    book->ShowNumber(7);
    KownNumberShowWindow* detail = TopWindow<KownNumberShowWindow>();
    ASSERT_NE(detail, nullptr);
    // The buttons name their language, whatever the voice setting says.
    SettingManager::inst().VoiceType = static_cast<int>(GameConfig::VoiceType::EN);
    const std::pair<toolkit::Sprite*, const char*> buttons[] = {
        {detail->GuoYu.Get(), "cn"}, {detail->YueYu.Get(), "yue"}, {detail->En.Get(), "en"}};
    for (auto [button, lang] : buttons) {
        // Each language starts from silence, so the previous button's clip cannot be taken for
        // this one's.
        StopSounds();
        e.RunSeconds(0.6);
        Tap(&button->gameObject());
        EXPECT_TRUE(Playing(Number(lang, 7))) << lang;
    }
}

TEST_F(NumberBookTest, ANumberOutsideTheBookIsCappedOrShowsNoText) {
    PlatformTool::JumpToGame(5);
    // `ShowNumber` caps its argument, so 12 opens the detail on 10.
    TopWindow<KownNumberWindow>()->ShowNumber(12);
    KownNumberShowWindow* detail = TopWindow<KownNumberShowWindow>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->numId, 10);
    EXPECT_EQ(detail->lab_en->text(), "ten");

    shelltest::LogLines log;
    // Goes past that cap by setting the detail itself. The text arrays have 11 entries, 0 to 10,
    // so 11 is the first index outside. The two labels each look up their text, which gives two
    // log lines and two empty strings.
    detail->SetData(11);
    EXPECT_EQ(detail->lab_cn->text(), "");
    EXPECT_EQ(detail->lab_en->text(), "");
    EXPECT_EQ(log.Count("index < 0 || index >= arr.Length,index=11,arr.Length=11"), 2);
    EXPECT_EQ(detail->Cg3DTexture->mainTexture()->name, "number/10") << "the last picture stays";
}

// --- the middle number ---

class MiddleNumberTest : public NumberBookTest {
protected:
    // Null when the launch did not leave this game on top.
    MiddleNumberWindow* Open() {
        PlatformTool::JumpToGame(8);
        return TopWindow<MiddleNumberWindow>();
    }
    // Labels and buttons are matched by position. Null means that no button offers `n`, which the
    // tests also use to show that a number is absent.
    toolkit::Sprite* ButtonShowing(MiddleNumberWindow* w, int n) {
        toolkit::Label* labels[] = {w->lab1.Get(), w->lab2.Get(), w->lab3.Get()};
        toolkit::Sprite* buttons[] = {w->anw1.Get(), w->anw2.Get(), w->anw3.Get()};
        for (int i = 0; i < 3; ++i)
            if (labels[i]->text() == std::to_string(n)) return buttons[i];
        return nullptr;
    }
    // The middle of the hint, as a child reads it.
    int Middle(MiddleNumberWindow* w) { return std::stoi(w->text_1->text()) + 1; }
    toolkit::Sprite* AWrongButton(MiddleNumberWindow* w) {
        toolkit::Sprite* buttons[] = {w->anw1.Get(), w->anw2.Get(), w->anw3.Get()};
        // `rind()` is the position of the right button, so the next one round is wrong for any
        // value: 0 gives 1, and 2 gives 0.
        return buttons[(w->rind() + 1) % 3];
    }
};

TEST_F(MiddleNumberTest, TheHintAndTheButtonsShowTheQuestion) {
    MiddleNumberWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(services->launches, std::vector<int>{8});
    EXPECT_EQ(services->Count("banner-show"), 1);
    EXPECT_EQ(w->curQuestion(), 1);
    // The hint shows the two neighbours of the answer: for 5 it reads "4" and "6".
    EXPECT_EQ(w->text_1->text(), std::to_string(w->rightAns() - 1));
    EXPECT_EQ(w->text_2->text(), std::to_string(w->rightAns() + 1));
    EXPECT_NE(ButtonShowing(w, w->rightAns()), nullptr);
    // The neighbours are already in the hint and must not be offered as answers too.
    EXPECT_EQ(ButtonShowing(w, w->rightAns() - 1), nullptr);
    EXPECT_EQ(ButtonShowing(w, w->rightAns() + 1), nullptr);
    EXPECT_FALSE(w->fg->activeSelf());
}

TEST_F(MiddleNumberTest, AWrongAnswerBuzzesMarksAndKeepsTheQuestion) {
    MiddleNumberWindow* w = Open();
    ASSERT_NE(w, nullptr);
    const std::string before = w->text_1->text();
    toolkit::Sprite* wrong = AWrongButton(w);
    // The second attempt shows that the game takes answers again after the first feedback and
    // reacts in the same way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        StopSounds();
        Tap(&wrong->gameObject());
        EXPECT_TRUE(PlayingId(MiddleNumberWindow::kWrongSound)) << attempt;
        EXPECT_TRUE(w->fg->activeSelf());
        EXPECT_TRUE(w->cuo->activeSelf());
        EXPECT_FALSE(w->dui->activeSelf());
        EXPECT_EQ(w->cuo->transform().localPosition(), wrong->transform().localPosition()) << "the mark on the button";
        // Taps during the feedback are not judged.
        StopSounds();
        // The right button is tapped on purpose. Judged, it would say the number; taken as wrong,
        // it would buzz. Neither clip may be heard.
        Tap(&ButtonShowing(w, w->rightAns())->gameObject());
        EXPECT_FALSE(PlayingId(MiddleNumberWindow::kWrongSound));
        EXPECT_FALSE(Playing(Number("cn", w->rightAns())));
        // Long enough for the feedback to end. The overlay is then gone, answers are accepted, and
        // the question and its hint are unchanged.
        e.RunSeconds(1.6);
        EXPECT_FALSE(w->fg->activeSelf());
        EXPECT_TRUE(w->isCanAns());
        EXPECT_EQ(w->curQuestion(), 1);
        EXPECT_EQ(w->text_1->text(), before);
    }
}

TEST_F(MiddleNumberTest, EightRightAnswersOpenTheResultAndAgainStartsOver) {
    MiddleNumberWindow* w = Open();
    ASSERT_NE(w, nullptr);
    for (int q = 1; q <= 8; ++q) {
        ASSERT_EQ(w->curQuestion(), q);
        StopSounds();
        // Read from the hint before the tap, and again for each question, because the hint changes
        // once the feedback is over.
        const int middle = Middle(w);
        Tap(&ButtonShowing(w, middle)->gameObject());
        EXPECT_TRUE(Playing(Number("cn", middle))) << "the number is said in Mandarin, " << q;
        EXPECT_TRUE(w->dui->activeSelf());
        // The eighth answer has no question after it. Its feedback is still running when the loop
        // ends, and the wait below carries it through to the result window.
        if (q < 8) {
            e.RunSeconds(1.6);
            // The slide may already be over at this moment, so resting at the origin is accepted
            // as well as moving.
            EXPECT_TRUE(w->content->isPlaying() || w->content->transform().localPosition() == glm::vec3(0))
                << "the next question slides in";
            e.RunSeconds(0.5);
        }
    }
    // Cuts off the spoken number; the wait that follows then opens the result window and starts
    // the praise.
    StopSounds();
    e.RunSeconds(1.6);
    EndWindow* end = TopWindow<EndWindow>();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->CurWin.Get(), w);
    EXPECT_EQ(end->sp_star->spriteName(), "RatingStars5");
    EXPECT_TRUE(PlayingId(40100111)) << "the praise";

    Tap(&end->btn_again->gameObject());
    EXPECT_EQ(TopWindow<MiddleNumberWindow>(), w);
    EXPECT_EQ(w->curQuestion(), 1);
    EXPECT_TRUE(w->isCanAns());
}

TEST_F(MiddleNumberTest, ReturnFromTheResultClosesTheGame) {
    MiddleNumberWindow* w = Open();
    ASSERT_NE(w, nullptr);
    engine::Handle<MiddleNumberWindow> game(w);
    for (int q = 1; q <= 8; ++q) {
        // Answers by position without going through input. The wait after it is needed because
        // answers are not taken during the feedback.
        w->ans(w->rind());
        e.RunSeconds(1.6);
    }
    EndWindow* end = TopWindow<EndWindow>();
    ASSERT_NE(end, nullptr);
    e.RunSeconds(0.6);
    Tap(&end->btn_return->gameObject());
    e.RunFrames(2);
    EXPECT_FALSE(game);
    EXPECT_EQ(services->Count("banner-hide"), 1);
}

TEST_F(MiddleNumberTest, ClosingMidFeedbackStopsTheRoutine) {
    MiddleNumberWindow* w = Open();
    ASSERT_NE(w, nullptr);
    engine::Handle<MiddleNumberWindow> game(w);
    w->ans(w->rind());
    // Closed while the feedback of the right answer is still running. The handle shows that the
    // window is gone at once, before any waiting.
    Tap(&w->btnClose->gameObject());
    EXPECT_FALSE(game);
    e.RunSeconds(2);  // the feedback would have asked the next question
    EXPECT_EQ(TopWindow<EndWindow>(), nullptr);
}

TEST_F(MiddleNumberTest, TheBackKeyMidQuestionAsksAndNoKeepsTheQuestion) {
    MiddleNumberWindow* w = Open();
    ASSERT_NE(w, nullptr);
    const int right = w->rightAns();
    Key(engine::KeyCode::Escape);
    CgMessagerBox* box = MessageBoxManager::inst().CurrentMsgBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ContentHasBtn->text(), "是否退出游戏");
    // The tap lands where the right button is, but the box is above it. Had the answer been taken,
    // the game would be in its feedback and `isCanAns()` would be false.
    Tap(&ButtonShowing(w, right)->gameObject());
    EXPECT_EQ(w->curQuestion(), 1) << "the box covers the game";
    EXPECT_TRUE(w->isCanAns());
    Tap(&box->Btn2->gameObject());  // "不"
    e.RunSeconds(0.6);
    EXPECT_EQ(MessageBoxManager::inst().CurrentMsgBox(), nullptr);
    EXPECT_EQ(TopWindow<MiddleNumberWindow>(), w);
    // The answer was noted before the box appeared, so an equal value shows that no new question
    // was asked.
    EXPECT_EQ(w->rightAns(), right);
    StopSounds();
    Tap(&ButtonShowing(w, right)->gameObject());
    EXPECT_TRUE(Playing(Number("cn", right))) << "the same question, still open";
}

TEST_F(MiddleNumberTest, ACantoneseVoiceSettingSpeaksCantonese) {
    // Set before the launch, so the whole game runs with this voice.
    SettingManager::inst().VoiceType = static_cast<int>(GameConfig::VoiceType::YUE);
    MiddleNumberWindow* w = Open();
    ASSERT_NE(w, nullptr);
    for (int q = 1; q <= 8; ++q) {
        StopSounds();
        const int middle = Middle(w);
        w->ans(w->rind());
        EXPECT_TRUE(Playing(Number("yue", middle))) << q;
        // Checked along with the Cantonese clip, so a number spoken in both languages at once
        // would fail.
        EXPECT_FALSE(Playing(Number("cn", middle)));
        e.RunSeconds(1.6);
    }
    // The wait after the eighth answer has opened the result window, whose praise follows the
    // voice setting: 40100112 here, 40100111 in the Mandarin run above.
    EXPECT_TRUE(PlayingId(40100112)) << "the Cantonese praise";
    EXPECT_FALSE(PlayingId(40100111));
}

}  // namespace
