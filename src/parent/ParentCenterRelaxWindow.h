#pragma once
// Covers the app while a rest runs: the message, the remaining rest as a
// bar and as minutes and seconds, and a button that asks to end the rest
// through the parent gate. Shown and hidden by the parent center's status.
#include "engine/Handle.h"
#include "toolkit/Label.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/Sprite.h"
#include "ui/window/Window.h"

class ParentCenterRelaxWindowAutoProduceCode : public Window {
public:
    static constexpr const char* UIPath = "UI/Window/parentcenterrelaxwindow";

    engine::Handle<toolkit::Label> lab_sleep;
    engine::Handle<toolkit::ProgressBar> bar_time;
    engine::Handle<toolkit::Label> lab_time;
    engine::Handle<toolkit::Sprite> btn_Close;

    void initAutoPanel() override { isAutoAddPanel = true; }
    void FindComponent() {
        BindChild(lab_sleep, "lab_sleep");
        BindChild(bar_time, "Progress Bar");
        BindChild(lab_time, "Progress Bar/lab_time");
        BindChild(btn_Close, "btn_Close");
    }
};

class ParentCenterRelaxWindow : public ParentCenterRelaxWindowAutoProduceCode {
public:
    static constexpr float UpdateTime = 0.5f;
    static ParentCenterRelaxWindow* inst();

    float curTime = 0;

    void init() override;
    void SetDataAndShow(int data = 0);
    void FreshTxt();
    void OnClickEnd();
    void DoUpdate() override;
};
