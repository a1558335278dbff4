/*
 * Puts the parent gate on screen and acts on its verdict. The sum, the typed digits and the lock
 * live in the gate of ParentCenterManager, so this window passes keys on and draws the state.
 * SetDataAndShow records what a right answer should do before a sum is made, and OnConfirm acts on
 * it. ShowState does the redrawing, after input that changed something and from DoUpdate while a
 * lock counts down.
 */
#include "parent/ParentCenterEnterWindow.h"

#include "data/settings/LanguageManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "parent/ParentCenterManager.h"
#include "parent/ParentCenterWindow.h"
#include "parent/ParentTexts.h"
#include "parent/ParentTypes.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/window/WindowInst.h"

ParentCenterEnterWindow* ParentCenterEnterWindow::inst() {
    ParentTypes::Register();
    return LoadWindowByPath(inst_, UIPath);
}

double ParentCenterEnterWindow::Now() { return engine::Time::unscaledTime(); }

const std::string& ParentCenterEnterWindow::question() const { return ParentCenterManager::inst().gate.question(); }
const std::string& ParentCenterEnterWindow::answer() const { return ParentCenterManager::inst().gate.answer(); }

void ParentCenterEnterWindow::init() {
    FindComponent();
    for (int d = 0; d <= 9; ++d)
        SetOnClick(btn_digits[d].Get(), Callback<>([this, d] { OnDigit(d); }), kKeyCd);
    SetOnClick(btn_x.Get(), Callback<>([this] { OnDelete(); }), kKeyCd);
    SetOnClick(btn_yes.Get(), Callback<>([this] { OnConfirm(); }), 0.5f);
    SetOnClick(btn_Close.Get(), Callback<>([this] { onClickClose(); }), 0.5f);
}

// The empty callback replaces one left by a gate that was closed unanswered, so it cannot run for
// this request.
void ParentCenterEnterWindow::SetDataAndShow(std::optional<int> data) { SetDataAndShow(data, {}); }

void ParentCenterEnterWindow::SetDataAndShow(std::optional<int> data, std::function<void()> onPassed) {
    DoData = data;
    onPassed_ = std::move(onPassed);
    show();
    ParentGate& gate = ParentCenterManager::inst().gate;
    gate.add1 = add1;
    gate.add2 = add2;
    gate.Refresh(Now());
    // Reopening during a lock gives no new sum, so closing the window does not shorten the wait.
    if (!gate.Locked(Now())) gate.NewQuestion();
    ShowState();
}

void ParentCenterEnterWindow::OnShow() {
    if (toolkit::Tweener* tween = tw.Get()) {
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void ParentCenterEnterWindow::OnDigit(int digit) {
    if (ParentCenterManager::inst().gate.Type(digit, Now())) ShowState();
}

void ParentCenterEnterWindow::OnDelete() {
    if (ParentCenterManager::inst().gate.Delete(Now())) ShowState();
}

void ParentCenterEnterWindow::OnConfirm() {
    ParentGate& gate = ParentCenterManager::inst().gate;
    switch (gate.Confirm(Now())) {
        case ParentGate::Verdict::Locked:
            return;
        case ParentGate::Verdict::Wrong:
            ShowState();
            MessageBoxManager::inst().ShowMessageBoxOneBtn(LanguageManager::inst().GetTxt("parent_ans_wrong"), "好",
                                                           {}, false, 0);
            return;
        case ParentGate::Verdict::Right:
            break;
    }
    if (onPassed_) {
        // Taken first: what it runs may open another gate.
        std::function<void()> passed = std::move(onPassed_);
        // A moved-from std::function has unspecified content, so it is emptied explicitly; the
        // test above must not find it set on a later answer.
        onPassed_ = {};
        hide();
        passed();
        return;
    }
    // No value opens the parent center, 1 ends the rest, and another value just closes the gate.
    if (!DoData) {
        if (ParentCenterWindow* center = ParentCenterWindow::inst()) center->show();
    } else if (*DoData == static_cast<int>(DoThingType::ChangeToGame)) {
        ParentCenterManager::inst().ReSetGamingStatus();
    }
    hide();
}

void ParentCenterEnterWindow::DoUpdate() {
    ParentGate& gate = ParentCenterManager::inst().gate;
    // A redraw is due only when the gate reports a change or the whole second on the label is out
    // of date, so a lock costs about one redraw a second instead of one a frame.
    if (gate.Refresh(Now()) || gate.LockSecondsLeft(Now()) != shownLock_) ShowState();
}

void ParentCenterEnterWindow::ShowState() {
    const ParentGate& gate = ParentCenterManager::inst().gate;
    const double now = Now();
    const bool locked = gate.Locked(now);
    shownLock_ = gate.LockSecondsLeft(now);
    SetText(lab_question.Get(), gate.question());
    SetText(lab_answer.Get(), gate.typed());
    SetActive(lab_lock.Get(), locked);
    if (locked) {
        SetText(lab_lock.Get(), parenttext::Get("parent_gate_locked", std::to_string(shownLock_)));
    }
    // A locked keypad is drawn faded.
    for (auto& key : btn_digits)
        if (toolkit::Widget* w = key.Get()) w->SetAlpha(locked ? 0.35f : 1.0f);
    if (toolkit::Widget* w = btn_yes.Get()) w->SetAlpha(locked ? 0.35f : 1.0f);
    if (toolkit::Widget* w = btn_x.Get()) w->SetAlpha(locked ? 0.35f : 1.0f);
}
