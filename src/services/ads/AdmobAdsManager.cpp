/*
 * Turns network notices into events on the main thread. The handlers bound in Init run on the
 * worker thread and only set atomics, ask for another load or append to callBackList; RunQueue
 * later empties that list from the helper's tick. A rewarded ad passes through opening, an
 * optional earn and closing, with getItem carrying the result from one notice to the next.
 */
#include "services/ads/AdmobAdsManager.h"

#include "services/ads/AdmobAdsHelper.h"

void AdmobAdsManager::Init(const std::string&, int _reloadMaxTimes) {
    reloadMaxTimes = _reloadMaxTimes;
    curReloadTimes = 0;
    AdmobAdsHelper::Init();
    // These are assignments, so running Init again replaces the handlers and no notice is handled
    // twice.
    AdmobAdsHelper::OnRewardOpenEvent = [this] { HandleRewardedAdOpening(); };
    AdmobAdsHelper::OnRewardCloseEvent = [this] { HandleRewardedAdClosed(); };
    AdmobAdsHelper::OnRewardLoadedEvent = [this] { HandleRewardedAdLoaded(); };
    AdmobAdsHelper::OnRewardAdFailedToLoadEvent = [this](const std::string& r) { HandleRewardedAdFailedToLoad(r); };
    AdmobAdsHelper::OnRewardAdEarnEvent = [this] { HandleRewardAdEarnEvent(); };
    AdmobAdsHelper::DoUpdate = [this] { RunQueue(); };
    isInit = true;
    isSdkInit = true;
}

void AdmobAdsManager::RequestBanner() { AdmobAdsHelper::RequestBanner(); }
void AdmobAdsManager::HideBanner() { AdmobAdsHelper::HideBanner(); }
void AdmobAdsManager::RequestInterstitial() { AdmobAdsHelper::RequestInterstitial(); }
void AdmobAdsManager::ShowInterstitial() { AdmobAdsHelper::ShowInterstitial(); }

void AdmobAdsManager::CreateAndLoadRewardedAd(const std::string& _placementId, bool reloadCall) {
    if (!_placementId.empty()) placementId = _placementId;
    // A fresh request gets the full number of retries again; a caller that is itself retrying
    // passes true to keep the count.
    if (!reloadCall) curReloadTimes = 0;
    AdmobAdsHelper::CreateAndLoadRewardedAd();
}

void AdmobAdsManager::ShowRewardedAd(int _videoType) {
    videoType = _videoType;
    AdmobAdsHelper::ShowRewardedAd(_videoType);
}

void AdmobAdsManager::HandleRewardedAdOpening() {
    // Clears what an earlier ad may have left, so a reward counts only for the ad now opening.
    getItem = false;
    Enqueue(OnVideoShow, true);
}

void AdmobAdsManager::HandleRewardAdEarnEvent() { getItem = true; }

void AdmobAdsManager::HandleRewardedAdClosed() {
    // Reads and clears the flag in one step: after an earn the close event carries true, and a
    // further close without an earn carries false.
    Enqueue(OnVideoClose, getItem.exchange(false));
}

void AdmobAdsManager::HandleRewardedAdLoaded() { Enqueue(OnVideoLoad, true); }

void AdmobAdsManager::HandleRewardedAdFailedToLoad(const std::string&) {
    // With a limit of 2, the first two failures load again and the third reports false to
    // OnVideoLoad. With -1 the first failure is reported at once, since 0 >= -1.
    if (curReloadTimes >= reloadMaxTimes) {
        Enqueue(OnVideoLoad, false);
        return;
    }
    ++curReloadTimes;
    // Goes straight to the helper, because this class's own load function would reset
    // curReloadTimes and the retries would never run out.
    AdmobAdsHelper::CreateAndLoadRewardedAd();
}

void AdmobAdsManager::HandleRewardedAdFailedToShow() { Enqueue(OnVideoShow, false); }

void AdmobAdsManager::Enqueue(Event& event, bool param) {
    std::lock_guard lock(queueMutex_);
    // Holds the event by reference, so it has to outlive the queue entry; the events passed in
    // this class are its own members.
    callBackList.push_back({param, [&event](bool p, int type) { event.Invoke(p, type); }});
}

void AdmobAdsManager::Post(std::function<void()> task) {
    std::lock_guard lock(queueMutex_);
    callBackList.push_back({false, [task = std::move(task)](bool, int) { task(); }});
}

void AdmobAdsManager::RunQueue() {
    std::vector<AdmobCallBackUtil> due;
    {
        std::lock_guard lock(queueMutex_);
        // Takes the whole list under the lock and runs it after the lock is released. A callback
        // may therefore call Enqueue or Post, which would otherwise lock the same mutex twice.
        due.swap(callBackList);
    }
    // Entries queued by these calls run on the next frame.
    for (AdmobCallBackUtil& cbu : due)
        if (cbu.call) cbu.call(cbu.param, videoType);
}

std::size_t AdmobAdsManager::QueuedCount() {
    std::lock_guard lock(queueMutex_);
    return callBackList.size();
}
