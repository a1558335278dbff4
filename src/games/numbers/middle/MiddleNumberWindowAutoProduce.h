/*
 * Binds the widgets of the middle-number window to handles by their paths in the template, so that
 * the derived window can work with fields instead of searching. A renamed or moved child needs its
 * path changed here.
 */
#pragma once
// Children of the middle-number window's template (found by the class's
// catalogue name "MiddleNumberWindow"; the template carries no window
// component).
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "toolkit/Texture.h"
#include "toolkit/Tweens.h"
#include "ui/window/Window.h"

class MiddleNumberWindowAutoProduce : public Window {
public:
    static constexpr const char* UIPath = "MiddleNumberWindow";

    engine::Handle<toolkit::TweenPosition> content;
    engine::Handle<toolkit::Sprite> btnClose;
    engine::Handle<toolkit::Texture> tex;
    engine::Handle<toolkit::Sprite> anw1, anw2, anw3;
    engine::Handle<toolkit::Label> lab1, lab2, lab3;
    // dui and cuo are children of fg, so hiding fg hides both marks whatever their own active
    // state.
    engine::Handle<engine::GameObject> fg, dui, cuo;
    engine::Handle<toolkit::Label> text_1, text_2;

    void initAutoPanel() override { isAutoAddPanel = true; }
    // The derived init calls this before attaching click handlers, because those read the handles
    // filled here.
    void init() override {
        BindChild(content, "content");
        BindChild(btnClose, "content/closeBtn");
        BindChild(tex, "content/tex");
        BindChild(anw1, "content/anw1");
        BindChild(anw2, "content/anw2");
        BindChild(anw3, "content/anw3");
        BindChild(lab1, "content/anw1/lab1");
        BindChild(lab2, "content/anw2/lab2");
        BindChild(lab3, "content/anw3/lab3");
        BindChild(fg, "content/fg");
        BindChild(dui, "content/fg/dui");
        BindChild(cuo, "content/fg/cuo");
        BindChild(text_1, "content/text_1");
        BindChild(text_2, "content/text_2");
    }
};
