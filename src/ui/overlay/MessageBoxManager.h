#pragma once
// Modal boxes with one or two buttons on the layer "AllUI/MessageBox", one
// at a time: a request made while a box is up waits in a queue and is shown
// (without the pop-in) when the box before it is answered. Toasts without
// buttons are shown at once, outside the queue, and vanish by themselves.
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/Handle.h"
#include "ui/overlay/CgMessagerBox.h"
#include "ui/root/CgUIPanelBase.h"
#include "util/Callback.h"

// A queued request.
struct MessageData {
    std::string content;
    std::string btn1Txt;
    Callback<> callBack1;
    std::string btn2Txt;
    Callback<> callBack2;
    int type = 1;  // 1: one button, 2: two
    bool isShowMask = false;
    int second = 0;
    bool isLeftCutDown = false;
};

class MessageBoxManager : public CgUIPanelBase {
public:
    static constexpr const char* MSG_BOX_NAME = "MessageBox";
    static constexpr const char* FULL_BG_NAME = "FullBg";

    static MessageBoxManager& inst() { return Instance<MessageBoxManager>(); }
    MessageBoxManager();

    engine::Handle<engine::GameObject> fullBg;  // "AllUI/MessageBox/FullBg"
    std::deque<std::optional<MessageData>> msgs;

    std::string GetParentName() const override { return "AllUI/MessageBox"; }
    CgMessagerBox* CurrentMsgBox() const { return current_.Get(); }

    // A toast for `second` seconds.
    void ShowMessageBoxNoBtn(const std::string& content, float second);
    // "好" becomes the localised "good".
    void ShowMessageBoxOneBtn(const std::string& _content, const std::string& _btnTxt, Callback<> _callBack,
                              bool _isShowMask = false, int downSecond = 0);
    void ShowMessageBoxOneBtnTween(const std::string& _content, const std::string& _btnTxt, Callback<> _callBack,
                                   bool _isShowMask = false, int downSecond = 0);
    // "是" becomes the localised "yes" (or "好" "good"); a second "不" the localised "no".
    // downSecond and isShowLeft have no effect.
    void ShowMessageBoxTwoBtn(const std::string& _content, const std::string& _btn1Txt, Callback<> _callBack1,
                              const std::string& _btn2Txt, Callback<> _callBack2, bool _isShowMask = false,
                              int downSecond = 0, bool isShowLeft = false);
    void ShowMessageBoxTwoBtnTween(const std::string& _content, const std::string& _btn1Txt, Callback<> _callBack1,
                                   const std::string& _btn2Txt, Callback<> _callBack2, bool _isShowMask = false,
                                   int downSecond = 0, bool isShowLeft = false);
    // Clears the current box and shows the next queued request.
    void CheckAndShowNext();

private:

    void Show(MessageData data, bool tween);
    void Place(CgMessagerBox* box, bool isShowMask, bool tween);
    static std::string LocalFirst(const std::string& txt);
    static std::string LocalSecond(const std::string& txt);

    engine::Handle<CgMessagerBox> current_;
};
