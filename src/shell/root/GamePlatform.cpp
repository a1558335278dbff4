#include "shell/root/GamePlatform.h"

#include "data/settings/SettingManager.h"
#include "data/tables/TableLanguage.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "shell/ShellServices.h"
#include "shell/status/StatusManagerPlatform.h"
#include "ui/overlay/CgLoadingManager.h"

std::unique_ptr<StatusManagerBase> GamePlatform::CreateStatusManager() {
    return std::make_unique<StatusManagerPlatform>(this);
}

void GamePlatform::LoadTable() { TableLanguage::Inst().Reset(); }

void GamePlatform::LoadSetting() {
    Game::LoadSetting();
    engine::Time::SetTargetFrameRate(30);
}

void GamePlatform::InitUI() {
    Game::InitUI();
    CgLoadingManager& loading = CgLoadingManager::inst();
    if (!loading.ShowLoadingUI({}, true)) return;
    loading.SetProgress(0);
    if (engine::Engine* e = engine::Engine::Current()) e->PresentNow();
}

void GamePlatform::InitCompenent() {
    Game::InitCompenent();
    OpenAutoDestroy();
}

void GamePlatform::InitThirdComponent() {
    ShellServices& services = ShellServices::Get();
    services.InitCrossPromotion(2, platform);
    // A children's app: the ads serve only house content.
    services.InitAds(SettingManager::inst().adsType, true, false);
}

void GamePlatform::SaveGame() {
    Game::SaveGame();
    ShellServices::Get().SaveParentCenter();
}
