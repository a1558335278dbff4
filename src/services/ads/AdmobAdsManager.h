#pragma once
// Adapts the ads facade to the ad network: forwards the calls to the helper
// that holds the three ad objects, and moves the network's notifications onto
// the main thread. Notifications arrive on the network's worker thread, where
// the manager only sets flags and appends to its queue; the queue is guarded
// by a mutex and drained once per frame by the helper's tick, so every
// subscriber runs on the main thread, at most one frame late.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/SingerObject.h"
#include "util/CallbackList.h"

class AdmobAdsManager : public SingerObject<AdmobAdsManager> {
public:
    struct AdmobCallBackUtil {
        bool param = false;
        std::function<void(bool, int)> call;
    };
    using Event = CallbackList<bool, int>;

    Event OnVideoShow;
    Event OnVideoClose;
    Event OnVideoLoad;
    Event OnBannerLoad;
    Event OnInterstitialLoad;
    Event OnInit;
    std::atomic<bool> getItem{false};
    int videoType = 0;
    bool isInit = false;
    bool isSdkInit = false;
    int reloadMaxTimes = 5;
    std::atomic<int> curReloadTimes{0};
    std::string placementId;
    bool useAds_ios = true;
    bool useAds_android = false;

    void Init(const std::string& _appId = {}, int _reloadMaxTimes = -1);
    void RequestBanner();
    void HideBanner();
    void RequestInterstitial();
    void ShowInterstitial();
    void CreateAndLoadRewardedAd(const std::string& _placementId = {}, bool reloadCall = false);
    void ShowRewardedAd(int _videoType);

    // The network's notifications (any thread).
    void HandleRewardedAdOpening();
    void HandleRewardAdEarnEvent();
    void HandleRewardedAdClosed();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& reason);
    void HandleRewardedAdFailedToShow();

    // Queues a notification for the main thread (any thread).
    void Enqueue(Event& event, bool param);
    // Queues a main-thread task, such as a log line (any thread).
    void Post(std::function<void()> task);
    // Runs and empties the queue (main thread, every frame).
    void RunQueue();
    std::size_t QueuedCount();

private:
    std::mutex queueMutex_;
    std::vector<AdmobCallBackUtil> callBackList;
};
