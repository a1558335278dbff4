#pragma once
// The maker's public-account QR code; tapping the code or the copy button
// puts the account name on the clipboard and confirms with a box.
#include <string>

#include "engine/Handle.h"
#include "toolkit/Sprite.h"
#include "toolkit/Texture.h"
#include "ui/window/Window.h"

class AboutUsWindow : public Window {
public:
    static constexpr const char* UIPath = "UI/MoudleUI/aboutus";
    static constexpr const char* QR_TEXTURE = "Texture/aboutus/qrcode";
    static AboutUsWindow* inst();

    // Filled in the template.
    engine::Handle<toolkit::Texture> btnBarCode;
    engine::Handle<toolkit::Sprite> btnCopy;

    void init() override;
    void CopyWeChat();

    // The public-account name: "public_account" of the setup file.
    static std::string PublicAccount();

private:
    static inline engine::Handle<AboutUsWindow> inst_;
};
