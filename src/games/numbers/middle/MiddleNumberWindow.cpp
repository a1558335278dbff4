/*
 * Runs the middle-number game on screen: showing the window restarts the round, and nextQuestion
 * copies its numbers to the labels. A tap goes through ans, over and showAnsTime to the Feedback
 * coroutine, which shows a mark, waits, and then either unlocks the same question or moves to the
 * next. The shared state is round, whose isCanAns flag is cleared before the pause starts.
 */
#include "games/numbers/middle/MiddleNumberWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assets/AssetManager.h"
#include "games/numbers/book/NumberBookGames.h"
#include "shell/ShellServices.h"
#include "shell/result/EndWindow.h"
#include "sound/NumberGameTools.h"
#include "sound/SoundManager.h"
#include "ui/window/WindowInst.h"

MiddleNumberWindow* MiddleNumberWindow::inst() {
    RegisterNumberBookTypes();
    return LoadWindowByName(inst_, UIPath);
}

void MiddleNumberWindow::init() {
    MiddleNumberWindowAutoProduce::init();
    SetOnClick(btnClose.Get(), Callback<>([this] { hide(); }), 0.5f);
    SetOnClick(anw1.Get(), Callback<>([this] { ans(0); }), 0.5f);
    SetOnClick(anw2.Get(), Callback<>([this] { ans(1); }), 0.5f);
    SetOnClick(anw3.Get(), Callback<>([this] { ans(2); }), 0.5f);
}

void MiddleNumberWindow::OnShow() {
    // Feedback starts this tween after a right answer. Disabling it and zeroing the position
    // centres the content however far an earlier slide got.
    if (toolkit::TweenPosition* c = content.Get()) {
        c->SetEnabled(false);
        c->transform().SetLocalPosition(glm::vec3(0));
    }
    // Closing mid-feedback ends the coroutine before it hides fg, so it is hidden here.
    SetActive(fg.Get(), false);
    round.Restart();
    nextQuestion();
    ShellServices::Get().ShowBanner(ShellServices::kAdmob);
    PreloadVoices();
}

void MiddleNumberWindow::PreloadVoices() {
    // Every answer is spoken: the words load one a frame now, not on the
    // tap that needs them.
    const NumberGameTools::SE_TYPE lang = NumberGameTools::VoiceFor(NumberGameTools::SE_TYPE::CN);
    std::vector<std::string> paths;
    for (int n = MiddleNumberRound::kMin; n < MiddleNumberRound::kMaxExclusive; ++n)
        paths.push_back(NumberGameTools::NumberPath(lang, std::to_string(n)));
    AssetManager::LoadAssets(paths, {}, {});
}

void MiddleNumberWindow::OnHide() { ShellServices::Get().HideBanner(ShellServices::kAdmob); }

void MiddleNumberWindow::ReplayGame() {
    SetActive(fg.Get(), false);
    round.Restart();
    nextQuestion();
}

void MiddleNumberWindow::nextQuestion() {
    // False means there is no further question: the labels keep the last one while the result
    // window opens over this window.
    if (!round.NextQuestion()) {
        if (EndWindow* end = EndWindow::inst()) end->SetDataAndShow(this, 5);
        NumberGameTools::PlayPraise(NumberGameTools::VoiceFor(NumberGameTools::SE_TYPE::CN));
        return;
    }
    toolkit::Label* labels[] = {lab1.Get(), lab2.Get(), lab3.Get()};
    // Label i, answers[i] and ans(i) share one index, so this order must match the handlers in
    // init and the cases in Button.
    for (int i = 0; i < MiddleNumberRound::kButtons; ++i) SetText(labels[i], round.answers[i]);
    SetActive(text_1.Get(), true);
    SetActive(text_2.Get(), true);
    SetText(text_1.Get(), round.Before());
    SetText(text_2.Get(), round.After());
}

void MiddleNumberWindow::ans(int ind) {
    const MiddleNumberRound::Verdict v = round.Answer(ind);
    if (v == MiddleNumberRound::Verdict::Ignored) return;
    over(ind, v == MiddleNumberRound::Verdict::Right);
}

void MiddleNumberWindow::over(int ind, bool right) {
    if (right)
        NumberGameTools::PlayNumberSe(round.rightAns, NumberGameTools::VoiceFor(NumberGameTools::SE_TYPE::CN));
    else
        SoundManager::inst().PlaySe(kWrongSound);
    showAnsTime(ind, right);
}

void MiddleNumberWindow::showAnsTime(int ind, bool right) {
    // Cleared before the coroutine starts. A wrong answer gets it back through round.Unlock()
    // after the pause; a right one goes on to nextQuestion.
    round.isCanAns = false;
    StartCoroutine(Feedback(ind, right), "showAnsTime");
}

toolkit::Sprite* MiddleNumberWindow::Button(int ind) const {
    switch (ind) {
        case 0: return anw1.Get();
        case 1: return anw2.Get();
        case 2: return anw3.Get();
        default: return nullptr;
    }
}

engine::Routine MiddleNumberWindow::Feedback(int ind, bool right) {
    // Hosted by the window: it ends when the window is closed mid-feedback.
    SetActive(fg.Get(), true);
    engine::GameObject* shown = right ? dui.Get() : cuo.Get();
    SetActive(dui.Get(), right);
    SetActive(cuo.Get(), !right);
    // The marks sit under content/fg and the buttons under content, so copying the local position
    // lines them up only while fg has no offset or scale of its own.
    if (shown)
        if (toolkit::Sprite* b = Button(ind)) shown->transform().SetLocalPosition(b->transform().localPosition());
    if (right) {
        co_await engine::WaitForSeconds{showTime};
    } else {
        // The buzzer, then a spoken try-again, within the same pause.
        const float buzz = std::min(showTime, kTryAgainAfter);
        co_await engine::WaitForSeconds{buzz};
        NumberGameTools::PlayTryAgain(NumberGameTools::VoiceFor(NumberGameTools::SE_TYPE::CN));
        co_await engine::WaitForSeconds{showTime - buzz};
    }
    SetActive(fg.Get(), false);
    if (!right) {
        round.Unlock();
        co_return;
    }
    // The slide is started before the labels change, so the new question is already on the content
    // as it moves in.
    if (toolkit::TweenPosition* c = content.Get()) {
        c->SetEnabled(true);
        c->ResetToBeginning();
        c->PlayForward();
    }
    nextQuestion();
}

void MiddleNumberWindow::DoDestroy() {
    inst_.Reset();
    Window::DoDestroy();
}
