/*
 * Runs one asset load at a time as a coroutine. The public overloads choose where progress goes,
 * then Begin stores the callback, stops a running routine and starts LoadIds or LoadNames. These
 * load one asset per frame, report through SetProgress and finish with the callback.
 */
#include "ui/overlay/CgCustomLoadManager.h"

#include "assets/AssetManager.h"
#include "core/ThreadAsyncManager.h"
#include "ui/overlay/CgLoadingManager.h"
#include "engine/RunInstances.h"

CgCustomLoadManager& CgCustomLoadManager::inst() {
    return engine::RunInstance<CgCustomLoadManager>();
}

void CgCustomLoadManager::ShowDefault() {
    isDefaultUI = true;
    // Reset before the screen is shown, so it does not open with the percentage of an earlier
    // load.
    CgLoadingManager::inst().SetProgress(0);
    CgLoadingManager::inst().ShowLoadingUI({}, true);
}

void CgCustomLoadManager::HideDefault() { CgLoadingManager::inst().HideLoadingUI(); }

void CgCustomLoadManager::LoadAssetListAsynDefaultUI(const std::vector<std::int64_t>& assets, Callback<> obj) {
    ShowDefault();
    Begin(LoadIds(assets), std::move(obj));
}

void CgCustomLoadManager::LoadAssetListAsynDefaultUI(const std::vector<std::string>& assets, Callback<> obj) {
    ShowDefault();
    Begin(LoadNames(assets), std::move(obj));
}

void CgCustomLoadManager::LoadAssetListAsynCustomUI(const std::vector<std::int64_t>& assets, Callback<> obj,
                                                    toolkit::ProgressBar* _slider) {
    isDefaultUI = false;
    slider = _slider;
    HideDefault();
    Begin(LoadIds(assets), std::move(obj));
}

void CgCustomLoadManager::LoadAssetListAsynCustomUI(const std::vector<std::string>& assets, Callback<> obj,
                                                    toolkit::ProgressBar* _slider) {
    isDefaultUI = false;
    slider = _slider;
    HideDefault();
    Begin(LoadNames(assets), std::move(obj));
}

void CgCustomLoadManager::Begin(engine::Routine routine, Callback<> obj) {
    // Replacing the callback drops that of a load still running, which is stopped next and never
    // reports completion.
    OnLoadComplected = std::move(obj);
    if (ie) ThreadAsyncManager::StopCoro(ie);
    ie = ThreadAsyncManager::StartCoro(std::move(routine), "CgCustomLoadManager");
}

void CgCustomLoadManager::SetProgress(int percent) {
    if (isDefaultUI)
        CgLoadingManager::inst().SetProgress(percent);
    else if (slider)
        slider->SetValue(static_cast<float>(percent) / 100.0f);
}

// The list is taken by value so that the coroutine owns it; a reference could dangle after the
// first suspension.
engine::Routine CgCustomLoadManager::LoadIds(std::vector<std::int64_t> assets) {
    // Even an empty list waits here, so Begin has stored ie before the routine clears it.
    co_await engine::NextFrame{};
    const std::size_t n = assets.size();
    for (std::size_t i = 0; i < n; ++i) {
        AssetManager::LoadAsset(assets[i], false);
        // Multiplying before the integer division keeps the steps: three assets give 33, 66 and
        // 100.
        SetProgress(static_cast<int>((i + 1) * 100 / n));
        co_await engine::NextFrame{};
    }
    // Cleared before the callback, so a load started from there does not try to stop this routine,
    // and its new id is not wiped afterwards.
    ie = 0;
    OnLoadComplected();
}

engine::Routine CgCustomLoadManager::LoadNames(std::vector<std::string> assets) {
    co_await engine::NextFrame{};
    const std::size_t n = assets.size();
    for (std::size_t i = 0; i < n; ++i) {
        // An empty name loads nothing but still counts towards the progress and takes its frame.
        if (!assets[i].empty()) AssetManager::LoadAsset(assets[i], false);
        SetProgress(static_cast<int>((i + 1) * 100 / n));
        co_await engine::NextFrame{};
    }
    ie = 0;
    OnLoadComplected();
}
