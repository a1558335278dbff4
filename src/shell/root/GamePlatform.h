#pragma once
// This app's application root: its own state machine, the 30 fps cap, the
// language table, the timed self-destruction object and the outside
// services (cross-promotion, ads, the parent center's save).
#include "shell/root/Game.h"

class GamePlatform : public Game {
public:
    // The store or channel code of this build, for the cross-promotion service.
    int platform = 0;
    // The app's id in the TapTap store.
    int tapTapId = 0;

protected:
    std::unique_ptr<StatusManagerBase> CreateStatusManager() override;
    void LoadTable() override;
    void LoadSetting() override;
    // The base behaviour, then the loading screen at 0 presented at once:
    // the first picture a child sees comes before the rest of the start-up
    // (the services, the menu's fonts, tables and templates), which the main
    // state's loading routine then counts up behind it.
    void InitUI() override;
    void InitCompenent() override;
    void InitThirdComponent() override;
    void SaveGame() override;
};
