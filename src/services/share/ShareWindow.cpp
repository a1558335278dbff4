/*
 * Shows the shared text and reports the outcome to ShareHelper. copied_ links the steps:
 * SetDataAndShow clears it, OnClickCopy sets it, and OnHide reports a cancel only while it is
 * clear.
 */
#include "services/share/ShareWindow.h"

#include "data/settings/LanguageManager.h"
#include "engine/Log.h"
#include "services/share/ClipboardManager.h"
#include "services/share/QrCode.h"
#include "services/share/ShareHelper.h"
#include "ui/components/UIComponentTypes.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/window/WindowInst.h"

ShareWindow* ShareWindow::inst() {
    UIComponentTypes::Register();
    return LoadWindowByPath(inst_, UIPath);
}

void ShareWindow::init() {
    // Binds btn_copy, which the click handler below needs.
    ShareWindowAutoProduceCode::init();
    SetOnClick(btn_copy.Get(), Callback<>([this] { OnClickCopy(); }), 0.5f);
}

void ShareWindow::OnHide() {
    if (copied_) return;
    if (ShareHelper* helper = ShareHelper::Instance(); helper && helper->onShareCancel) helper->onShareCancel();
}

void ShareWindow::SetDataAndShow(const std::string& shareText, const std::string& link) {
    text = shareText;
    url = link;
    copied_ = false;
    show();
    SetText(lab_text.Get(), text);
    if (toolkit::Texture* qr = tex_qr.Get()) {
        auto picture = link.empty() ? nullptr : QrCode::Picture(link);
        if (picture) qr->SetMainTexture(picture);
        // Hiding matters when there is no picture, since the widget may still hold the code of an
        // earlier link.
        SetActive(qr, picture != nullptr);
    }
}

void ShareWindow::OnClickCopy() {
    ClipboardManager::CopyToClipboard(text);
    // Set before the callback and the message box, so a hide that follows is not reported as a
    // cancel as well.
    copied_ = true;
    if (ShareHelper* helper = ShareHelper::Instance(); helper && helper->onShareSuccess) helper->onShareSuccess("clipboard");
    MessageBoxManager::inst().ShowMessageBoxOneBtn(LanguageManager::inst().GetTxt("share_copied"), "好", {}, false, 0);
}
