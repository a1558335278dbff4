#pragma once
// The loading screen on the layer "AllUI/LoadingUI": made from its template
// on first show and then reused (switched off and on), never destroyed.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "toolkit/Texture.h"
#include "ui/overlay/LoadingUI.h"
#include "ui/root/CgUIPanelBase.h"

class CgLoadingManager : public CgUIPanelBase {
public:
    static CgLoadingManager& inst() { return Instance<CgLoadingManager>(); }
    CgLoadingManager();

    bool HideAuto = false;
    float DelayTime = 0.03f;
    int progress = 0;

    std::string GetParentName() const override { return "AllUI/LoadingUI"; }
    int Progress() const { return progress; }
    // Passed on to the screen when there is one, then stored.
    void SetProgress(int value);
    // Shows the screen (made from `path`, "UI/loadingUI" when empty, on first
    // use); nothing when the template cannot be loaded.
    LoadingUI* ShowLoadingUI(const std::string& path = {}, bool hideAuto = false);
    void HideLoadingUI();
    LoadingUI* ui() const { return ui_.Get(); }
    void SetUi(LoadingUI* screen) { ui_ = screen; }

private:
    LoadingUI* MakeScreen(const std::string& path);

    // The screen's full-screen pictures (7 MB with their drawn copies) are
    // let go while it is off and loaded again when it comes back.
    void ReleasePictures();
    void RestorePictures();

    engine::Handle<LoadingUI> ui_;
    std::vector<std::pair<engine::Handle<toolkit::Texture>, std::string>> releasedPictures_;
};
