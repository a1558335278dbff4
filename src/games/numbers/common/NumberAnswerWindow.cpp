/*
 * Runs the question cycle as a loop between nextQuestion and the answer buttons. A tap goes
 * through ans and over to showAnsTime, which locks the answers and starts AnswerFeedback; that
 * routine either unlocks the same question or calls nextQuestion. The flag isCanAns is the lock,
 * and curQuestion counts from 1 once the first question is drawn.
 */
#include "games/numbers/common/NumberAnswerWindow.h"

#include <algorithm>

#include "games/numbers/common/NumberQuestion.h"
#include "shell/ShellServices.h"
#include "shell/result/EndWindow.h"
#include "sound/SoundManager.h"

void NumberAnswerWindow::init() {
    BindChild(content, "content");
    BindChild(btnClose, "content/closeBtn");
    BindChild(anw1, "content/anw1");
    BindChild(anw2, "content/anw2");
    BindChild(anw3, "content/anw3");
    BindChild(lab1, "content/anw1/lab1");
    BindChild(lab2, "content/anw2/lab2");
    BindChild(lab3, "content/anw3/lab3");
    BindChild(fg, "content/fg");
    BindChild(dui, "content/fg/dui");
    BindChild(cuo, "content/fg/cuo");
    // Comes after the binding, because it attaches clicks to the handles bound above.
    initBtn();
}

void NumberAnswerWindow::initBtn() {
    SetOnClick(btnClose.Get(), Callback<>([this] { hide(); }), 0.5f);
    SetOnClick(anw1.Get(), Callback<>([this] { ans(0); }), 0.5f);
    SetOnClick(anw2.Get(), Callback<>([this] { ans(1); }), 0.5f);
    SetOnClick(anw3.Get(), Callback<>([this] { ans(2); }), 0.5f);
}

void NumberAnswerWindow::OnShow() {
    if (toolkit::TweenPosition* tween = content.Get()) {
        // Stops the slide and puts the content at its resting place, so the first question appears
        // without moving.
        tween->SetEnabled(false);
        tween->gameObject().transform().SetLocalPosition(glm::vec3(0));
    }
    SetActive(fg.Get(), false);
    // nextQuestion raises this before use, so the first question is number 1.
    curQuestion = 0;
    nextQuestion();
    ShowBanner();
}

void NumberAnswerWindow::OnHide() { HideBanner(); }

void NumberAnswerWindow::ShowBanner() { ShellServices::Get().ShowBanner(ShellServices::kAdmob); }

void NumberAnswerWindow::HideBanner() { ShellServices::Get().HideBanner(ShellServices::kAdmob); }

void NumberAnswerWindow::ReplayGame() {
    SetActive(fg.Get(), false);
    curQuestion = 0;
    nextQuestion();
}

NumberGameTools::SE_TYPE NumberAnswerWindow::Voice() { return NumberGameTools::VoiceFor(NumberGameTools::SE_TYPE::CN); }

void NumberAnswerWindow::nextQuestion() {
    ClearQuestion();
    ++curQuestion;
    // With maxQuestion at 8, the call after the eighth right answer makes curQuestion 9 and ends
    // the game, which is also what IsFinished tests.
    if (curQuestion > maxQuestion) {
        // The last question stays on screen under the result window.
        isCanAns = false;
        if (EndWindow* end = EndWindow::inst()) end->SetDataAndShow(this, 5);
        NumberGameTools::PlayPraise(Voice());
        return;
    }
    isCanAns = true;
    // Has to precede both the buttons, which need the answer, and ShowQuestion, which may show
    // values stored by the draw.
    rightAns = DrawQuestion();
    // The upper limit is exclusive: the default 1 and 11 give distractors from 1 to 10.
    const AnswerButtons buttons = NumberQuestion::DrawAnswers(rightAns, DistractorMin(), DistractorMax());
    rind = buttons.rind;
    ansNum1 = buttons.nums[0];
    ansNum2 = buttons.nums[1];
    ansNum3 = buttons.nums[2];
    SetText(lab1.Get(), ansNum1);
    SetText(lab2.Get(), ansNum2);
    SetText(lab3.Get(), ansNum3);
    ShowQuestion();
}

void NumberAnswerWindow::ans(int ind) {
    if (!isCanAns) return;
    over(ind, isRight(ind));
}

void NumberAnswerWindow::over(int ind, bool right) {
    if (right) NumberGameTools::PlayNumberSe(rightAns, Voice());
    else SoundManager::inst().PlaySe(kWrongSound);
    showAnsTime(ind, right);
}

void NumberAnswerWindow::showAnsTime(int ind, bool right) {
    // Locked before the routine starts, so a second tap during the pause cannot start another
    // feedback.
    isCanAns = false;
    StartCoroutine(AnswerFeedback(ind, right), "showAnsTime");
}

toolkit::Sprite* NumberAnswerWindow::Button(int ind) const {
    switch (ind) {
        case 0: return anw1.Get();
        case 1: return anw2.Get();
        case 2: return anw3.Get();
        default: return nullptr;
    }
}

// A routine of this window: it ends when the window is destroyed.
engine::Routine NumberAnswerWindow::AnswerFeedback(int ind, bool right) {
    SetActive(fg.Get(), true);
    SetActive(dui.Get(), right);
    SetActive(cuo.Get(), !right);
    engine::GameObject* mark = right ? dui.Get() : cuo.Get();
    // Copies a local position between different parents, so the mark meets the button just as long
    // as fg shares the coordinates of content.
    if (toolkit::Sprite* button = Button(ind); mark && button)
        mark->transform().SetLocalPosition(button->gameObject().transform().localPosition());
    if (right) {
        co_await engine::WaitForSeconds{showTime};
    } else {
        // The buzzer, then a spoken try-again, within the same pause.
        const float buzz = std::min(showTime, kTryAgainAfter);
        co_await engine::WaitForSeconds{buzz};
        NumberGameTools::PlayTryAgain(Voice());
        co_await engine::WaitForSeconds{showTime - buzz};
    }
    SetActive(fg.Get(), false);
    if (!right) {
        // The question, its numbers and curQuestion stay as they are, so a wrong try costs no
        // question.
        isCanAns = true;
        co_return;
    }
    // Rewinds the tween first, so the slide plays from its start for each new question.
    if (toolkit::TweenPosition* tween = content.Get()) {
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    nextQuestion();
}
