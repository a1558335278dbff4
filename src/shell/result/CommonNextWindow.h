#pragma once
// The continue window: one button that runs the caller's "next" action and
// closes. The template is found by this class's catalogue name and carries
// no window component.
#include <functional>

#include "engine/Handle.h"
#include "toolkit/Sprite.h"
#include "toolkit/Tweens.h"
#include "ui/window/Window.h"

class CommonNextWindowAutoProduce : public Window {
public:
    static constexpr const char* UIPath = "CommonNextWindow";

    engine::Handle<toolkit::TweenScale> tw_Parent;
    engine::Handle<toolkit::Sprite> btn_again;

    void initAutoPanel() override { isAutoAddPanel = true; }
    void init() override {
        BindChild(tw_Parent, "obj_Parent");
        BindChild(btn_again, "obj_Parent/btn_again");
    }
};

class CommonNextWindow : public CommonNextWindowAutoProduce {
public:
    static CommonNextWindow* inst();

    std::function<void()> OnNext;

    void SetDataAndShow(std::function<void()> onNext);
    void init() override;
    void OnShow() override;

private:
    static inline engine::Handle<CommonNextWindow> inst_;
};
