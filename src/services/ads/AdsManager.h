#pragma once
// The ads facade the app calls: a banner while a game is open, an
// interstitial now and then when a window closes, a rewarded video on the
// result window. Only the AdMob choice does anything; on the desktop it is
// served by the house ad network (HouseAdNetwork).
//
// The setup value "ads_enabled" (default 1) set to 0 turns every ad off: no
// banner, no interstitial, and no video offered.
#include <array>
#include <string>

#include "core/SingerObject.h"
#include "util/CallbackList.h"

class AdsManager : public SingerObject<AdsManager> {
public:
    enum class AdsType { Admob = 0, Ads = 1, YouMi = 2, Vungle = 3 };
    static constexpr int kNetworks = 5;
    static constexpr std::array<const char*, 4> TypeTitleEditor = {"Admob", "Unity Ads", "YouMi", "Vungle"};

    AdsType adsTyp = AdsType::Admob;
    CallbackList<std::string> OnBannerEvent;
    CallbackList<std::string> OnIntersAdsEvent;
    // "finished", "skip" or "fail".
    CallbackList<std::string> OnVedioAdsEvent;
    bool isLoadVedioFirst = true;
    std::array<bool, kNetworks> isInits{};
    bool isChildren = false;
    bool isTest = false;

    // Initialises one network once per run; a type outside the five is ignored.
    void Init(int _adsTypes, bool _isChildren = false, bool _isTest = false);
    void Init(AdsType _adsTypes, bool _isChildren = false, bool _isTest = false) {
        Init(static_cast<int>(_adsTypes), _isChildren, _isTest);
    }

    // For one call with network `adtype` (initialised first when needed).
    void ShowBanner(AdsType adtype);
    void HideBanner(AdsType adtype);
    void LoadInterstitial(AdsType adtype);
    void ShowIntersAds(AdsType adtype);

    void ShowBanner();
    void HideBanner();
    void LoadInterstitial();
    void ShowIntersAds();
    void LoadVedio();
    // True when a rewarded video is loaded and can be shown now.
    bool IsReadyVideo(const std::string& zoneId = {});
    // Shows the loaded rewarded video; false when none could be shown.
    bool ShowVedio(const std::string& zoneId = {});

    // The setup switch "ads_enabled".
    static bool Enabled();

private:
    template <class F>
    void WithNetwork(AdsType adtype, F&& call);
    bool IsInitialised(int type) const;
};
