#pragma once
// Loads a list of assets one per frame and reports the progress to the
// loading screen (the default UI) or to a caller's progress bar, then calls
// the completion callback. A new load stops the previous one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "toolkit/ProgressBar.h"
#include "util/Callback.h"

class CgCustomLoadManager {
public:
    static CgCustomLoadManager& inst();

    engine::RoutineId ie = 0;
    Callback<> OnLoadComplected;
    bool isDefaultUI = false;
    engine::Handle<toolkit::ProgressBar> slider;

    void LoadAssetListAsynDefaultUI(const std::vector<std::int64_t>& assets, Callback<> obj);
    void LoadAssetListAsynDefaultUI(const std::vector<std::string>& assets, Callback<> obj);
    void LoadAssetListAsynCustomUI(const std::vector<std::int64_t>& assets, Callback<> obj,
                                   toolkit::ProgressBar* _slider);
    void LoadAssetListAsynCustomUI(const std::vector<std::string>& assets, Callback<> obj,
                                   toolkit::ProgressBar* _slider);
    void SetProgress(int percent);

private:
    void ShowDefault();
    void HideDefault();
    void Begin(engine::Routine routine, Callback<> obj);
    engine::Routine LoadIds(std::vector<std::int64_t> assets);
    engine::Routine LoadNames(std::vector<std::string> assets);
};
