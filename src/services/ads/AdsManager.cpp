/*
 * Directs ad calls to one of two networks, chosen by adsTyp. Init starts a network and makes it
 * the selected one; the functions without a type argument act on that selection, and those with
 * one switch to it for a single call. The ads_enabled setting is read at each request, so a change
 * takes effect without a new Init. When an Admob video closes, its result comes back through
 * OnVedioAdsEvent as "finished" or "skip".
 */
#include "services/ads/AdsManager.h"

#include "services/ads/AdmobAdsHelper.h"
#include "services/ads/AdmobAdsManager.h"
#include "services/ads/VideoAdsManager.h"
#include "services/ServiceSettings.h"

namespace {
constexpr int kAdmob = static_cast<int>(AdsManager::AdsType::Admob);
constexpr int kAds = static_cast<int>(AdsManager::AdsType::Ads);
}  // namespace

bool AdsManager::Enabled() { return ServiceSettings::Int("ads_enabled", 1) != 0; }

bool AdsManager::IsInitialised(int type) const {
    // The type is used as an index without a test of its own, so callers check the range first, as
    // Init does.
    if (!isInits[static_cast<std::size_t>(type)]) return false;
    // The networks' objects live in one engine run; a new run starts them again.
    if (type == kAdmob) return AdmobAdsHelper::Current() != nullptr;
    if (type == kAds) return VideoAdsManager::Current() != nullptr;
    return true;
}

void AdsManager::Init(int _adsTypes, bool _isChildren, bool _isTest) {
    // The order matters: the range tests keep IsInitialised from reading outside the array. A
    // network that is already running returns here, before adsTyp is changed.
    if (_adsTypes < 0 || _adsTypes >= kNetworks || IsInitialised(_adsTypes)) return;
    // Both flags can only be switched on; passing false leaves an earlier true in place.
    if (_isChildren) isChildren = true;
    if (_isTest) isTest = true;
    adsTyp = static_cast<AdsType>(_adsTypes);
    if (_adsTypes == kAds) {
        VideoAdsManager::inst();
    } else if (_adsTypes == kAdmob) {
        AdmobAdsManager& admob = AdmobAdsManager::inst();
        // A limit of -1 turns retries off, so the first failed load is reported.
        admob.Init({}, -1);
        // Static, so a second start of this network in the same process adds the same callback
        // object and does not build a new one.
        static const Callback<bool, int> report([this](bool watched, int) {
            OnVedioAdsEvent.Invoke(watched ? "finished" : "skip");
        });
        admob.OnVideoClose.Add(report);
    }
    isInits[static_cast<std::size_t>(_adsTypes)] = true;
}

template <class F>
void AdsManager::WithNetwork(AdsType adtype, F&& call) {
    // Init may change adsTyp itself, so the old selection is saved before it and put back after
    // the call. If Ads is selected and ShowBanner(Admob) is called, Admob shows the banner and Ads
    // is selected again afterwards.
    const AdsType kept = adsTyp;
    adsTyp = adtype;
    Init(adtype);
    call();
    adsTyp = kept;
}

// The inner call is the overload without an argument, which reads the selection that WithNetwork
// has just set.
void AdsManager::ShowBanner(AdsType adtype) { WithNetwork(adtype, [this] { ShowBanner(); }); }
void AdsManager::HideBanner(AdsType adtype) { WithNetwork(adtype, [this] { HideBanner(); }); }
void AdsManager::LoadInterstitial(AdsType adtype) { WithNetwork(adtype, [this] { LoadInterstitial(); }); }
void AdsManager::ShowIntersAds(AdsType adtype) { WithNetwork(adtype, [this] { ShowIntersAds(); }); }

void AdsManager::ShowBanner() {
    if (adsTyp == AdsType::Admob && Enabled()) AdmobAdsManager::inst().RequestBanner();
}

void AdsManager::HideBanner() {
    // Hiding works even when ads are off, so nothing stays on screen.
    if (adsTyp == AdsType::Admob) AdmobAdsManager::inst().HideBanner();
}

void AdsManager::LoadInterstitial() {
    if (adsTyp == AdsType::Admob && Enabled()) AdmobAdsManager::inst().RequestInterstitial();
}

void AdsManager::ShowIntersAds() {
    if (adsTyp == AdsType::Admob && Enabled()) AdmobAdsManager::inst().ShowInterstitial();
}

void AdsManager::LoadVedio() {
    if (adsTyp == AdsType::Admob && Enabled()) AdmobAdsManager::inst().CreateAndLoadRewardedAd();
}

bool AdsManager::IsReadyVideo(const std::string&) {
    if (adsTyp == AdsType::Ads) return VideoAdsManager::inst().IsReady();
    // Enabled comes before the loaded test, so a rewarded ad that is already loaded counts as not
    // ready once ads are turned off.
    return adsTyp == AdsType::Admob && Enabled() && AdmobAdsHelper::IsRewardedLoaded();
}

bool AdsManager::ShowVedio(const std::string& zoneId) {
    if (adsTyp == AdsType::Ads) {
        // An empty zone falls back to the reward zone. The result stays false on this path; true
        // is kept for an Admob rewarded ad that was asked for.
        VideoAdsManager::inst().ShowAd(zoneId.empty() ? VideoAdsManager::ZONE_REWARD : zoneId);
        return false;
    }
    // IsReadyVideo also covers the ads_enabled setting, so it is not tested again here.
    if (adsTyp != AdsType::Admob || !IsReadyVideo()) return false;
    AdmobAdsManager::inst().ShowRewardedAd(0);
    return true;
}
