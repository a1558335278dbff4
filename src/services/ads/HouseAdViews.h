#pragma once
// What the house ad network shows, on the panel "AllUI/Ads" above the
// windows and below the message box:
//   - the banner, a strip in a band reserved below the game's design area
//     (the UI root keeps the game's whole layout above it);
//   - the interstitial, a full-screen card whose close button appears 3 s in;
//   - the rewarded video, a full-screen card counting down 10 s; closing it
//     before the end skips the reward.
// A tap on an ad never leaves the app by itself: it asks the parent gate
// first, and only a right answer opens the store page. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "services/ads/HouseAdNetwork.h"
#include "services/promo/InterpolateNew.h"
#include "ui/base/CgNewUIMono.h"

namespace toolkit {
class Label;
class Texture;
class Widget;
}  // namespace toolkit

// One shown ad, bound to its template.
class HouseAdView : public CgNewUIMono {
public:
    static constexpr float kInterstitialCloseDelay = 3.0f;
    static constexpr float kVideoSeconds = 10.0f;

    int kind = 0;  // a HouseAdNetwork::Kind
    engine::Handle<toolkit::Texture> picture;
    engine::Handle<engine::GameObject> house;
    engine::Handle<toolkit::Label> title;
    engine::Handle<toolkit::Widget> closeBtn;
    engine::Handle<toolkit::Label> countdown;
    engine::Handle<toolkit::Widget> tapArea;

    // The app it shows; none shows the acorn house picture.
    void SetContent(const std::optional<InterpolateNew>& app);
    // Called with true when the viewer watched the whole video.
    std::function<void(bool rewardEarned)> onClose;
    std::function<void(const std::optional<InterpolateNew>&)> onTap;

    float shownSeconds() const { return shown_; }
    bool rewardEarned() const { return kind == static_cast<int>(HouseAdNetwork::Kind::Rewarded) && shown_ >= kVideoSeconds; }

    void DoUpdate() override;  // public, so that CgNewUIMono::UnusedHooks sees it

private:
    void ShowCountdown();
    std::optional<InterpolateNew> app_;
    float shown_ = 0;
    int lastSecond_ = -1;
};

class HouseAdViews {
public:
    // Design units reserved below the game area while the banner is up.
    static constexpr float kBannerBand = 90.0f;
    static constexpr const char* kLayerName = "Ads";

    // Asks the parent gate; `onPassed` runs after a right answer. Set by the
    // shell (the gate lives above this layer); without it a tap opens nothing.
    using ParentGate = std::function<void(std::function<void()> onPassed)>;
    static inline ParentGate parentGate;

    ~HouseAdViews();

    void ShowBanner();
    void HideBanner();
    // `onClose(rewardEarned)` runs when the viewer closes it.
    void ShowFullScreen(HouseAdNetwork::Kind kind, std::function<void(bool)> onClose);
    bool BannerShown() const { return banner_.Get() != nullptr; }
    HouseAdView* FullScreen() const { return fullScreen_.Get(); }

    // The entry an ad shows next: the maker's apps in turn, none when the list is empty.
    std::optional<InterpolateNew> NextApp();
    // Opens the store page of `app` behind the parent gate.
    static void OpenBehindGate(const std::optional<InterpolateNew>& app);

private:
    HouseAdView* Make(const char* templatePath);
    static void SetBand(float band);

    engine::Handle<HouseAdView> banner_;
    engine::Handle<HouseAdView> fullScreen_;
    std::size_t nextApp_ = 0;
};
