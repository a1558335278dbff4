#pragma once
// The app's main state. Its loading routine brings up the loading screen,
// shows the main menu, starts the background music and the parent center,
// counting the loading screen 0, 50, 90, 100 at 0.1 s steps of game time.
#include <functional>
#include <string>
#include <vector>

#include "shell/ReportData.h"
#include "shell/status/StatusBase.h"

class MainStatusPlatform : public MainStatusBase {
public:
    static constexpr float kStepSeconds = 0.1f;
    // Logged once the loading screen has hidden itself and the first frame
    // without it has been presented: the menu is ready.
    static constexpr const char* MENU_READY = "menu ready: the loading screen is hidden";

    MainStatusPlatform() { Type = StatusType::Main; }

    // Relay of the banner-ad events; nothing in the app subscribes.
    static inline std::function<void(const std::string&)> OnBannerEvent;

    engine::Routine LoadPreResource() override;
    void DoStart() override;
    void DoExit() override;
    void DoGUI() override;
    void onBannerEvent(const std::string& eventName);

    // The statistics builder handed to the parent center: pads (or cuts)
    // `counts` in place to the game list's length and returns one record per
    // game, titled with its name, valued with its count.
    static std::vector<ReportData> BuildStatistics(std::vector<int>& counts);

private:
    // Logs MENU_READY once, at the end of that frame.
    static void ReportMenuReady();
};
