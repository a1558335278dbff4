#pragma once
// Shares a text. The desktop has no system share sheet, so the share window
// shows the text with a QR code of its link and a copy button.
#include <functional>
#include <string>

#include "engine/Component.h"

class ShareHelper : public engine::Component {
public:
    using OnShareSuccess = std::function<void(const std::string& platform)>;
    using OnShareCancel = std::function<void()>;
    static constexpr const char* NO_METHOD = "没有适用于安卓平台的方法";

    // Runs when the shared text was copied from the share window.
    OnShareSuccess onShareSuccess;
    // Runs when the share window closes without a copy.
    OnShareCancel onShareCancel;

    // The helper in the scene, or a new object "ShareHelper" carrying one.
    static ShareHelper* Instance();

    // The text is title, content and url on three lines; `imgPath` is ignored.
    void Share(const std::string& title, const std::string& content, const std::string& url,
               const std::string& imgPath = {});
    // There is no picture sharing here: logs the error line.
    void ShareImgIOS(const std::string& title, const std::string& content, const std::string& url,
                     const std::string& img = {});

    static std::string ShareText(const std::string& title, const std::string& content, const std::string& url);
};
