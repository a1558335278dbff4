#pragma once
// The loading screen on the root of "UI/loadingUI": a bar with a percentage,
// a tip that changes every 2 seconds while the screen is up, and the first
// picture of the "Loading/loading_" series as background. Reaching 100
// hides the screen shortly after when the manager hides automatically.
#include "engine/Handle.h"
#include "toolkit/Label.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/Texture.h"
#include "ui/base/CgNewUIMono.h"
#include "ui/picture/PictureContoller.h"

class LoadingUI : public CgNewUIMono {
public:
    static constexpr const char* DEFAULT_PATH = "UI/loadingUI";

    engine::Handle<toolkit::Label> Tip;
    engine::Handle<toolkit::Texture> Bg;
    engine::Handle<PictureContoller> PicContoller;
    engine::Handle<toolkit::ProgressBar> Bar;
    engine::Handle<toolkit::Label> BarProgress;
    int progress = 0;

    int Progress() const { return progress; }
    void SetProgress(int value) {
        progress = value;
        Refresh();
    }
    void Refresh();
    void Bigin();
    void ChangeContent();
    void ChangeTip();
    void StartBg();
    void HideLoading();
    bool CheckNull() override { return false; }
};
