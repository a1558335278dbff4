#pragma once
// Covers the app during the sleep period with the clock; a parent button
// opens the gate, the close button closes the window (the status stays
// asleep). Shown by the parent center's status.
#include <string>

#include "engine/Handle.h"
#include "toolkit/Label.h"
#include "toolkit/Widget.h"
#include "ui/window/Window.h"

class ParentCenterSleepWindowAutoProduceCode : public Window {
public:
    static constexpr const char* UIPath = "UI/Window/parentcentersleepwindow";

    engine::Handle<toolkit::Label> lab_sleep;
    engine::Handle<toolkit::Label> lab_curTime;
    engine::Handle<toolkit::Widget> btn_parent;
    engine::Handle<toolkit::Widget> btn_Close;

    void initAutoPanel() override { isAutoAddPanel = true; }
    void FindComponent() {
        BindChild(lab_sleep, "lab_sleep");
        BindChild(lab_curTime, "lab_curTime");
        BindChild(btn_parent, "btn_parent");
        BindChild(btn_Close, "btn_Close");
    }
};

class ParentCenterSleepWindow : public ParentCenterSleepWindowAutoProduceCode {
public:
    static ParentCenterSleepWindow* inst();

    void init() override;
    void SetDataAndShow(int data = 0);
    void ResetTxt();
    static std::string changeTime(int t);
    void DoUpdate() override;
};
