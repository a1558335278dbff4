// The settings page of the parent center: play limit, rest, sleep period
// and the two languages.
#include <algorithm>

#include "data/settings/LanguageManager.h"
#include "data/settings/SettingManager.h"
#include "engine/Log.h"
#include "parent/ParentCenterManager.h"
#include "parent/ParentCenterWindow.h"
#include "parent/ParentTexts.h"
#include "toolkit/EventListener.h"

namespace {

// Gives a text key, not a text, so the voice names follow the chosen language; COMMON falls under
// the default.
const char* VoiceKey(GameConfig::VoiceType v) {
    switch (v) {
        case GameConfig::VoiceType::CN: return "voice_cn";
        case GameConfig::VoiceType::YUE: return "voice_yue";
        case GameConfig::VoiceType::EN: return "voice_en";
        default: return "voice_common";
    }
}

// Each language names itself.
const char* TextName(GameConfig::LanguageType t) {
    switch (t) {
        case GameConfig::LanguageType::Hant: return "繁體中文";
        case GameConfig::LanguageType::EN: return "English";
        default: return "简体中文";
    }
}

// Runs `onRelease` when the pointer lets go of the slider or its thumb.
void OnRelease(toolkit::Slider* slider, std::function<void()> onRelease) {
    if (!slider) return;
    auto hook = [onRelease](engine::GameObject*, bool pressed) {
        if (!pressed) onRelease();
    };
    // The thumb can take the press in place of the slider, so both get the hook. Only pressed
    // false, the release, counts.
    toolkit::EventListener::Get(&slider->gameObject())->onPress.Add(hook);
    if (engine::GameObject* thumb = slider->thumb.Get()) toolkit::EventListener::Get(thumb)->onPress.Add(hook);
}

std::vector<std::string> VoiceTexts() {
    std::vector<std::string> out;
    for (GameConfig::VoiceType v : ParentCenterWindow::VoiceOptions()) out.push_back(LanguageManager::inst().GetTxt(VoiceKey(v)));
    return out;
}

}  // namespace

// The order is the order in the picker, and its index is turned back into a voice through this
// list. VoiceTexts walks the same list, so names and values stay in step when an entry is moved or
// added.
const std::vector<GameConfig::VoiceType>& ParentCenterWindow::VoiceOptions() {
    static const std::vector<GameConfig::VoiceType> options{GameConfig::VoiceType::COMMON, GameConfig::VoiceType::CN,
                                                            GameConfig::VoiceType::YUE, GameConfig::VoiceType::EN};
    return options;
}

const std::vector<GameConfig::LanguageType>& ParentCenterWindow::TextOptions() {
    static const std::vector<GameConfig::LanguageType> options{GameConfig::LanguageType::CN, GameConfig::LanguageType::Hant,
                                                               GameConfig::LanguageType::EN};
    return options;
}

// Shows the stored values first, then attaches the listeners that store new ones. The slider
// listeners hold a handle instead of the window's pointer, so one called after the window is gone
// finds null and does nothing.
void ParentCenterWindow::InitSettings() {
    ParentCenterManager& manager = ParentCenterManager::inst();
    const int playRange = manager.maxGameTime - manager.minGameTime;
    ShowPlayLimit(manager.store().UseTime());
    ShowRest(manager.GetRelexTime());
    engine::Handle<ParentCenterWindow> self(this);
    // While dragging the label follows; the value is stored on release.
    if (toolkit::Slider* slider = sl_bar1.Get()) {
        // With limits of 15 and 60 the range is 45: a slider at 0.5 gives 22, shown as 37 minutes.
        // The release stores the 22, the minutes above the minimum.
        slider->onChange.Add([self, playRange](toolkit::ProgressBar& bar) {
            if (ParentCenterWindow* w = self.Get())
                w->SetText(w->lab_bar1.Get(),
                           parenttext::Get("parent_content1_6",
                                           std::to_string(static_cast<int>(bar.value() * playRange) + 15)));
        });
        OnRelease(slider, [self] {
            if (ParentCenterWindow* w = self.Get()) w->OnReleasePlaySlider();
        });
    }
    if (toolkit::Slider* slider = sl_bar2.Get()) {
        slider->onChange.Add([self](toolkit::ProgressBar& bar) {
            ParentCenterWindow* w = self.Get();
            if (!w || !w->go_bar2) return;
            // Cut to whole minutes by the same formula as the release, so the label while dragging
            // matches the value then stored.
            w->go_bar2->val = static_cast<float>(static_cast<int>(bar.value() * ParentCenterStore::kMaxRelaxTime));
            w->go_bar2->RefreshLabel(bar.value());
        });
        OnRelease(slider, [self] {
            if (ParentCenterWindow* w = self.Get()) w->OnReleaseRestSlider();
        });
    }

    // The time pickers store the bare index; IsSleepTime looks up its hour and takes an odd one as
    // the half hour.
    InitPicker(pop_start, go_popStart.Get(), manager.SleepStartTitles, manager.store().StartIndex(),
               [](int i) { ParentCenterManager::inst().SetSleepStartIndex(i); });
    InitPicker(pop_end, go_popEnd.Get(), manager.SleepEndTitles, manager.store().EndIndex(),
               [](int i) { ParentCenterManager::inst().SetSleepEndIndex(i); });

    const auto& voices = VoiceOptions();
    // A voice not in the list gives the list's size, which is out of range, so the first entry is
    // shown instead.
    const int voice = static_cast<int>(
        std::find(voices.begin(), voices.end(), static_cast<GameConfig::VoiceType>(SettingManager::inst().VoiceType)) -
        voices.begin());
    InitPicker(pop_voice, go_popVoice.Get(), VoiceTexts(), voice < static_cast<int>(voices.size()) ? voice : 0,
               [](int i) { SettingManager::inst().SetVoiceType(VoiceOptions()[static_cast<std::size_t>(i)]); });

    std::vector<std::string> names;
    for (GameConfig::LanguageType t : TextOptions()) names.push_back(TextName(t));
    const auto& texts = TextOptions();
    const int text = static_cast<int>(
        std::find(texts.begin(), texts.end(), SettingManager::inst().LanguageType()) - texts.begin());
    InitPicker(pop_text, go_popText.Get(), names, text < static_cast<int>(texts.size()) ? text : 0, [](int i) {
        SettingManager::inst().SetLanguageType(TextOptions()[static_cast<std::size_t>(i)]);
    });
}

// Fills one picker and calls onIndex when an entry is picked. The selected entry is set before
// OnChange is assigned, so showing the stored choice does not store it again.
void ParentCenterWindow::InitPicker(std::unique_ptr<CgPopList>& pop, engine::GameObject* go,
                                    const std::vector<std::string>& options, int selected,
                                    std::function<void(int)> onIndex) {
    // A template without the picker leaves it without effect.
    if (!go) return;
    pop = std::make_unique<CgPopList>();
    pop->setDisplay(go);
    if (!pop->self) return;
    pop->init(options);
    if (selected >= 0 && selected < static_cast<int>(options.size())) pop->self->SetValue(options[selected], false);
    // Points to the list that holds this callback and is owned by the window, so it is read only
    // after the window is found alive.
    CgPopList* list = pop.get();
    engine::Handle<ParentCenterWindow> self(this);
    pop->OnChange = [self, list, onIndex = std::move(onIndex)] {
        ParentCenterWindow* w = self.Get();
        if (!w || w->pickersFilling_) return;
        // A negative index is dropped: the voice and language handlers use it to subscript their
        // option lists.
        const int index = list->index();
        if (index >= 0) onIndex(index);
    };
}

// Takes the minutes above the minimum, as stored: 30 fills the bar to 30 of 45 and reads as 45
// minutes.
void ParentCenterWindow::ShowPlayLimit(int stored) {
    ParentCenterManager& manager = ParentCenterManager::inst();
    const int range = manager.maxGameTime - manager.minGameTime;
    if (CgProssBar* bar = go_bar1.Get()) bar->RefreshNoTween(static_cast<float>(stored), static_cast<float>(range));
    SetText(lab_bar1.Get(), parenttext::Get("parent_content1_6", std::to_string(stored + manager.minGameTime)));
}

// The text is fetched on each call, so that ShowSettingTexts can bring it up to date after a
// language change.
void ParentCenterWindow::ShowRest(int minutes) {
    if (CgProssBar* bar = go_bar2.Get()) {
        bar->form = CgProssBar::FormType::Value;
        bar->showText = LanguageManager::inst().GetTxt("parent_content1_6");
        bar->RefreshNoTween(static_cast<float>(minutes), static_cast<float>(ParentCenterStore::kMaxRelaxTime));
    }
}

// Stores a whole number and redraws the bar from it, so the page shows what was kept: 0.99 of 45
// is 44.55 and becomes 44.
void ParentCenterWindow::OnReleasePlaySlider() {
    toolkit::Slider* slider = sl_bar1.Get();
    if (!slider) return;
    ParentCenterManager& manager = ParentCenterManager::inst();
    const int value = static_cast<int>(slider->value() * static_cast<float>(manager.maxGameTime - manager.minGameTime));
    manager.SetUseTime(value);
    ShowPlayLimit(value);
}

void ParentCenterWindow::OnReleaseRestSlider() {
    toolkit::Slider* slider = sl_bar2.Get();
    if (!slider) return;
    const int value = static_cast<int>(slider->value() * static_cast<float>(ParentCenterStore::kMaxRelaxTime));
    ParentCenterManager::inst().SetRelaxTime(value);
    ShowRest(value);
}

// Writes the language-dependent texts again. The time and language pickers are left out: clock
// times and languages that name themselves read the same in each language.
void ParentCenterWindow::ShowSettingTexts() {
    ParentCenterManager& manager = ParentCenterManager::inst();
    ShowPlayLimit(manager.store().UseTime());
    ShowRest(manager.GetRelexTime());
    if (pop_voice && pop_voice->self) {
        pickersFilling_ = true;
        // Read before init replaces the options, to select the same voice under its new name.
        // Meanwhile pickersFilling_ keeps OnChange from taking the refill as a pick.
        const int index = pop_voice->index();
        const std::vector<std::string> texts = VoiceTexts();
        pop_voice->init(texts);
        if (index >= 0 && index < static_cast<int>(texts.size())) pop_voice->self->SetValue(texts[index], false);
        pickersFilling_ = false;
    }
}
