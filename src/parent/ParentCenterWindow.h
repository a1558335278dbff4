#pragma once
// The parent center: four pages chosen by tabs. Settings (play limit and
// rest sliders, the sleep period, the voice and text languages),
// statistics (launches per game, minutes played per day), about (copy,
// share, rate) and recommended apps (empty until the cross-promotion list
// arrives). Opened only by a right answer at the gate.
#include <memory>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "parent/ParentCenterWindowAutoProduceCode.h"
#include "ui/components/list/CgListView.h"
#include "ui/components/list/CgPopList.h"
#include "util/Callback.h"

class ParentCenterWindow : public ParentCenterWindowAutoProduceCode {
public:
    enum class AndroidPlatform { Google = 0, HuaWei = 1, Vivo = 2 };
    static constexpr const char* HUAWEI_MARKET = "com.huawei.appmarket";
    static constexpr const char* VIVO_MARKET = "com.bbk.appstore";

    static ParentCenterWindow* inst();

    ParentCenterWindow();
    ~ParentCenterWindow() override;

    std::unique_ptr<CgListView> list_Tabs;
    std::unique_ptr<CgListView> listInter;
    std::unique_ptr<CgPopList> pop_start, pop_end, pop_voice, pop_text;
    CgProssBar* cgBar1() const { return go_bar1.Get(); }
    CgProssBar* cgBar2() const { return go_bar2.Get(); }
    std::vector<std::string> titles{"parent_tab1", "parent_tab3", "parent_tab2", "parent_tab01"};
    std::vector<engine::GameObject*> contents;
    static inline AndroidPlatform platform = AndroidPlatform::Google;

    void init() override;
    void OnShow() override;
    void OnHide() override;

    void ChangePage(int index);
    // Fills the recommended-apps page from the cross-promotion list.
    void ShowApps();
    int CurrentPage() const { return page_; }
    void RateToShop();
    void RateToOther(const std::string& appPkg, const std::string& marketPkg);
    void CopyAccount();
    void ShareApp();

    // The settings page (ParentCenterSettings.cpp).
    void InitSettings();
    void OnReleasePlaySlider();
    void OnReleaseRestSlider();
    void ShowPlayLimit(int stored);
    void ShowRest(int minutes);
    void ShowSettingTexts();
    // The statistics page (ParentCenterStatistics.cpp).
    void ShowStatistics();

    // The voice options in picker order, and the text languages.
    static const std::vector<GameConfig::VoiceType>& VoiceOptions();
    static const std::vector<GameConfig::LanguageType>& TextOptions();

private:
    void InitTabs();
    void InitAbout();
    void OnLanguageChanged();
    void InitPicker(std::unique_ptr<CgPopList>& pop, engine::GameObject* go, const std::vector<std::string>& options,
                    int selected, std::function<void(int)> onIndex);

    int page_ = -1;
    bool pickersFilling_ = false;
    Callback<GameConfig::LanguageType> onLanguage_;
    Callback<> onApps_;
    static inline engine::Handle<ParentCenterWindow> inst_;
};
