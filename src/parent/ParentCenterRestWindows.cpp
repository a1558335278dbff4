/*
 * Fills the rest and sleep windows from ParentCenterManager and leads their buttons to the parent
 * gate. SetDataAndShow opens a window and refreshes its text at once; DoUpdate then keeps it
 * current, the rest about twice a second and the clock per frame. Neither window changes the
 * status itself: that is left to a right answer in the gate.
 */
#include "parent/ParentCenterEnterWindow.h"
#include "parent/ParentCenterManager.h"
#include "parent/ParentCenterRelaxWindow.h"
#include "parent/ParentCenterSleepWindow.h"
#include "data/settings/LanguageManager.h"
#include "engine/Time.h"
#include "parent/ParentTypes.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/window/WindowInst.h"
#include "util/UtilsTime.h"

namespace {
engine::Handle<ParentCenterRelaxWindow> relaxInst;
engine::Handle<ParentCenterSleepWindow> sleepInst;
}  // namespace

ParentCenterRelaxWindow* ParentCenterRelaxWindow::inst() {
    ParentTypes::Register();
    return LoadWindowByPath(relaxInst, UIPath);
}

void ParentCenterRelaxWindow::init() {
    FindComponent();
    SetOnClick(btn_Close.Get(), Callback<>([this] { OnClickEnd(); }), 0.5f);
}

void ParentCenterRelaxWindow::SetDataAndShow(int /*data*/) {
    show();
    FreshTxt();
}

// Elapsed seconds are cut to whole ones: of a 10-minute rest, 600 in total, 150.8 elapsed leave
// 450 and a bar at 0.75. Outside a rest both show zero, and a rest length of 0 is kept out of the
// division.
void ParentCenterRelaxWindow::FreshTxt() {
    ParentCenterManager& manager = ParentCenterManager::inst();
    const int total = manager.GetRelexTime() * 60;
    const int left = manager.sta == ParentCenterManager::Status::Relax
                         ? total - static_cast<int>(manager.checkStatusTime)
                         : 0;
    if (toolkit::ProgressBar* bar = bar_time.Get()) bar->SetValue(total > 0 ? static_cast<float>(left) / total : 0.0f);
    SetText(lab_time.Get(), UtilsTime::SecondToTimeFomat1(left));
}

void ParentCenterRelaxWindow::DoUpdate() {
    curTime += engine::Time::deltaTime();
    if (curTime < UpdateTime) return;
    curTime = 0;
    FreshTxt();
}

// Two steps lie before the end of a rest: the yes of this box, then the sum. The no button has
// nothing to run.
void ParentCenterRelaxWindow::OnClickEnd() {
    MessageBoxManager::inst().ShowMessageBoxTwoBtn(
        LanguageManager::inst().GetTxt("parent_sleep_toGame_now"), "是",
        [] {
            if (ParentCenterEnterWindow* gate = ParentCenterEnterWindow::inst())
                gate->SetDataAndShow(static_cast<int>(ParentCenterEnterWindow::DoThingType::ChangeToGame));
        },
        "不", {});
}

ParentCenterSleepWindow* ParentCenterSleepWindow::inst() {
    ParentTypes::Register();
    return LoadWindowByPath(sleepInst, UIPath);
}

void ParentCenterSleepWindow::init() {
    FindComponent();
    // Without data a right answer opens the parent center and leaves the sleep as it is.
    SetOnClick(btn_parent.Get(), Callback<>([] {
                   if (ParentCenterEnterWindow* gate = ParentCenterEnterWindow::inst()) gate->SetDataAndShow(std::nullopt);
               }),
               0.5f);
    SetOnClick(btn_Close.Get(), Callback<>([this] { onClickClose(); }), 0.5f);
}

void ParentCenterSleepWindow::SetDataAndShow(int /*data*/) {
    show();
    ResetTxt();
}

// Pads to two digits: 7 gives 07, 12 stays 12.
std::string ParentCenterSleepWindow::changeTime(int t) { return t < 10 ? "0" + std::to_string(t) : std::to_string(t); }

void ParentCenterSleepWindow::ResetTxt() {
    const engine::LocalDateTime now = ParentCenterManager::inst().clock().LocalNow();
    // Every frame; the label redraws only when the text differs.
    SetText(lab_curTime.Get(), changeTime(now.hour) + ":" + changeTime(now.minute) + ":" + changeTime(now.second));
}

void ParentCenterSleepWindow::DoUpdate() { ResetTxt(); }
