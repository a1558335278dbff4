/*
 * Joins the ad network, which answers on a worker thread, to the views on the main thread.
 * Requests go through the static functions to network_, and answers return through the listener
 * bound in StartNetwork, which logs them, raises the static events or queues a task. A full-screen
 * ad makes a round trip: network_.Show has to accept it, the view runs, and the view's end
 * callback reports back through network_.Dismiss. Update drives the queue, so nothing queued here
 * happens without it.
 */
#include "services/ads/AdmobAdsHelper.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/ads/AdmobAdsManager.h"
#include "services/ServiceSettings.h"
#include "services/ads/HouseAdViews.h"
#include "util/UtilsRandom.h"

namespace {

using Kind = HouseAdNetwork::Kind;

// Log lines from the worker are written on the main thread. Failures are
// errors; the ordinary comings and goings of ads are information.
void LogLater(std::string line, bool failure = false) {
    // The text is moved into the task, because the caller's string is gone by the time the main
    // thread writes it.
    AdmobAdsManager::inst().Post([line = std::move(line), failure] {
        if (failure) engine::Log::Error(line);
        else engine::Log::Info(line);
    });
}

}  // namespace

// Asks for the per-frame update hook, on which the draining of the queue depends.
AdmobAdsHelper::AdmobAdsHelper() : views_(std::make_unique<HouseAdViews>()) { WantHooks(kUpdate); }

AdmobAdsHelper::~AdmobAdsHelper() {
    // The worker's last answers still reach this object: end it first.
    network_.Stop();
    isInit = false;
}

void AdmobAdsHelper::Init() {
    // The handle, not isInit, decides whether a helper exists, so a new one can be made after the
    // old one is gone.
    if (current_.Get()) return;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    engine::GameObject* go = e->world().CreateGameObject(kObjectName);
    go->DontDestroyOnLoad();
    // The three ad objects, named as the network names them.
    for (const char* name : {"Banner Ad", "Interstitial Ad", "Rewarded Ad"}) e->world().CreateGameObject(name, go);
    AdmobAdsHelper* helper = go->AddComponent<AdmobAdsHelper>();
    // Set before the network starts, because the static operations reach the helper only through
    // this handle.
    current_ = helper;
    helper->StartNetwork();
    isInit = true;
}

// Binds each network notice to its handler by ad kind. The callbacks capture this directly, which
// holds only because the destructor stops the network before the members go away.
void AdmobAdsHelper::StartNetwork() {
    const float failRate = ServiceSettings::Float("ads_fail_rate", 0.0f);
    HouseAdNetwork::Listener listener;
    listener.loaded = [this](Kind k) {
        if (k == Kind::Banner) OnBannerLoaded();
        else if (k == Kind::Interstitial) OnInterpolateLoaded();
        else OnRewardLoaded();
    };
    listener.failedToLoad = [this](Kind k, const std::string& reason) {
        if (k == Kind::Banner) OnBannerAdFailedToLoad(reason);
        else if (k == Kind::Interstitial) OnInterpolateAdFailedToLoad(reason);
        else OnRewardAdFailedToLoad(reason);
    };
    // Opening matters for rewarded ads only; the other kinds are dropped here, as banners are in
    // the closed notice below.
    listener.opened = [this](Kind k) {
        if (k == Kind::Rewarded) OnRewardOpen();
    };
    listener.closed = [this](Kind k) {
        if (k == Kind::Interstitial) OnInterpolateClose();
        else if (k == Kind::Rewarded) OnRewardClose();
    };
    listener.earned = [this] { OnRewardAdEarn(); };
    // The network gets a seed of its own from the shared generator, so it need not use that
    // generator on its worker thread.
    network_.Start(std::move(listener), failRate, static_cast<std::uint32_t>(UtilsRandom::Generator()()));
}

void AdmobAdsHelper::Start() {
    if (hasReward) CreateAndLoadRewardedAd();
}

void AdmobAdsHelper::Update() {
    // On a virtual clock a run must be repeatable, whatever the threads do:
    // everything asked of the network by now is answered before the queue runs.
    engine::Engine* e = engine::Engine::Current();
    if (e && e->options().virtualTime) network_.Flush();
    // Empty until the ads manager has bound its RunQueue to it.
    if (DoUpdate) DoUpdate();
}

void AdmobAdsHelper::RequestBanner() {
    if (AdmobAdsHelper* h = Current()) h->network_.Load(Kind::Banner);
}

void AdmobAdsHelper::HideBanner() {
    AdmobAdsHelper* h = Current();
    if (!h) return;
    // Raised before the discard so that a show task already in the queue no longer matches. If a
    // banner loaded at generation 4, this makes it 5, and the task holding 4 shows nothing.
    ++h->bannerGeneration_;
    h->network_.Discard(Kind::Banner);
    h->views_->HideBanner();
}

void AdmobAdsHelper::RequestInterstitial() {
    if (AdmobAdsHelper* h = Current()) h->network_.Load(Kind::Interstitial);
}

void AdmobAdsHelper::ShowInterstitial() {
    AdmobAdsHelper* h = Current();
    // The network has the first word: when it refuses, no view opens and no Dismiss is owed.
    if (!h || !h->network_.Show(Kind::Interstitial)) return;
    // The view may finish after the helper is destroyed, so its callback holds a handle and checks
    // it instead of keeping a raw pointer.
    engine::Handle<AdmobAdsHelper> self(h);
    h->views_->ShowFullScreen(Kind::Interstitial, [self](bool) {
        // An interstitial carries no reward, so the view's result is ignored and false is passed.
        if (AdmobAdsHelper* me = self.Get()) me->network_.Dismiss(Kind::Interstitial, false);
    });
}

void AdmobAdsHelper::CreateAndLoadRewardedAd() {
    if (AdmobAdsHelper* h = Current()) h->network_.Load(Kind::Rewarded);
}

void AdmobAdsHelper::ShowRewardedAd(int) {
    AdmobAdsHelper* h = Current();
    if (!h || !h->network_.Show(Kind::Rewarded)) return;
    engine::Handle<AdmobAdsHelper> self(h);
    h->views_->ShowFullScreen(Kind::Rewarded, [self](bool earned) {
        // Hands on whether the viewer earned the reward, as the view reported it.
        if (AdmobAdsHelper* me = self.Get()) me->network_.Dismiss(Kind::Rewarded, earned);
    });
}

bool AdmobAdsHelper::IsRewardedLoaded() {
    AdmobAdsHelper* h = Current();
    return h && h->network_.IsLoaded(Kind::Rewarded);
}

// --- notifications (worker thread) ---

void AdmobAdsHelper::OnBannerLoaded() {
    // The banner shows once loaded, unless it was hidden in the meantime.
    const int generation = bannerGeneration_;
    engine::Handle<AdmobAdsHelper> self(this);
    // The view is touched only in the queued task. By then the banner may have been hidden or
    // discarded, so both the generation and the loaded state are tested again.
    AdmobAdsManager::inst().Post([self, generation] {
        AdmobAdsHelper* me = self.Get();
        if (me && generation == me->bannerGeneration_ && me->network_.IsLoaded(Kind::Banner)) me->views_->ShowBanner();
    });
}

void AdmobAdsHelper::OnBannerAdFailedToLoad(const std::string& reason) { LogLater("Banner ad failed to load: " + reason, true); }

void AdmobAdsHelper::OnInterpolateAdFailedToLoad(const std::string& reason) {
    LogLater("Interpolate ad failed to load: " + reason, true);
}

void AdmobAdsHelper::OnInterpolateLoaded() { LogLater("Interpolate ad loaded"); }

void AdmobAdsHelper::OnInterpolateClose() {
    LogLater("Interpolate ad close");
    // Asks for the next interstitial as soon as one closes, so that it can be loading before it is
    // wanted.
    network_.Load(Kind::Interstitial);
}

void AdmobAdsHelper::OnRewardAdEarn() {
    LogLater("Reward ad earn: ");
    if (OnRewardAdEarnEvent) OnRewardAdEarnEvent();
}

void AdmobAdsHelper::OnRewardAdFailedToLoad(const std::string& reason) {
    LogLater("Reward ad failed to load: " + reason, true);
    if (OnRewardAdFailedToLoadEvent) OnRewardAdFailedToLoadEvent(reason);
}

void AdmobAdsHelper::OnRewardLoaded() {
    LogLater("Reward ad loaded");
    if (OnRewardLoadedEvent) OnRewardLoadedEvent();
}

void AdmobAdsHelper::OnRewardClose() {
    LogLater("Reward ad close");
    // The next rewarded ad is requested before the close event is raised, so whoever handles the
    // event finds the request already made.
    network_.Load(Kind::Rewarded);
    if (OnRewardCloseEvent) OnRewardCloseEvent();
}

void AdmobAdsHelper::OnRewardOpen() {
    if (OnRewardOpenEvent) OnRewardOpenEvent();
}
