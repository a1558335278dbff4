/*
 * Holds the one installed service object and forwards its default ad and cross-promotion calls to
 * the managers of the services layer. Callers reach it through Get(), and Install() swaps the
 * object behind it. The two hooks set in InitAds call Get() again whenever they fire, so an object
 * installed after InitAds still receives them.
 */
#include "shell/ShellServices.h"

#include "engine/Engine.h"
#include "engine/HostServices.h"
#include "engine/Log.h"
#include "services/ServicesTypes.h"
#include "services/ads/AdsManager.h"
#include "services/ads/HouseAdViews.h"
#include "services/promo/InterpolateNewWrap.h"
#include "ui/window/WindowManager.h"

namespace {

// Built on first use, so Get() has an object to return even when Install() was not called.
std::unique_ptr<ShellServices>& Installed() {
    static std::unique_ptr<ShellServices> services = std::make_unique<ShellServices>();
    return services;
}

}  // namespace

ShellServices& ShellServices::Get() { return *Installed(); }

void ShellServices::Install(std::unique_ptr<ShellServices> services) {
    // The assignment destroys the previous object, so a reference kept from an earlier Get() no
    // longer holds after this.
    Installed() = services ? std::move(services) : std::make_unique<ShellServices>();
}

void ShellServices::CopyToClipboard(const std::string& text) {
    // With no current engine the text is dropped without a message.
    if (engine::Engine* e = engine::Engine::Current()) e->host().SetClipboardText(text);
}

void ShellServices::OpenParentGate(std::function<void()>) {
    engine::Log::Warning("parent gate: no parent center in this build; nothing opens");
}

void ShellServices::InitCrossPromotion(int appId, int platform) {
    // The number is checked before the cast to the enum: -1 and MeiZu + 1 both become 0, while
    // MeiZu itself passes through.
    const int known = platform >= 0 && platform <= static_cast<int>(InterpolateNewMgr::AndroidPlatform::MeiZu)
                          ? platform
                          : 0;
    InterpolateNewWrap::inst().Init(appId, static_cast<InterpolateNewMgr::AndroidPlatform>(known));
}

void ShellServices::InitAds(int adsType, bool isChildren, bool isTest) {
    RegisterServicesTypes();
    AdsManager::inst().Init(adsType, isChildren, isTest);
    WindowManager::inst().showInterstitial = [] { ShellServices::Get().ShowInterstitial(); };
    // Whoever is installed when the ad is tapped answers the gate.
    HouseAdViews::parentGate = [](std::function<void()> onPassed) { ShellServices::Get().OpenParentGate(std::move(onPassed)); };
}

void ShellServices::LoadInterstitial() { AdsManager::inst().LoadInterstitial(); }
void ShellServices::ShowInterstitial() { AdsManager::inst().ShowIntersAds(AdsManager::AdsType::Admob); }
void ShellServices::ShowBanner(int adsType) { AdsManager::inst().ShowBanner(static_cast<AdsManager::AdsType>(adsType)); }
void ShellServices::HideBanner(int adsType) { AdsManager::inst().HideBanner(static_cast<AdsManager::AdsType>(adsType)); }
bool ShellServices::IsReadyVideo() { return AdsManager::inst().IsReadyVideo(); }
bool ShellServices::ShowVedio() { return AdsManager::inst().ShowVedio(); }
