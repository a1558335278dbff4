/*
 * Ties the named children of two window templates to typed handles. The derived windows call these
 * init methods first and attach their clicks and data afterwards, since the handles are empty
 * until then.
 */
#pragma once
// Children of the number book's templates "KownNumberWindow" and
// "KownNumberShowWindow" (found by catalogue name; neither carries a window
// component).
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"
#include "toolkit/ScrollView.h"
#include "toolkit/Sprite.h"
#include "toolkit/Texture.h"
#include "ui/window/Window.h"

class KownNumberWindowAutoProduce : public Window {
public:
    static constexpr const char* UIPath = "KownNumberWindow";

    engine::Handle<toolkit::Sprite> btnClose;
    engine::Handle<toolkit::ScrollView> sv;

    void initAutoPanel() override { isAutoAddPanel = true; }
    void init() override {
        // The names are paths below the window and must match the template exactly; a renamed
        // child needs the same change here.
        BindChild(btnClose, "closeBtn");
        BindChild(sv, "Scroll View");
    }
};

class KownNumberShowWindowAutoProduce : public Window {
public:
    static constexpr const char* UIPath = "KownNumberShowWindow";

    engine::Handle<toolkit::Sprite> bg;
    engine::Handle<toolkit::Texture> Cg3DTexture;
    engine::Handle<toolkit::Sprite> GuoYu, YueYu, En;
    engine::Handle<toolkit::Label> lab_cn, lab_en;
    // Bound as a Button, unlike the Sprite of the book window, so the click handler is attached
    // through its game object.
    engine::Handle<toolkit::Button> btnClose;

    void initAutoPanel() override { isAutoAddPanel = true; }
    void init() override {
        BindChild(bg, "bg");
        // The spaces and the "(5)" are part of the child's name.
        BindChild(Cg3DTexture, "bg/Sprite (5)/Cg3DTexture");
        BindChild(GuoYu, "btns/GuoYu");
        BindChild(YueYu, "btns/YueYu");
        BindChild(En, "btns/En");
        BindChild(lab_cn, "lab_cn");
        BindChild(lab_en, "lab_en");
        BindChild(btnClose, "closeBtn");
    }
};
