/*
 * Ties the gate's handles to the children of its template by path. FindComponent has to run before
 * the handles are used; the window's init calls it first, ahead of setting the click handlers.
 */
#pragma once
// Children of the parent gate's template "UI/Window/parentcenterenterwindow".
#include <array>

#include "engine/Handle.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "toolkit/Tweener.h"
#include "toolkit/Widget.h"
#include "ui/window/Window.h"

class ParentCenterEnterWindowAutoProduceCode : public Window {
public:
    static constexpr const char* UIPath = "UI/Window/parentcenterenterwindow";

    engine::Handle<toolkit::Widget> btn_Close;
    engine::Handle<engine::GameObject> go_Sprite;
    engine::Handle<toolkit::Tweener> tw;
    // The index is the digit: init passes it to OnDigit, so an entry bound to the wrong child
    // would type the wrong number.
    std::array<engine::Handle<toolkit::Widget>, 10> btn_digits;  // btn_0 ... btn_9
    engine::Handle<toolkit::Widget> btn_x;
    engine::Handle<toolkit::Widget> btn_yes;
    engine::Handle<toolkit::Label> lab_question;
    engine::Handle<toolkit::Label> lab_title;
    engine::Handle<toolkit::Sprite> sp_input;
    engine::Handle<toolkit::Label> lab_answer;
    // The lock's countdown, below the answer.
    engine::Handle<toolkit::Label> lab_lock;

    void initAutoPanel() override { isAutoAddPanel = true; }
    void FindComponent() {
        BindChild(btn_Close, "btn_Close");
        BindChild(go_Sprite, "Sprite");
        // The same child as go_Sprite, taken here for its tween.
        BindChild(tw, "Sprite");
        for (int d = 1; d <= 9; ++d) BindChild(btn_digits[d], "Sprite/Grid/btn_" + std::to_string(d));
        // Zero sits directly under Sprite, outside the Grid that holds 1 to 9, so the loop's path
        // does not fit it.
        BindChild(btn_digits[0], "Sprite/btn_0");
        BindChild(btn_x, "Sprite/btn_x");
        BindChild(btn_yes, "Sprite/btn_yes");
        BindChild(lab_question, "Sprite/lab_question");
        BindChild(lab_title, "Sprite/lab_title");
        BindChild(sp_input, "Sprite/sp_input");
        BindChild(lab_answer, "Sprite/sp_input/lab_answer");
        BindChild(lab_lock, "Sprite/lab_lock");
    }
};
