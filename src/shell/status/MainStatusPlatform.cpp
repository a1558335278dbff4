/*
 * Carries the app from the loading screen to a usable menu. LoadPreResource shows the menu behind
 * the loading screen, starts the music and the parent center with a wait after each step, then
 * reports completion to the machine so that the state can start. A frame hook separately watches
 * for the first frame without the loading screen and logs it. DoStart and DoExit bracket the time
 * in which banner events reach this state.
 */
#include "shell/status/MainStatusPlatform.h"

#include "assets/AssetManager.h"
#include "data/settings/SettingManager.h"
#include "data/tables/TableGameClassify.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "shell/PlatformTool.h"
#include "shell/ShellServices.h"
#include "shell/menu/MainScenesWindow.h"
#include "sound/BgmManager.h"
#include "sound/SoundManager.h"
#include "ui/overlay/CgLoadingManager.h"
#include "ui/overlay/LoadingUI.h"

engine::Routine MainStatusPlatform::LoadPreResource() {
    CgLoadingManager& loading = CgLoadingManager::inst();
    loading.ShowLoadingUI({}, true);
    loading.SetProgress(0);
    if (MainScenesWindow* menu = MainScenesWindow::inst()) menu->show();
    co_await engine::WaitForSeconds{kStepSeconds};

    CgLoadingManager::inst().SetProgress(50);
    const std::int64_t bgm = BgmManager::inst().BgmAsset();
    AssetManager::LoadAsset<engine::AudioClip>(bgm);
    SoundManager::inst().PlayBGM(bgm);
    co_await engine::WaitForSeconds{kStepSeconds};

    CgLoadingManager::inst().SetProgress(90);
    ShellServices::Get().InitParentCenter(&MainStatusPlatform::BuildStatistics);
    co_await engine::WaitForSeconds{kStepSeconds};

    // The loading screen hides itself shortly after reaching 100.
    CgLoadingManager::inst().SetProgress(100);
    ReportMenuReady();
    co_await engine::WaitForSeconds{kStepSeconds};
    DoLoadCompleted();
}

void MainStatusPlatform::ReportMenuReady() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    // Told after the frame that first shows the menu without the loading
    // screen has been presented (headless: the frame it hid in), checked
    // at the end of each frame, after its drawing.
    auto hook = std::make_shared<int>(0);
    // Holds the drawn-frame count as of the last frame with the loading screen up. If that is 40
    // and the screen then hides, a count still at 40 means nothing new was drawn and the hook
    // waits; at 41 it logs.
    auto drawnWhileUp = std::make_shared<std::uint64_t>(e->framesDrawn());
    *hook = e->AddFrameHook(engine::FramePhase::EndOfFrame, [e, hook, drawnWhileUp] {
        LoadingUI* ui = CgLoadingManager::inst().ui();
        if (ui && ui->gameObject().activeInHierarchy()) {
            *drawnWhileUp = e->framesDrawn();
            return;
        }
        if (e->window() && e->framesDrawn() == *drawnWhileUp) return;
        engine::Log::Info(MENU_READY);
        e->RemoveFrameHook(*hook);
    });
}

void MainStatusPlatform::DoStart() {
    ShellServices::Get().SetBannerListener([this](const std::string& name) { onBannerEvent(name); });
    MainStatusBase::DoStart();
}

void MainStatusPlatform::DoExit() {
    // The listener captures this, so it is replaced by an empty one when the state is left.
    ShellServices::Get().SetBannerListener({});
    MainStatusBase::DoExit();
}

void MainStatusPlatform::DoGUI() {
    // The debug panels leave room for the status bar; nothing else to draw.
    if (!SettingManager::inst().IsDebug) return;
}

void MainStatusPlatform::onBannerEvent(const std::string& eventName) {
    engine::Log::Info("handler onAdmobBannerEvent---" + eventName);
    if (OnBannerEvent) OnBannerEvent(eventName);
}

std::vector<ReportData> MainStatusPlatform::BuildStatistics(std::vector<int>& counts) {
    std::vector<std::shared_ptr<GameClassifyData>> rows;
    for (auto& [key, row] : TableGameClassify::Inst().AllDataCsBases()) rows.push_back(row);
    // Counts pair with rows by position. With five games, {3, 1} becomes {3, 1, 0, 0, 0}; if game
    // 1 is unused, four records come back, so a record's position is not its game index.
    counts.resize(rows.size(), 0);
    std::vector<ReportData> out;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (PlatformTool::IsUnUseGame(static_cast<int>(i))) continue;
        ReportData record;
        record.title = rows[i] ? rows[i]->gameName : std::string();
        record.val = static_cast<float>(counts[i]);
        out.push_back(std::move(record));
    }
    return out;
}
