/*
 * Connects the parent center's manager to the windows. Init installs the manager's callbacks once
 * and then starts it; from there status changes arrive in SwitchWindows. To know whether a game is
 * open, GameLaunching sets a flag, the next added window is remembered as the game, and IsGameOpen
 * checks that window.
 */
#include "parent/ParentCenterWrap.h"

#include <any>

#include "engine/RunInstances.h"
#include "core/EventDispatch.h"
#include "parent/ParentCenterEnterWindow.h"
#include "parent/ParentCenterRelaxWindow.h"
#include "parent/ParentCenterSleepWindow.h"
#include "parent/RestWarning.h"
#include "ui/window/WindowManager.h"

ParentCenterWrap& ParentCenterWrap::inst() {
    return engine::RunInstance<ParentCenterWrap>([] { return std::unique_ptr<ParentCenterWrap>(new ParentCenterWrap()); });
}

void ParentCenterWrap::Init() {
    if (isInit) return;
    isInit = true;
    ParentCenterManager& manager = ParentCenterManager::inst();
    manager.OnStatusChange = [](ParentCenterManager::Status s) { SwitchWindows(s); };
    manager.OnRestWarning = [] { RestWarning::Show(); };
    manager.IsGameOpen = [] { return ParentCenterWrap::inst().IsGameOpen(); };
    // InitStatisticsEvent has to be set before Init, which hands it over here just once.
    manager.InitStatisticsEvent = InitStatisticsEvent;
    EventDispatch::AddEvent(WindowManager::ADD_WINDOW_EVENT, [](const std::any& param) {
        ParentCenterWrap& wrap = ParentCenterWrap::inst();
        if (!wrap.launching_) return;
        // The flag is used up by the first window added after GameLaunching, so windows opened
        // later don't replace the game.
        wrap.launching_ = false;
        if (const auto* w = std::any_cast<Window*>(&param)) wrap.game_ = *w;
    });
    // Started last, so that the callbacks above are in place for whatever the manager reports
    // while starting.
    manager.Init();
}

void ParentCenterWrap::Save() { ParentCenterManager::inst().Save(); }

void ParentCenterWrap::GameLaunching() { launching_ = true; }

bool ParentCenterWrap::IsGameOpen() const {
    const Window* w = game_.Get();
    return w && w->isShowing;
}

void ParentCenterWrap::OpenGate(std::function<void()> onPassed) {
    if (ParentCenterEnterWindow* gate = ParentCenterEnterWindow::inst())
        gate->SetDataAndShow(std::nullopt, std::move(onPassed));
}

void ParentCenterWrap::SwitchWindows(ParentCenterManager::Status status) {
    switch (status) {
        case ParentCenterManager::Status::Sleep:
            if (ParentCenterSleepWindow* w = ParentCenterSleepWindow::inst()) w->SetDataAndShow();
            break;
        case ParentCenterManager::Status::Relax:
            if (ParentCenterRelaxWindow* w = ParentCenterRelaxWindow::inst()) w->SetDataAndShow();
            break;
        case ParentCenterManager::Status::Gaming: {
            WindowManager& windows = WindowManager::inst();
            // HasWindow is asked first so that inst() is not called for a window that isn't there,
            // merely to hide it.
            if (windows.HasWindow<ParentCenterSleepWindow>())
                if (ParentCenterSleepWindow* w = ParentCenterSleepWindow::inst()) w->hide();
            if (windows.HasWindow<ParentCenterRelaxWindow>())
                if (ParentCenterRelaxWindow* w = ParentCenterRelaxWindow::inst()) w->hide();
            break;
        }
    }
}
