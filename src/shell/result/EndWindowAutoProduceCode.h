/*
 * Binds the end window's star sprite, three buttons and one game object to handles by child path.
 * The handles hold nothing until FindComponent has run on an instance of the template, so that
 * call must come before any use of them.
 */
#pragma once
// Children of the result window's template "UI/MoudleUI/endwindow".
#include "engine/Handle.h"
#include "toolkit/Sprite.h"
#include "toolkit/Widget.h"
#include "ui/window/Window.h"

class EndWindowAutoProduceCode : public Window {
public:
    static constexpr const char* UIPath = "UI/MoudleUI/endwindow";

    engine::Handle<toolkit::Sprite> sp_star;
    engine::Handle<toolkit::Widget> btn_again;
    engine::Handle<toolkit::Widget> btn_return;
    engine::Handle<toolkit::Widget> btn_ad;
    engine::Handle<engine::GameObject> go_nizhenban;

    void initAutoPanel() override { isAutoAddPanel = true; }
    void FindComponent() {
        BindChild(sp_star, "obj_Parent/sp_star");
        BindChild(btn_again, "obj_Parent/btn_again");
        BindChild(btn_return, "obj_Parent/btn_return");
        BindChild(btn_ad, "obj_Parent/btn_ad");
        BindChild(go_nizhenban, "obj_Parent/go_nizhenban");
    }
};
