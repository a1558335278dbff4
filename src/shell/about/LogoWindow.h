#pragma once
// The maker's logo pictures "Logo/logo_1" ... as a fading sequence;
// LogoPlayFinish runs each time the sequence has played through (it then
// starts again). Nothing in the app's own flow opens it.
#include <functional>

#include "engine/Handle.h"
#include "ui/window/Window.h"

class LogoWindow : public Window {
public:
    static constexpr const char* UIPath = "UI/LogoUI";
    static LogoWindow* inst();

    std::function<void()> LogoPlayFinish;

    void init() override;
    void CompletedEvent();

private:
    static inline engine::Handle<LogoWindow> inst_;
};
