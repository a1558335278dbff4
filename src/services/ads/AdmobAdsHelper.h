#pragma once
// The component that holds the three ad objects of the network ("Banner Ad",
// "Interstitial Ad", "Rewarded Ad", children of the scene object "AdmobAds")
// and shows them through the house ad views. It survives scene loads; its
// tick drains the ads manager's main-thread queue (DoUpdate).
//
// The operations are shared (static) and do nothing while no helper exists.
// Notifications come from the network's worker thread: they log through the
// main-thread queue and call the five callbacks, which only set flags and queue.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "services/ads/HouseAdNetwork.h"

class HouseAdViews;

class AdmobAdsHelper : public engine::Component {
public:
    static constexpr const char* kObjectName = "AdmobAds";

    static inline std::function<void()> DoUpdate;
    static inline bool isInit = false;
    static inline std::function<void()> OnRewardOpenEvent;
    static inline std::function<void()> OnRewardCloseEvent;
    static inline std::function<void()> OnRewardLoadedEvent;
    static inline std::function<void(const std::string&)> OnRewardAdFailedToLoadEvent;
    static inline std::function<void()> OnRewardAdEarnEvent;
    bool hasReward = true;

    AdmobAdsHelper();
    ~AdmobAdsHelper() override;

    // Makes the helper (and its scene object) when there is none; once per run.
    static void Init();
    static AdmobAdsHelper* Current() { return current_.Get(); }

    static void RequestBanner();
    static void HideBanner();
    static void RequestInterstitial();
    static void ShowInterstitial();
    static void CreateAndLoadRewardedAd();
    static void ShowRewardedAd(int _videoType);
    static bool IsRewardedLoaded();

    // Network notifications (worker thread).
    void OnBannerAdFailedToLoad(const std::string& reason);
    void OnBannerLoaded();
    void OnInterpolateAdFailedToLoad(const std::string& reason);
    void OnInterpolateLoaded();
    void OnInterpolateClose();
    void OnRewardAdEarn();
    void OnRewardAdFailedToLoad(const std::string& reason);
    void OnRewardLoaded();
    void OnRewardClose();
    void OnRewardOpen();

    HouseAdNetwork& network() { return network_; }
    HouseAdViews& views() { return *views_; }

protected:
    void Start() override;
    void Update() override;

private:
    void StartNetwork();

    static inline engine::Handle<AdmobAdsHelper> current_;
    HouseAdNetwork network_;
    std::unique_ptr<HouseAdViews> views_;
    // Bumped by every hide: a banner load answered after it is not shown.
    std::atomic<int> bannerGeneration_{0};
};
