#include "shell/root/GamePlatform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/settings/SettingManager.h"
#include "data/tables/TableLanguage.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "shell/ShellServices.h"
#include "shell/status/StatusManagerPlatform.h"
#include "toolkit/Label.h"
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
    LoadingUI* screen = loading.ShowLoadingUI({}, true);
    if (!screen) return;
    loading.SetProgress(0);
    engine::Engine* e = engine::Engine::Current();
    // Nothing to show when the start-up is already ending (a core template missing).
    if (!e || !e->window() || e->quitRequested()) return;
    // The first picture holds the screen's own pictures only. Its texts (the
    // percentage, the tip) need the font's glyphs: they come back at the
    // start of the next frame, so that this frame, whose end starts the main
    // state's count, has nothing more to draw.
    auto texts = std::make_shared<std::vector<std::pair<engine::Handle<toolkit::Label>, std::string>>>();
    for (toolkit::Label* label : screen->gameObject().GetComponentsInChildren<toolkit::Label>()) {
        texts->emplace_back(label, label->text());
        label->SetText("");
    }
    e->PresentNow();
    auto hook = std::make_shared<int>(0);
    *hook = e->AddFrameHook(engine::FramePhase::BeforeEvents, [e, hook, texts] {
        for (auto& [label, text] : *texts)
            if (toolkit::Label* l = label.Get()) l->SetText(text);
        e->RemoveFrameHook(*hook);
    });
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
