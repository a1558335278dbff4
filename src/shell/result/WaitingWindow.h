#pragma once
// A plain window with a close-button child; nothing in the app opens it.
#include "engine/Handle.h"
#include "toolkit/Widget.h"
#include "ui/window/Window.h"

class WaitingWindowAutoProduceCode : public Window {
public:
    static constexpr const char* UIPath = "UI/MoudleUI/waitingwindow";

    engine::Handle<toolkit::Widget> btn_Close;

    void initAutoPanel() override { isAutoAddPanel = true; }
    void init() override { BindChild(btn_Close, "btn_Close"); }
    // Loads the template into the asset cache without making an instance.
    static void Reload();
};

class WaitingWindow : public WaitingWindowAutoProduceCode {
public:
    static WaitingWindow* inst();

private:
    static inline engine::Handle<WaitingWindow> inst_;
};
