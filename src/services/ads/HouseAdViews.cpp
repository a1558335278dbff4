/*
 * Builds ad cards from templates under one shared layer and connects their taps and closes to
 * callbacks. HouseAdViews picks the next app, makes a HouseAdView and calls SetContent, which
 * fills the card and wires its buttons; DoUpdate then runs the card's clock. Cards are held
 * through handles that are checked before use, since a scene object can go away on its own.
 * Showing the banner also reserves the band on the UI root, and hiding it gives the band back.
 */
#include "services/ads/HouseAdViews.h"

#include <cmath>

#include "assets/AssetManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/promo/InterpolateNewComponent.h"
#include "services/promo/InterpolateNewMgr.h"
#include "services/promo/PromoIcons.h"
#include "toolkit/Anchor.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Texture.h"
#include "toolkit/UIRoot.h"
#include "toolkit/Widget.h"
#include "ui/root/AllUIManager.h"

namespace {

constexpr int kAdsPanelDepth = 110;  // above the windows, below loading (120) and the message box (125)

// Looks the layer up by name on each call and creates it when the current root has none, so a new
// root gets its own layer. Null without a root, and Make then shows nothing.
engine::GameObject* AdsLayer() {
    toolkit::UIRoot* root = AllUIManager::getRoot();
    if (!root) return nullptr;
    engine::GameObject& top = root->gameObject();
    for (engine::GameObject* child : top.children())
        if (child->name() == HouseAdViews::kLayerName) return child;
    engine::GameObject* layer = top.world().CreateGameObject(HouseAdViews::kLayerName, &top);
    layer->SetLayer(5);
    layer->AddComponent<toolkit::Panel>()->SetDepth(kAdsPanelDepth);
    return layer;
}

}  // namespace

// --- HouseAdView ---

void HouseAdView::SetContent(const std::optional<InterpolateNew>& app) {
    app_ = app;
    // The acorn until the app's own icon is there.
    SetActive(picture.Get(), false);
    SetActive(house.Get(), true);
    if (app) {
        // The icon can arrive after this card is gone or shows another app. If the card moves from
        // app 3 to app 7 while icon 3 is loading, the id check drops the answer for 3 and the
        // acorn stays until icon 7 comes.
        engine::Handle<HouseAdView> self(this);
        const int id = app->id;
        PromoIcons::Get(id, [self, id](std::shared_ptr<engine::Texture> texture) {
            HouseAdView* me = self.Get();
            if (!me || !me->app_ || me->app_->id != id) return;
            me->SetTexture(me->picture.Get(), texture);
            me->SetActive(me->picture.Get(), true);
            me->SetActive(me->house.Get(), false);
        });
    }
    SetText(title.Get(), app ? app->cn : std::string("橡果乐园"));
    SetOnClick(tapArea.Get(), Callback<>([this] {
                   if (onTap) onTap(app_);
               }),
               0.5f);
    // The reward is worked out at the click, not when the button is wired: closing at 9.9 s passes
    // false, at 10 s true.
    SetOnClick(closeBtn.Get(), Callback<>([this] {
                   if (onClose) onClose(rewardEarned());
               }),
               0.3f);
    ShowCountdown();
}

void HouseAdView::DoUpdate() {
    const auto k = static_cast<HouseAdNetwork::Kind>(kind);
    if (k == HouseAdNetwork::Kind::Banner) return;
    // Unscaled time keeps the close delay and the countdown running when the game's time scale is
    // 0.
    shown_ += engine::Time::unscaledDeltaTime();
    if (k == HouseAdNetwork::Kind::Interstitial) {
        toolkit::Widget* close = closeBtn.Get();
        // This code only ever turns the button on, so the delay relies on the template having it
        // hidden at the start.
        if (close && !close->gameObject().activeSelf() && shown_ >= kInterstitialCloseDelay) SetActive(close, true);
        return;
    }
    ShowCountdown();
}

void HouseAdView::ShowCountdown() {
    if (static_cast<HouseAdNetwork::Kind>(kind) != HouseAdNetwork::Kind::Rewarded) return;
    // Rounding up shows 10 at the start and 1 at 9.2 s. It reaches 0 only once shown_ is 10 s or
    // more, so the tick appears at the same moment as rewardEarned() turns true. The max keeps
    // later frames at 0.
    const int left = std::max(0, static_cast<int>(std::ceil(kVideoSeconds - shown_)));
    // The label is rewritten only when the number changes; the initial -1 matches no value of
    // left, so the first call writes it.
    if (left == lastSecond_) return;
    lastSecond_ = left;
    SetText(countdown.Get(), left > 0 ? std::to_string(left) : std::string("✓"));
}

// --- HouseAdViews ---

HouseAdViews::~HouseAdViews() {
    // The cards are removed without running onClose, so no callback comes from the destructor.
    if (HouseAdView* b = banner_.Get()) AssetManager::Destroy(b->DisplayObject);
    if (HouseAdView* f = fullScreen_.Get()) AssetManager::Destroy(f->DisplayObject);
    SetBand(0);
}

void HouseAdViews::SetBand(float band) {
    if (toolkit::UIRoot* root = AllUIManager::getRoot()) root->SetBottomReserve(band);
}

HouseAdView* HouseAdViews::Make(const char* templatePath) {
    engine::GameObject* layer = AdsLayer();
    if (!layer) return nullptr;
    engine::GameObject* go = AssetManager::LoadGameObject(templatePath);
    if (!go) {
        engine::Log::Error(std::string("ads: no template ") + templatePath);
        return nullptr;
    }
    go->SetParent(layer, false);
    return go->GetComponent<HouseAdView>();
}

std::optional<InterpolateNew> HouseAdViews::NextApp() {
    const auto& apps = InterpolateNewMgr::inst().appList;
    if (apps.empty()) return std::nullopt;
    // With three apps the indexes run 0, 1, 2, 0. The counter is shared by the banner and the
    // full-screen cards, and the modulo keeps it in range if the list changes length.
    return apps[nextApp_++ % apps.size()];
}

void HouseAdViews::OpenBehindGate(const std::optional<InterpolateNew>& app) {
    if (!app) return;
    if (!parentGate) {
        engine::Log::Warning("ads: a tap on an ad needs the parent gate, which is not there; nothing is opened");
        return;
    }
    // Has to match RateToShop, which takes a web address on Google and a store id on the other
    // platforms.
    const bool google = InterpolateNewMgr::inst().platformAndroid == InterpolateNewMgr::AndroidPlatform::Google;
    const std::string link = google ? app->web_and : app->andID;
    // The link is captured by value because the gate may answer after the card and its app entry
    // are gone.
    parentGate([link] { InterpolateNewComponent::RateToShop(link); });
}

void HouseAdViews::ShowBanner() {
    // A live banner is reused, so a repeated call only moves it on to the next app.
    if (!banner_.Get()) {
        HouseAdView* view = Make("UI/Ads/HouseBanner");
        if (!view) return;
        view->onTap = [](const std::optional<InterpolateNew>& app) { OpenBehindGate(app); };
        // In the middle of the band, at the bottom of whatever screen shape.
        auto* pin = view->gameObject().AddComponent<toolkit::Anchor>();
        pin->side = toolkit::Anchor::Side::Bottom;
        pin->pixelOffset = {0, -kBannerBand * 0.5f};
        banner_ = view;
    }
    banner_.Get()->SetContent(NextApp());
    SetBand(kBannerBand);
}

void HouseAdViews::HideBanner() {
    if (HouseAdView* b = banner_.Get()) AssetManager::Destroy(b->DisplayObject);
    // Cleared here so that BannerShown() is false at once, whenever the object itself goes.
    banner_ = nullptr;
    SetBand(0);
}

void HouseAdViews::ShowFullScreen(HouseAdNetwork::Kind kind, std::function<void(bool)> onClose) {
    // One full-screen card at a time: a new one replaces the old, whose onClose is not run.
    if (HouseAdView* old = fullScreen_.Get()) AssetManager::Destroy(old->DisplayObject);
    HouseAdView* view = Make(kind == HouseAdNetwork::Kind::Rewarded ? "UI/Ads/HouseVideo" : "UI/Ads/HouseInterstitial");
    if (!view) {
        // Nothing can be shown: the ad still ends, unwatched.
        if (onClose) onClose(false);
        return;
    }
    fullScreen_ = view;
    view->onTap = [](const std::optional<InterpolateNew>& app) { OpenBehindGate(app); };
    engine::Handle<HouseAdView> handle(view);
    view->onClose = [handle, onClose = std::move(onClose)](bool earned) {
        if (HouseAdView* v = handle.Get()) AssetManager::Destroy(v->DisplayObject);
        if (onClose) onClose(earned);
    };
    view->SetContent(NextApp());
}
