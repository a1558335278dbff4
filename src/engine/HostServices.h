#pragma once
// What the Android host app would do for us, done on the desktop: the
// clipboard, opening web and store pages, sharing, screen sleep and quitting.
// Headless, nothing leaves the process: the clipboard is in memory and URLs
// are recorded instead of opened. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HostServices {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    explicit HostServices(bool headless);
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    bool IsHeadless() const { return headless_; }

    // The system clipboard while a video subsystem is up, else our own.
    void SetClipboardText(const std::string& text);
    std::string GetClipboardText() const;

    // Opens http and https pages, and store links as their https pages:
    // market://details?... becomes https://play.google.com/store/apps/details?...,
    // itms-apps:// (itms-appss://, itms://) becomes https://. Anything else is
    // refused with a log line. Every URL opened is logged ("open url: ...")
    // and recorded; headless, it is only recorded.
    bool OpenURL(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    // With a window, URLs are only recorded too (tests that must not start a browser).
    void SetRecordUrlsOnly(bool on) { recordUrlsOnly_ = on; }

    // The page a URL would open, or nothing when it is refused.
    static std::optional<std::string> MapUrl(std::string_view url);

    // The desktop has no share sheet: the text goes to the clipboard and the log.
    void Share(const std::string& text);

    // NeverSleep keeps the screen on, SystemSetting hands it back to the
    // system; a count of seconds cannot be set on the desktop and acts as
    // SystemSetting, but is kept and read back.
    void SetScreenSleepTimeout(int timeout);
    int ScreenSleepTimeout() const { return sleepTimeout_; }

    // The first request decides the exit code; later ones change nothing.
    void RequestQuit(int exitCode);
    bool QuitRequested() const { return quitRequested_; }
    int ExitCode() const { return exitCode_; }

private:
    bool UseSystemClipboard() const;

    bool headless_;
    std::string clipboard_;
    std::vector<std::string> openedUrls_;
    bool recordUrlsOnly_ = false;
    int sleepTimeout_ = SystemSetting;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace engine
