/*
 * Runs the parent center's window: init binds the template's children, fills in the tabs, settings
 * and about page, and subscribes to language and app list changes. A click on a tab leads to
 * ChangePage, which hides all the pages, shows one and fills it if it holds statistics or apps.
 * The language and app list callbacks refresh what is on screen, using page_ to tell which page
 * that is. The about page's buttons copy, share or rate with links read from ParentCenterLinks at
 * each click.
 */
#include "parent/ParentCenterWindow.h"

#include "assets/AssetManager.h"
#include "data/settings/LanguageManager.h"
#include "data/settings/SettingManager.h"
#include "engine/Engine.h"
#include "engine/HostServices.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "parent/ParentCenterLinks.h"
#include "services/promo/InterpolateNewMgr.h"
#include "services/share/ClipboardManager.h"
#include "services/share/ShareHelper.h"
#include "toolkit/Label.h"
#include "ui/UITypes.h"
#include "parent/ParentTypes.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/window/WindowInst.h"

namespace {
constexpr const char* kQrTexture = "Texture/aboutus/qrcode";
}

ParentCenterWindow* ParentCenterWindow::inst() {
    ParentTypes::Register();
    return LoadWindowByPath(inst_, UIPath);
}

ParentCenterWindow::ParentCenterWindow() = default;
ParentCenterWindow::~ParentCenterWindow() {
    if (onLanguage_) SettingManager::inst().OnLanguageChange.Remove(onLanguage_);
    if (onApps_) InterpolateNewMgr::inst().OnListChanged.Remove(onApps_);
}

void ParentCenterWindow::init() {
    // Must come first: the steps below use the handles it binds, and contents is built from them.
    FindComponent();
    // In tab order: settings, statistics, about, recommended apps.
    contents = {go_contents[0].Get(), go_contents[2].Get(), go_contents[1].Get(), go_contents[3].Get()};
    SetOnClick(btn_Close.Get(), Callback<>([this] { onClickClose(); }), 0.5f);
    InitTabs();
    InitSettings();
    InitAbout();
    // The charts stay inside their page: their panels are the window's own
    // (gathered with the others), so they are not moved onto the window.
    listInter = std::make_unique<CgListView>();
    listInter->setDisplay(go_listInter.Get());
    listInter->setParent(this, false);
    listInter->OnItemDisplay = [](CgListItem*, const std::any&) {};
    // The two callbacks are held by managers outside this window, so they capture a handle and
    // test it at each call instead of relying on a raw pointer.
    engine::Handle<ParentCenterWindow> self(this);
    onLanguage_ = [self](GameConfig::LanguageType) {
        if (ParentCenterWindow* w = self.Get()) w->OnLanguageChanged();
    };
    SettingManager::inst().OnLanguageChange.Add(onLanguage_);
    // A list that arrives while the page is open shows at once.
    onApps_ = [self] {
        ParentCenterWindow* w = self.Get();
        // page_ is -1 until a page has been chosen; testing it first keeps -1 from being cast to a
        // huge index into contents.
        if (w && w->page_ >= 0 && w->contents[static_cast<std::size_t>(w->page_)] == w->go_contents[3].Get()) w->ShowApps();
    };
    InterpolateNewMgr::inst().OnListChanged.Add(onApps_);
}

void ParentCenterWindow::InitTabs() {
    list_Tabs = std::make_unique<CgListView>();
    list_Tabs->setDisplay(go_listTabs.Get());
    list_Tabs->setParent(this, false);
    list_Tabs->OnItemInit = [](CgListItem* item) {
        item->AddUIComponent("item_lab_title", item->GetChild<toolkit::Label>("lab_title"));
    };
    // The list's data are text keys, not finished texts. Each key is looked up when its tab is
    // displayed, so a refresh after a language change can show the new words without new data.
    // Data of another type gives a null pointer and the tab is left alone.
    list_Tabs->OnItemDisplay = [](CgListItem* item, const std::any& data) {
        const std::string* key = std::any_cast<std::string>(&data);
        if (!key) return;
        if (auto* label = item->GetUIComponent<toolkit::Label>("item_lab_title"))
            label->SetText(LanguageManager::inst().GetTxt(*key));
    };
    list_Tabs->ClickItemEvent = [this](int index) { ChangePage(index); };
}

void ParentCenterWindow::InitAbout() {
    if (toolkit::Texture* qr = tex_qrcode.Get()) {
        // If the picture can't be loaded, the texture from the template stays, and a click on it
        // still copies the account.
        if (auto picture = AssetManager::LoadAsset<engine::Texture>(kQrTexture)) qr->SetMainTexture(picture);
        SetOnClick(qr, Callback<>([this] { CopyAccount(); }), 0.5f);
    }
    SetOnClick(btn_copy.Get(), Callback<>([this] { CopyAccount(); }), 0.5f);
    SetOnClick(btn_share.Get(), Callback<>([this] { ShareApp(); }), 0.5f);
    SetOnClick(btn_star.Get(), Callback<>([this] { RateToShop(); }), 0.5f);
}

void ParentCenterWindow::OnShow() {
    // The tabs need their data before the first one can be selected.
    list_Tabs->SetData(titles, true, true);
    list_Tabs->SetSelected(0);
    // The charts are filled when their page is shown (ChangePage), with the
    // counts of that moment: opening the center stays quick.
}

void ParentCenterWindow::OnHide() {
    if (onLanguage_) SettingManager::inst().OnLanguageChange.Remove(onLanguage_);
    if (onApps_) InterpolateNewMgr::inst().OnListChanged.Remove(onApps_);
}

void ParentCenterWindow::ChangePage(int index) {
    // Hiding all the pages first means that at most one is visible, whichever was open before. An
    // index outside contents then stops with an error, and page_ keeps its last valid value.
    for (engine::GameObject* page : contents) SetActive(page, false);
    if (index < 0 || index >= static_cast<int>(contents.size())) {
        engine::Log::Error("index out of range: " + std::to_string(index) + " of " + std::to_string(contents.size()));
        return;
    }
    page_ = index;
    SetActive(contents[static_cast<std::size_t>(index)], true);
    // Pages are recognized by their object, not by their tab number: tab 1 holds go_contents[2]
    // and tab 2 holds go_contents[1]. A new tab order therefore needs contents and titles changed
    // together, but not these tests.
    if (contents[static_cast<std::size_t>(index)] == go_contents[2].Get()) ShowStatistics();
    if (contents[static_cast<std::size_t>(index)] == go_contents[3].Get()) ShowApps();
}

void ParentCenterWindow::ShowApps() {
    const std::vector<InterpolateNew> apps = InterpolateNewMgr::inst().GetAppList(InterpolateNewMgr::PosType::Parent);
    listInter->SetData(apps);
    // The label is switched on every call, so it disappears again once a list with entries
    // arrives.
    SetActive(lab_noApps.Get(), apps.empty());
}

void ParentCenterWindow::CopyAccount() {
    ClipboardManager::CopyToClipboard(ParentCenterLinks::FromSetup().publicAccount);
    MessageBoxManager::inst().ShowMessageBoxOneBtn(LanguageManager::inst().GetTxt("copyComplete"), "好", {}, false, 0);
}

void ParentCenterWindow::ShareApp() {
    const ParentCenterLinks links = ParentCenterLinks::FromSetup();
    if (ShareHelper* helper = ShareHelper::Instance()) helper->Share(links.title, links.tagline, links.storeUrl);
}

void ParentCenterWindow::RateToShop() {
    const ParentCenterLinks links = ParentCenterLinks::FromSetup();
    // The choice follows the static platform field, which starts as Google. Only that case opens a
    // page; the other two end in RateToOther, which just logs.
    switch (platform) {
        case AndroidPlatform::Google: {
            const std::string& url = links.storeUrl;
            // Only web pages are opened from here.
            if (!(url.starts_with("https://") || url.starts_with("http://"))) {
                engine::Log::Warning("rate: the store link '" + url + "' is not a web page; nothing is opened");
                return;
            }
            if (engine::Engine* e = engine::Engine::Current()) e->host().OpenURL(url);
            return;
        }
        case AndroidPlatform::HuaWei: RateToOther(links.AppPackage(), HUAWEI_MARKET); return;
        case AndroidPlatform::Vivo: RateToOther(links.AppPackage(), VIVO_MARKET); return;
    }
}

void ParentCenterWindow::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
    engine::Log::Warning("rate: market://details?id=" + appPkg + " in " + marketPkg +
                         " is not available on this platform");
}

void ParentCenterWindow::OnLanguageChanged() {
    if (list_Tabs) list_Tabs->refresh();
    ShowSettingTexts();
    // The charts are redrawn only while their page is open; otherwise ChangePage fills them when
    // it is next shown. The settings texts are renewed whichever page is open.
    if (page_ >= 0 && contents[static_cast<std::size_t>(page_)] == go_contents[2].Get()) ShowStatistics();
}
