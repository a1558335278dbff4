// Counting candies and fingers, addition and subtraction, launched from the
// menu's launcher and played through the real input path.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "ShellFixture.h"
#include "assets/AssetManager.h"
#include "core/GameConfig.h"
#include "data/settings/SettingManager.h"
#include "engine/AudioSource.h"
#include "engine/HostServices.h"
#include "engine/Texture.h"
#include "games/numbers/arithmetic/AddWindow.h"
#include "games/numbers/arithmetic/SubWindow.h"
#include "games/numbers/common/NumberQuizGames.h"
#include "games/numbers/counting/ShuCandyWindow.h"
#include "games/numbers/counting/ShuFingerWindow.h"
#include "shell/result/EndWindow.h"
#include "sound/SoundManager.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "toolkit/Texture.h"
#include "ui/components/list/CgListView.h"
#include "ui/overlay/CgMessagerBox.h"
#include "ui/overlay/MessageBoxManager.h"
#include "util/UtilsRandom.h"

namespace {

using NT = NumberGameTools::SE_TYPE;

// The type is the number handed to the launcher, and the same number is recorded when a launch is
// counted. The name only labels failures.
struct Game {
    const char* name;
    int type;
};
const Game kGames[] = {{"candies", 12}, {"fingers", 6}, {"addition", 9}, {"subtraction", 10}};

// All four games are handled through their common NumberAnswerWindow, so one test can loop over
// them; tests about one game's pictures cast to its own window. Time moves only when a test runs
// the engine, which lets checks be placed before, during or after the mark.
class NumberQuizTest : public shelltest::ShellTest {
protected:
    // Registration comes before any launch, and the seed makes the drawn questions the same on
    // each run.
    NumberQuizTest() {
        RegisterNumberQuizGames();
        UtilsRandom::Seed(2024);
    }
    // The voice setting lives in a singleton that outlasts the test. Resetting it here also covers
    // a test that an assertion ended early, so the next one starts with the common voice.
    ~NumberQuizTest() override { SettingManager::inst().VoiceType = static_cast<int>(GameConfig::VoiceType::COMMON); }

    NumberAnswerWindow* Open(int type) {
        PlatformTool::JumpToGame(type);
        e.RunSeconds(0.1);
        return TopWindow<NumberAnswerWindow>();
    }
    // Follows the numbering of rind: 0, 1 and 2 stand for anw1, anw2 and anw3.
    toolkit::Sprite* Button(NumberAnswerWindow* w, int ind) {
        return ind == 0 ? w->anw1.Get() : ind == 1 ? w->anw2.Get() : w->anw3.Get();
    }
    // A failed assertion in here leaves only this helper; the calling test carries on.
    void Answer(NumberAnswerWindow* w, int ind) {
        toolkit::Sprite* b = Button(w, ind);
        ASSERT_NE(b, nullptr);
        Tap(&b->gameObject());
    }
    // The next button round the circle, so with rind at 2 it is button 0 and never the right one.
    int WrongButton(NumberAnswerWindow* w) { return (w->rind + 1) % 3; }
    // Answers right and waits out the mark and the slide-in.
    void AnswerRight(NumberAnswerWindow* w) {
        Answer(w, w->rind);
        e.RunSeconds(w->showTime + 0.6);
    }

    std::shared_ptr<engine::AudioClip> Clip(std::int64_t id) { return SoundManager::inst().VoiceForAssetId(id).sound; }
    // The language picks the folder and the number the clip, so a test can ask for the Mandarin
    // and the Cantonese reading of one number separately.
    std::shared_ptr<engine::AudioClip> Number(NT type, int n) {
        return AssetManager::LoadAsset<engine::AudioClip>(NumberGameTools::NumberPath(type, std::to_string(n)));
    }
    // Identity decides, as the same asset is expected to be the same object. A clip that did not
    // load counts as not playing.
    bool Playing(const std::shared_ptr<engine::AudioClip>& clip) {
        if (!clip) return false;
        for (auto* s : SoundManager::inst().EffectSources())
            if (s->isPlaying() && s->clip() == clip) return true;
        return false;
    }
    // Lets every effect end, so that the next one is heard alone.
    void Quiet() { e.RunSeconds(3); }
};

TEST_F(NumberQuizTest, EachGameOpensWithAQuestionTheBannerAndItsLaunchCounted) {
    const int adsInits = services->Count("ads 0");  // the root's own at start
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        // The service counters keep growing over the loop, so each game is measured against the
        // value just before it opens.
        const int banners = services->Count("banner-show");
        NumberAnswerWindow* w = Open(g.type);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(services->launches.back(), g.type);
        EXPECT_EQ(services->Count("banner-show"), banners + 1);
        EXPECT_EQ(w->curQuestion, 1);
        EXPECT_TRUE(w->isCanAns);
        EXPECT_EQ(w->lab1->text(), std::to_string(w->ansNum1));
        EXPECT_EQ(w->lab2->text(), std::to_string(w->ansNum2));
        EXPECT_EQ(w->lab3->text(), std::to_string(w->ansNum3));
        // The order matches the buttons, so indexing with rind proves that the right answer is on
        // the button that will be judged right.
        const int nums[] = {w->ansNum1, w->ansNum2, w->ansNum3};
        EXPECT_EQ(nums[w->rind], w->rightAns);
        EXPECT_FALSE(w->fg->activeSelf());
        // Taken before closing because w may not be touched once the window is gone.
        engine::Handle<NumberAnswerWindow> alive(w);
        const int hides = services->Count("banner-hide");
        Tap(&w->btnClose->gameObject());
        EXPECT_FALSE(alive) << "closing destroys the game";
        EXPECT_EQ(services->Count("banner-hide"), hides + 1);
        e.RunSeconds(0.6);
    }
    // Two calls over the whole loop, one for show and one for hide, also mean that the other three
    // games add none.
    EXPECT_EQ(services->Count("ads 0"), adsInits + 2) << "the addition window sets the banner's network up on show and hide";
}

TEST_F(NumberQuizTest, EightRightAnswersOpenTheResultWindowAndReplayStartsAgain) {
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        NumberAnswerWindow* w = Open(g.type);
        ASSERT_NE(w, nullptr);
        for (int q = 1; q <= 8; ++q) {
            // Checked before each answer, so a question that advanced twice, or not at all, is
            // caught at the question where it happened.
            ASSERT_EQ(w->curQuestion, q);
            ASSERT_EQ(TopWindow<NumberAnswerWindow>(), w);
            AnswerRight(w);
        }
        EndWindow* end = TopWindow<EndWindow>();
        ASSERT_NE(end, nullptr) << "the result window is on top";
        // The result window points back at the game, which stays alive beneath it. That is what
        // replay restarts and return closes.
        EXPECT_EQ(end->CurWin.Get(), w);
        EXPECT_EQ(end->sp_star->spriteName(), "RatingStars5");
        // The praise came with the result window; the last answer's number before it.
        EXPECT_FALSE(w->isCanAns);

        Tap(&end->btn_again->gameObject());
        EXPECT_EQ(TopWindow<NumberAnswerWindow>(), w);
        EXPECT_EQ(w->curQuestion, 1);
        EXPECT_TRUE(w->isCanAns);
        // A second full round is played to reach the result window again, this time to leave by
        // its return button.
        for (int q = 1; q <= 8; ++q) AnswerRight(w);
        end = TopWindow<EndWindow>();
        ASSERT_NE(end, nullptr);
        engine::Handle<NumberAnswerWindow> alive(w);
        Tap(&end->btn_return->gameObject());
        EXPECT_FALSE(alive) << "return closes the game";
        e.RunSeconds(0.6);
    }
}

TEST_F(NumberQuizTest, TheLastAnswerPlaysThePraise) {
    NumberAnswerWindow* w = Open(12);
    // Lowering the limit after opening makes the current question the last one, so a single right
    // answer ends the game.
    w->maxQuestion = 1;
    Quiet();
    Answer(w, w->rind);
    EXPECT_TRUE(Playing(Number(NT::CN, w->rightAns))) << "the right answer is said";
    // Just past the mark: the result window and the praise follow it rather than the tap.
    e.RunSeconds(w->showTime + 0.1);
    EXPECT_NE(TopWindow<EndWindow>(), nullptr);
    EXPECT_TRUE(Playing(Clip(40100111)));
}

TEST_F(NumberQuizTest, AWrongAnswerBuzzesEachTimeAndKeepsTheQuestion) {
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        NumberAnswerWindow* w = Open(g.type);
        // Both are kept from the start, so the later checks can prove that the question did not
        // change and the second try can press the same button.
        const int right = w->rightAns;
        const int wrong = WrongButton(w);
        Quiet();
        Answer(w, wrong);
        EXPECT_TRUE(Playing(Clip(NumberAnswerWindow::kWrongSound)));
        EXPECT_FALSE(w->isCanAns);
        EXPECT_TRUE(w->fg->activeSelf());
        EXPECT_TRUE(w->cuo->activeSelf());
        EXPECT_FALSE(w->dui->activeSelf());
        EXPECT_EQ(w->cuo->transform().localPosition(), Button(w, wrong)->gameObject().transform().localPosition())
            << "the mark sits on the pressed button";

        // While the mark is up the buttons take no answer, not even the right one.
        e.RunSeconds(0.6);
        Answer(w, w->rind);
        EXPECT_EQ(w->curQuestion, 1);
        EXPECT_FALSE(Playing(Number(NT::CN, right)));

        // Counted from 0.6 into the mark, a full showTime is sure to outlast it.
        e.RunSeconds(w->showTime);
        EXPECT_FALSE(w->fg->activeSelf());
        EXPECT_TRUE(w->isCanAns);
        // Lets the first buzzer die away, so that a buzzer heard after the next tap can only be
        // the second one.
        Quiet();
        Answer(w, wrong);
        EXPECT_TRUE(Playing(Clip(NumberAnswerWindow::kWrongSound))) << "the second wrong answer buzzes again";
        e.RunSeconds(w->showTime + 0.1);
        EXPECT_EQ(w->curQuestion, 1);
        EXPECT_EQ(w->rightAns, right) << "the same question stays";
        Tap(&w->btnClose->gameObject());
        e.RunSeconds(0.6);
    }
}

// Three taps come within about 0.2 seconds: the right button twice, then a wrong one. Only the
// first may act; a second accepted answer would lead to question 3, and an accepted wrong one
// would put up its own mark.
TEST_F(NumberQuizTest, ADoubleTapOnTheRightAnswerMovesOnOnce) {
    NumberAnswerWindow* w = Open(10);
    Answer(w, w->rind);
    e.RunSeconds(0.1);
    Answer(w, w->rind);
    e.RunSeconds(0.1);
    Answer(w, (w->rind + 1) % 3);
    e.RunSeconds(w->showTime + 0.6);
    EXPECT_EQ(w->curQuestion, 2) << "one question went, not two";
    EXPECT_TRUE(w->isCanAns);
}

TEST_F(NumberQuizTest, CountsStayInTheirRanges) {
    struct Range {
        int type, lo, hi;
    };
    // The type is followed by the lowest and highest right answer, both included: counts of 1 to
    // 10, sums of 2 to 12 and differences of 1 to 9.
    for (const Range r : {Range{12, 1, 10}, Range{6, 1, 10}, Range{9, 2, 12}, Range{10, 1, 9}}) {
        SCOPED_TRACE(r.type);
        NumberAnswerWindow* w = Open(r.type);
        // Far above the 600 questions asked below, so the game never reaches its result window
        // during the loop.
        w->maxQuestion = 100000;
        std::set<int> seen;
        for (int i = 0; i < 600; ++i) {
            // Called directly, which skips the taps and the waiting for marks and makes hundreds
            // of questions affordable.
            w->nextQuestion();
            ASSERT_GE(w->rightAns, r.lo);
            ASSERT_LE(w->rightAns, r.hi);
            seen.insert(w->rightAns);
            const std::set<int> shown{w->ansNum1, w->ansNum2, w->ansNum3};
            ASSERT_EQ(shown.size(), 3u);
            if (r.type == 9)
                for (int n : {w->ansNum1, w->ansNum2, w->ansNum3})
                    if (n != w->rightAns) ASSERT_LE(n, 6) << "addition distractors come from the operand range";
        }
        // As each answer was already held within the bounds, the right number of distinct values
        // means that the whole range came up. Addition needs 12 - 2 + 1 = 11.
        EXPECT_EQ(static_cast<int>(seen.size()), r.hi - r.lo + 1);
        Tap(&w->btnClose->gameObject());
        e.RunSeconds(0.6);
    }
}

TEST_F(NumberQuizTest, ACandyTappedTwiceCountsOnceAndTheCountIsSaid) {
    auto* w = static_cast<ShuCandyWindow*>(Open(12));
    w->SetCustomUI(4);  // four candies for this test
    e.RunFrames(2);
    ASSERT_EQ(w->list->Length(), 4);
    auto text = [&](int i) { return w->list->GetItem(i)->GetUIComponent<toolkit::Label>("text"); };
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(text(i)->gameObject().activeSelf()) << "no numbers before a tap";

    // The third candy is tapped first and shows 1: the label gives the order of tapping, not the
    // place in the list.
    Tap(&w->list->GetItem(2)->gameObject());
    EXPECT_TRUE(text(2)->gameObject().activeSelf());
    EXPECT_EQ(text(2)->text(), "1");
    EXPECT_TRUE(Playing(Number(NT::CN, 1)));
    Quiet();
    Tap(&w->list->GetItem(2)->gameObject());
    EXPECT_EQ(text(2)->text(), "1") << "the same candy again counts nothing";
    // Neither the next number nor the old one may be heard. The second check depends on the quiet
    // spell before the tap, without which the first 1 might still be sounding.
    EXPECT_FALSE(Playing(Number(NT::CN, 2)));
    EXPECT_FALSE(Playing(Number(NT::CN, 1)));
    EXPECT_EQ(w->clicked.Count(), 1);
    // Tapped out of order on purpose, so candies 0, 3 and 1 become 2, 3 and 4.
    for (int i : {0, 3, 1}) {
        Tap(&w->list->GetItem(i)->gameObject());
        EXPECT_TRUE(Playing(Number(NT::CN, w->clicked.Count())));
        e.RunSeconds(1);
    }
    EXPECT_EQ(text(0)->text(), "2");
    EXPECT_EQ(text(3)->text(), "3");
    EXPECT_EQ(text(1)->text(), "4");
    // The sprites are candies named 1 to 15.
    for (int i = 0; i < 4; ++i) {
        const std::string sprite = w->list->GetItem(i)->GetUIComponent<toolkit::Sprite>("sp")->spriteName();
        // stoi throws on a name that does not begin with a number, so this also fails for a sprite
        // of another kind.
        EXPECT_GE(std::stoi(sprite), 1);
        EXPECT_LE(std::stoi(sprite), 15);
    }
}

TEST_F(NumberQuizTest, CandiesCountWhileTheMarkIsUpAndANewQuestionCountsAfresh) {
    auto* w = static_cast<ShuCandyWindow*>(Open(12));
    Answer(w, WrongButton(w));
    ASSERT_TRUE(w->fg->activeSelf());
    e.RunSeconds(0.2);
    Tap(&w->list->GetItem(0)->gameObject());
    EXPECT_EQ(w->clicked.Count(), 1) << "the mark covers the buttons, not the candies";
    e.RunSeconds(w->showTime);
    AnswerRight(w);
    EXPECT_EQ(w->clicked.Count(), 0);
    // The number of candies is itself the answer, so the list must follow each new question.
    EXPECT_EQ(w->list->Length(), w->rightAns);
    // Labels switched on by earlier taps must be off again, whether the list reuses its items or
    // makes new ones.
    for (auto* item : w->list->GetItems())
        EXPECT_FALSE(item->GetUIComponent<toolkit::Label>("text")->gameObject().activeSelf());
}

// A count above five is split into a full hand and the rest: 7 shows 5 and 2, and 10 shows 5 and
// 5. Counting upwards on one window also checks that the single picture goes away when 5 turns to
// 6.
TEST_F(NumberQuizTest, FingersUpToFiveOnOneHandAboveOnTwo) {
    auto* w = static_cast<ShuFingerWindow*>(Open(6));
    auto name = [](toolkit::Texture* t) { return t->mainTexture() ? t->mainTexture()->name : std::string(); };
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        w->SetCustomUI(n);
        if (n <= 5) {
            EXPECT_TRUE(w->tex->gameObject().activeSelf());
            EXPECT_EQ(name(w->tex.Get()), "finger/" + std::to_string(n));
            EXPECT_FALSE(w->tex_1->gameObject().activeSelf());
            EXPECT_FALSE(w->tex_2->gameObject().activeSelf());
        } else {
            EXPECT_FALSE(w->tex->gameObject().activeSelf());
            EXPECT_EQ(name(w->tex_1.Get()), "finger/5");
            EXPECT_EQ(name(w->tex_2.Get()), "finger/" + std::to_string(n - 5));
            EXPECT_TRUE(w->tex_1->gameObject().activeSelf());
            EXPECT_TRUE(w->tex_2->gameObject().activeSelf());
            // Compared on the screen rather than by local position, so it proves what the player
            // sees: the full hand stands to the left.
            EXPECT_LT(toolkit::ScreenCenterOf(w->tex_1->gameObject())->x, toolkit::ScreenCenterOf(w->tex_2->gameObject())->x);
        }
    }
}

TEST_F(NumberQuizTest, AdditionCountsBothGroupsInOneRun) {
    auto* w = static_cast<AddWindow*>(Open(9));
    // The operands are set by hand so that the question is known and the two groups differ in
    // size.
    w->q1 = 2;
    w->q2 = 3;
    w->SetCustomUI(2, 3);
    e.RunFrames(2);
    EXPECT_EQ(w->question->text(), "2+3=?");
    ASSERT_EQ(w->list->Length(), 2);
    ASSERT_EQ(w->list2->Length(), 3);
    std::set<std::string> kinds;
    // Sprite names from both groups go into one set, so a second kind of candy in either group
    // would make it larger than one.
    for (CgListView* l : {w->list.get(), w->list2.get()})
        for (auto* item : l->GetItems()) kinds.insert(item->GetUIComponent<toolkit::Sprite>("sp")->spriteName());
    EXPECT_EQ(kinds, std::set<std::string>{std::to_string(w->curSources)}) << "one kind of candy";
    auto text = [](CgListView* l, int i) { return l->GetItem(i)->GetUIComponent<toolkit::Label>("text")->text(); };
    // The taps switch between the groups and the numbers run on: first group 1, second group 2 and
    // 3, then first group 4. The repeated tap in between must neither change a label nor use up a
    // number.
    Tap(&w->list->GetItem(1)->gameObject());
    e.RunSeconds(0.2);
    Tap(&w->list2->GetItem(0)->gameObject());
    EXPECT_TRUE(Playing(Number(NT::CN, 2)));
    e.RunSeconds(0.2);
    Tap(&w->list2->GetItem(1)->gameObject());
    e.RunSeconds(0.6);
    Tap(&w->list2->GetItem(0)->gameObject());  // counted already
    e.RunSeconds(0.2);
    Tap(&w->list->GetItem(0)->gameObject());
    EXPECT_EQ(text(w->list.get(), 1), "1");
    EXPECT_EQ(text(w->list2.get(), 0), "2");
    EXPECT_EQ(text(w->list2.get(), 1), "3");
    EXPECT_EQ(text(w->list.get(), 0), "4");
    // The keys stand in tap order without the repeat. Items 0 and 1 of the second group are 7 and
    // 8; a first group has at most 6 candies, keys 0 to 5, so the same place in both groups never
    // shares a key.
    EXPECT_EQ(w->clicked.Keys(), (std::vector<int>{1, 7, 8, 0})) << "second-group keys start at maxNum";
}

TEST_F(NumberQuizTest, SubtractionHandsShowTheMarks) {
    auto* w = static_cast<SubWindow*>(Open(10));
    struct Case {
        int q1, q2, left, leftMarks, right, rightMarks;  // right 0: no second hand
    };
    // The window is reused, so the order matters: 4 - 1 has to hide the second hand that 8 - 2
    // showed, and 10 - 7 has to bring it back. In 10 - 7 the right hand takes 5 marks and the left
    // the remaining 2.
    for (const Case c : {Case{8, 5, 5, 2, 3, 3}, Case{8, 2, 5, 0, 3, 2}, Case{4, 1, 4, 1, 0, 0}, Case{10, 7, 5, 2, 5, 5}}) {
        SCOPED_TRACE(std::to_string(c.q1) + "-" + std::to_string(c.q2));
        w->SetCustomUI(c.q1, c.q2);
        EXPECT_EQ(w->question->text(), std::to_string(c.q1) + "-" + std::to_string(c.q2) + "=?");
        GameFingerComponent* left = w->fingerItem->Shown();
        ASSERT_NE(left, nullptr);
        // The pictures are ordered by finger count, so the hand with n fingers is at index n - 1.
        EXPECT_EQ(left, w->fingerItem->fingers[static_cast<std::size_t>(c.left - 1)].Get());
        EXPECT_EQ(static_cast<int>(left->subObjs.size()), c.left) << "one mark per finger";
        EXPECT_EQ(left->ShownSubs(), c.leftMarks);
        GameFingerComponent* right = w->fingerItem2->Shown();
        if (c.right == 0) {
            EXPECT_EQ(right, nullptr);
            EXPECT_FALSE(w->fingerItem2->gameObject().activeSelf());
        } else {
            ASSERT_NE(right, nullptr);
            EXPECT_EQ(right, w->fingerItem2->fingers[static_cast<std::size_t>(c.right - 1)].Get());
            EXPECT_EQ(right->ShownSubs(), c.rightMarks);
            // The marks shown are the first fingers.
            for (int k = 0; k < static_cast<int>(right->subObjs.size()); ++k)
                EXPECT_EQ(right->subObjs[static_cast<std::size_t>(k)]->activeSelf(), k < c.rightMarks);
        }
    }
}

TEST_F(NumberQuizTest, AHandWithoutAPictureIsHiddenWithOneLogLine) {
    auto* w = static_cast<SubWindow*>(Open(10));
    // Has to exist before the call whose log line it is to catch.
    shelltest::LogLines log;
    // Six fingers ask for index 5 in an array of five pictures, one past the end. The hand is
    // hidden and the line logged instead of the array being read.
    w->fingerItem2->DisplayData({6, 1});
    EXPECT_FALSE(w->fingerItem2->gameObject().activeSelf());
    EXPECT_EQ(log.Count("index < 0 || index >= arr.Length,index=5,arr.Length=5"), 1);
    // Three fingers do have a picture, but the list lacks the number of marks, and that alone
    // hides the hand.
    w->fingerItem2->DisplayData({3});
    EXPECT_FALSE(w->fingerItem2->gameObject().activeSelf());
}

TEST_F(NumberQuizTest, AfterTheBuzzerTheGameSaysTryAgainInTheVoiceLanguageAWayAtATime) {
    const std::pair<GameConfig::VoiceType, NT> voices[] = {{GameConfig::VoiceType::COMMON, NT::CN},
                                                           {GameConfig::VoiceType::YUE, NT::YUE},
                                                           {GameConfig::VoiceType::EN, NT::EN}};
    for (auto [setting, spoken] : voices) {
        SCOPED_TRACE(static_cast<int>(setting));
        // Set before the launch, so the window opens with the language under test.
        SettingManager::inst().VoiceType = static_cast<int>(setting);
        NumberAnswerWindow* w = Open(12);
        std::set<std::int64_t> said;
        for (int attempt = 0; attempt < 3; ++attempt) {
            Quiet();
            Answer(w, WrongButton(w));
            // The two waits straddle the moment of speaking: one look 0.1 before kTryAgainAfter
            // and one 0.1 after it. Between them they pin the start to within 0.2 seconds.
            e.RunSeconds(NumberAnswerWindow::kTryAgainAfter - 0.1);
            for (int k = 0; k < 3; ++k)
                EXPECT_FALSE(Playing(Clip(NumberGameTools::TryAgainVoiceId(spoken, k)))) << "not over the buzzer";
            e.RunSeconds(0.2);
            int playing = -1;
            // Which of the three phrases comes is left open; only that one of them is playing is
            // required.
            for (int k = 0; k < 3; ++k)
                if (Playing(Clip(NumberGameTools::TryAgainVoiceId(spoken, k)))) playing = k;
            ASSERT_GE(playing, 0) << "attempt " << attempt;
            said.insert(NumberGameTools::TryAgainVoiceId(spoken, playing));
            e.RunSeconds(w->showTime);
            EXPECT_TRUE(w->isCanAns) << "the pause is as long as before";
        }
        // Three different ids from three attempts mean that no phrase came twice before the others
        // had been used.
        EXPECT_EQ(said.size(), 3u) << "three wrong answers, three ways of saying it";
        Tap(&w->btnClose->gameObject());
        e.RunSeconds(0.6);
    }
}

// Ties a voice setting to the language of the numbers and to the clip id of the praise. COMMON and
// CN are separate settings that both lead to Mandarin.
struct VoiceCase {
    GameConfig::VoiceType setting;
    NT spoken;
    std::int64_t praise;
};

TEST_F(NumberQuizTest, TheVoiceSettingChoosesTheLanguageOfNumbersAndPraise) {
    for (const VoiceCase c : {VoiceCase{GameConfig::VoiceType::COMMON, NT::CN, 40100111},
                              VoiceCase{GameConfig::VoiceType::YUE, NT::YUE, 40100112},
                              VoiceCase{GameConfig::VoiceType::EN, NT::EN, 40100113},
                              VoiceCase{GameConfig::VoiceType::CN, NT::CN, 40100111}}) {
        SCOPED_TRACE(static_cast<int>(c.setting));
        SettingManager::inst().VoiceType = static_cast<int>(c.setting);
        auto* w = static_cast<ShuCandyWindow*>(Open(12));
        w->maxQuestion = 1;
        // Sounds from the opening have to end first, or they could be taken for the count.
        Quiet();
        Tap(&w->list->GetItem(0)->gameObject());
        EXPECT_TRUE(Playing(Number(c.spoken, 1))) << "the count";
        Quiet();
        Answer(w, w->rind);
        EXPECT_TRUE(Playing(Number(c.spoken, w->rightAns))) << "the right answer";
        // Skipped for Mandarin, where it would contradict the check just above it.
        if (c.spoken != NT::CN) EXPECT_FALSE(Playing(Number(NT::CN, w->rightAns))) << "and no Mandarin";
        e.RunSeconds(w->showTime + 0.1);
        ASSERT_NE(TopWindow<EndWindow>(), nullptr);
        EXPECT_TRUE(Playing(Clip(c.praise))) << "the praise";
        ASSERT_NE(Clip(c.praise), nullptr);
        // Leaves through the result window, which closes the game as well, so the next setting
        // gets a new window.
        Tap(&TopWindow<EndWindow>()->btn_return->gameObject());
        e.RunSeconds(0.6);
    }
}

TEST_F(NumberQuizTest, TheBackKeyMidQuestionAsksToQuitAndTheQuestionStays) {
    NumberAnswerWindow* w = Open(9);
    const int right = w->rightAns;
    // Starts the feedback before the box opens, so the test can see whether a box on top stops it.
    Answer(w, WrongButton(w));
    Key(engine::KeyCode::Escape);
    CgMessagerBox* box = MessageBoxManager::inst().CurrentMsgBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ContentHasBtn->text(), "是否退出游戏");
    e.RunSeconds(w->showTime + 0.1);
    EXPECT_TRUE(w->isCanAns) << "the feedback ran on under the box";
    Tap(&box->Btn2->gameObject());  // stay
    // The back key alone must not quit: the request may come only from the box, and staying
    // returns to the same question.
    EXPECT_FALSE(e.engine().host().QuitRequested());
    EXPECT_EQ(TopWindow<NumberAnswerWindow>(), w);
    EXPECT_EQ(w->curQuestion, 1);
    EXPECT_EQ(w->rightAns, right);
}

TEST_F(NumberQuizTest, ClosingDuringTheMarkLeavesNothingRunning) {
    NumberAnswerWindow* w = Open(12);
    // A right answer is the harder case, because the feedback still has the move to the next
    // question ahead of it.
    Answer(w, w->rind);
    engine::Handle<NumberAnswerWindow> alive(w);
    // Closes in the middle of the mark, while that step is still pending.
    e.RunSeconds(0.6);
    Tap(&w->btnClose->gameObject());
    EXPECT_FALSE(alive);
    e.RunSeconds(2);  // the feedback routine died with the window
    EXPECT_EQ(TopWindow<EndWindow>(), nullptr);
    // A new window has to start from its own state, with the first question and no mark left over.
    NumberAnswerWindow* again = Open(12);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->curQuestion, 1);
    EXPECT_FALSE(again->fg->activeSelf());
}

TEST_F(NumberQuizTest, UnderTheResultWindowNothingAnswersOrCounts) {
    auto* w = static_cast<ShuCandyWindow*>(Open(12));
    w->maxQuestion = 1;
    // With the limit at 1 this ends the game and leaves the candies and buttons in place beneath
    // the result window.
    AnswerRight(w);
    ASSERT_NE(TopWindow<EndWindow>(), nullptr);
    const int question = w->curQuestion;
    for (int i = 0; i < w->list->Length(); ++i) {
        // Aimed at a point on the screen, so the tap goes to whatever is on top there, as a
        // player's finger would.
        TapAt(*toolkit::ScreenCenterOf(w->list->GetItem(i)->gameObject()));
        e.RunSeconds(0.1);
    }
    for (toolkit::Sprite* b : {w->anw1.Get(), w->anw2.Get(), w->anw3.Get()}) {
        TapAt(*toolkit::ScreenCenterOf(b->gameObject()));
        e.RunSeconds(0.6);
    }
    EXPECT_EQ(w->clicked.Count(), 0) << "no candy counts through the result window";
    EXPECT_EQ(w->curQuestion, question);
    // Still open, so none of the taps above closed it and each was made with the result window in
    // front.
    EXPECT_NE(TopWindow<EndWindow>(), nullptr);
}

}  // namespace
