#pragma once
// What the shell asks of the parent center, the ads and the cross-promotion
// service. The ads and cross-promotion calls go to the services layer (the
// house ad network and the recommended-apps list); the parent-center calls do
// nothing until a layer installs its implementation. Tests install their own
// to record calls. The clipboard default is the engine's real host clipboard.
//
//   ShellServices::Get().AddOneToStatistics(type);
//   ShellServices::Install(std::make_unique<MyServices>());  // once, at start
//
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/ReportData.h"

class ShellServices {
public:
    // Builds the statistics chart records from the stored per-game counts,
    // padding or cutting `counts` in place to the number of games.
    using StatisticsBuilder = std::function<std::vector<ReportData>(std::vector<int>& counts)>;
    using BannerListener = std::function<void(const std::string& eventName)>;

    // Ad networks (AdsManager.AdsType).
    static constexpr int kAdmob = 0;

    virtual ~ShellServices() = default;

    // The installed services, or the do-nothing defaults.
    static ShellServices& Get();
    // Replaces the services; null puts the defaults back.
    static void Install(std::unique_ptr<ShellServices> services);

    // --- parent center (ParentCenterWrap, ParentCenterManager) ---
    // Saves the launch counts; the root calls it when sent to the background.
    virtual void SaveParentCenter() {}
    // InitStatisticsEvent, then Init of the wrap (loading routine, 90 %).
    virtual void InitParentCenter(StatisticsBuilder /*builder*/) {}
    virtual void AddOneToStatistics(int /*gameType*/) {}
    // Opens the parent gate (ParentCenterEnterWindow).
    virtual void OpenParentGate() {}
    // Opens the parent gate and runs `onPassed` after a right answer; without
    // a parent center nothing opens and `onPassed` never runs.
    virtual void OpenParentGate(std::function<void()> onPassed);

    // --- cross-promotion (InterpolateNewWrap) ---
    virtual void InitCrossPromotion(int appId, int platform);

    // --- ads (AdsManager) ---
    // Also hands the window manager its interstitial and the ads their parent gate.
    virtual void InitAds(int adsType, bool isChildren, bool isTest);
    virtual void LoadInterstitial();
    // The window manager's due interstitial.
    virtual void ShowInterstitial();
    virtual void ShowBanner(int adsType);
    virtual void HideBanner(int adsType);
    virtual bool IsReadyVideo();
    // False when no video could be shown.
    virtual bool ShowVedio();
    // The main state listens to banner events while it is active; an empty
    // listener unsubscribes.
    virtual void SetBannerListener(BannerListener /*listener*/) {}

    // --- sharing and clipboard (ClipboardManager) ---
    virtual void CopyToClipboard(const std::string& text);
};
