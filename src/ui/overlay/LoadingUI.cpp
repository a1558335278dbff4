/*
 * Drives the loading screen: SetProgress leads to Refresh, while Bigin starts the repeating tips
 * and the background.
 */
#include "ui/overlay/LoadingUI.h"

#include "data/records/GameTipData.h"
#include "ui/overlay/CgLoadingManager.h"

void LoadingUI::Refresh() {
    CgLoadingManager& manager = CgLoadingManager::inst();
    if (Bar) {
        Bar->SetValue(static_cast<float>(progress) / 100.0f);
        if (Bar->value() >= 1 && manager.HideAuto) Invoke([this] { HideLoading(); }, manager.DelayTime, "HideLoading");
    }
    SetText(BarProgress.Get(), std::to_string(progress) + "%");
}

void LoadingUI::Bigin() {
    ChangeContent();
    StartBg();
}

void LoadingUI::ChangeContent() {
    // Ends the chain of timed calls once the screen is inactive; Bigin has to start it again.
    if (!gameObject().activeInHierarchy()) return;
    ChangeTip();
    Invoke([this] { ChangeContent(); }, 2.0f, "ChangeContent");
}

void LoadingUI::ChangeTip() { SetText(Tip.Get(), GameTipData::Inst().GetRandomTip()); }

void LoadingUI::StartBg() {
    if (!PicContoller || !Bg) return;
    PicContoller->OpenAutoReset(
        Bg.Get(), "Loading", "loading_", [] {}, PictureContoller::ChangeType::Alpha, true, 1);
    // OpenAutoReset has already put picture 1 on the widget, so stopping here keeps it as a still
    // background.
    PicContoller->Stop();
}

void LoadingUI::HideLoading() { CgLoadingManager::inst().HideLoadingUI(); }
