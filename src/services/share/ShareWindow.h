#pragma once
// The desktop's share sheet: the shared text, a QR code of its link for a
// phone to scan, and a button that copies the text.
#include <string>

#include "engine/Handle.h"
#include "toolkit/Label.h"
#include "toolkit/Texture.h"
#include "toolkit/Widget.h"
#include "ui/window/Window.h"

class ShareWindowAutoProduceCode : public Window {
public:
    static constexpr const char* UIPath = "UI/Window/sharewindow";

    engine::Handle<toolkit::Label> lab_text;
    engine::Handle<toolkit::Texture> tex_qr;
    engine::Handle<toolkit::Widget> btn_copy;

    void initAutoPanel() override { isAutoAddPanel = true; }
    void init() override {
        BindChild(lab_text, "frame/lab_text");
        BindChild(tex_qr, "frame/tex_qr");
        BindChild(btn_copy, "frame/btn_copy");
    }
};

class ShareWindow : public ShareWindowAutoProduceCode {
public:
    static ShareWindow* inst();

    std::string text;
    std::string url;

    void init() override;
    // Shows `shareText`, and the QR code of `link` (hidden when there is none).
    void SetDataAndShow(const std::string& shareText, const std::string& link);
    void OnClickCopy();
    void OnHide() override;

private:
    bool copied_ = false;
    static inline engine::Handle<ShareWindow> inst_;
};
