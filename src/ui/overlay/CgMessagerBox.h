#pragma once
// The box component on the root of the message-box template "UI/MessageBox":
// a toast (text only, destroys itself after some seconds), or a box with one
// or two buttons. A button click switches the box off, runs its action, then
// destroys the box. MessageBoxManager queues the boxes with buttons.
#include <string>

#include "engine/Handle.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "toolkit/Tweener.h"
#include "toolkit/Widget.h"
#include "ui/base/CgNewUIMono.h"
#include "util/Callback.h"

class CgMessagerBox : public CgNewUIMono {
public:
    enum class MsgType { NoBtn = 0, OneBtn = 1, TwoBtn = 2 };

    engine::Handle<toolkit::Label> ContentNoBtn;
    engine::Handle<toolkit::Label> ContentHasBtn;
    engine::Handle<toolkit::Sprite> BtnOneBtn;
    engine::Handle<toolkit::Label> BtnOneBtnTxt;
    engine::Handle<toolkit::Sprite> Btn1;
    engine::Handle<toolkit::Label> Btn1Txt;
    engine::Handle<toolkit::Sprite> Btn2;
    engine::Handle<toolkit::Label> Btn2Txt;
    engine::Handle<toolkit::Widget> Bg;
    engine::Handle<toolkit::Widget> NoBtnWidget;
    engine::Handle<toolkit::Widget> HasBtnWidget;
    engine::Handle<toolkit::Tweener> tweener;
    MsgType type = MsgType::NoBtn;

    // The template path (the table path hook): "UI/MessageBox".
    static std::string LoadPath();
    // A new box, its background twice the screen; nothing without the template.
    static CgMessagerBox* Create();
    // Nothing for an empty content. The toast destroys itself after `second`.
    static CgMessagerBox* CreateNoBtn(const std::string& content, float second);
    static CgMessagerBox* CreateOneBtn(const std::string& content, const std::string& btnTxt, Callback<> callBack);
    static CgMessagerBox* CreateTwoBtn(const std::string& content, const std::string& btn1Txt, Callback<> callBack1,
                                       const std::string& btn2Txt, Callback<> callBack2);

private:
    // Off, the action, then destroyed.
    void BindButton(toolkit::Sprite* btn, Callback<> callBack);
};
