/*
 * Holds the app's settings in memory and mirrors the user's choices in the preferences store. Init
 * reads the stored switches, then the setup file, then lets a stored voice or language override
 * the file's. The setters change the field, store it and, where listeners exist, notify them last.
 * Track index and music gain have no field and are read from the store at each call.
 */
#include "data/settings/SettingManager.h"

#include "data/diagnostics/UtilsApplication.h"
#include "data/table/FromJson.h"
#include "data/table/UtilsJson.h"
#include "data/tables/TableParamSetting.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "util/MyUtils.h"

namespace {

// Null while no engine is current; callers then skip storing or use a default, so settings work in
// memory alone.
engine::PrefsStore* Prefs() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->prefs() : nullptr;
}

}  // namespace

std::string SettingManager::PrefsKey(const std::string& stem) { return stem + UtilsApplication::productName; }

std::string SettingManager::SAVE_PATH() {
    const std::string data = FromJson::ApplicationDataPath();
    // The loader strips "Resources/" to find an override file, and cuts the same path down to the
    // resource name "setup".
    return data.empty() ? std::string() : data + "/Resources/setup.txt";
}

void SettingManager::Init() {
    if (auto* prefs = Prefs()) gameChangeStatus = prefs->GetInt(PrefsKey("gameChangeStatus"), SE_TOGGLE | BGM_TOGGLE);
    // Writing back the value just read leaves the bits unchanged but stores them and gives
    // listeners their starting state.
    SetIsOpenSe(IsOpenSe());
    SetIsOpenBGM(IsOpenBGM());

    const std::string savePath = SAVE_PATH();
    const JsonData setup = savePath.empty() ? JsonData() : FromJson::LoadAsJsonDataFromResources(savePath, true);
    // Null passes without this message, as it is also what a missing setup file gives.
    if (!setup.is_null() && !setup.is_object()) engine::Log::Error("setup.txt is not a JSON object; defaults are used");
    adsType = UtilsJson::GetIntFromKey(setup, "adsType", 0);
    IsLocal = UtilsJson::GetIntFromKey(setup, "local", 0) == 1;
    IsDebug = UtilsJson::GetIntFromKey(setup, "debug", 0) == 1;
    ResUpdateURL = UtilsJson::GetStringFromKey(setup, "res_url", "");

    IpList = UtilsJson::GetSameKeyStringFromKeys(setup, "ip_list");
    if (IpList.empty()) IpList = {DEFAULT_SERVER};
    const int ipSet = UtilsJson::GetIntFromKey(setup, "ip_set", 1);
    // ip_set counts from 1 and Ipset from 0: 3 becomes 2, while 0 and negative values become 0. An
    // index past the list selects the last address as IP, but Ipset keeps its number.
    Ipset = ipSet <= 0 ? 0 : ipSet - 1;
    IP = static_cast<std::size_t>(Ipset) < IpList.size() ? IpList[static_cast<std::size_t>(Ipset)] : IpList.back();

    LogoCount = UtilsJson::GetIntFromKey(setup, "logo_count", 5);
    debugStatus = UtilsJson::GetIntFromKey(setup, "debug_status", 0);
    VoiceType = UtilsJson::GetIntFromKey(setup, "voice_type", 1);
    // A voice chosen in the parent center wins over the setup file.
    if (auto* prefs = Prefs()) {
        const int chosen = prefs->GetInt(PrefsKey(VOICE_SET), -1);
        if (chosen >= static_cast<int>(GameConfig::VoiceType::COMMON) &&
            chosen <= static_cast<int>(GameConfig::VoiceType::EN))
            VoiceType = chosen;
        else if (chosen != -1)
            engine::Log::Warning("settings: stored voice " + std::to_string(chosen) + " is not a voice; the setup's is used");
    }

    int language = -1;
    if (auto* prefs = Prefs()) language = prefs->GetInt(PrefsKey(LANGUAGE_SET), -1);
    // The file's language counts only while none is stored. SetLanguageType then stores the
    // result, so at later starts the preference decides.
    if (language == -1) language = UtilsJson::GetIntFromKey(setup, "language_type", 0);
    SetLanguageType(static_cast<GameConfig::LanguageType>(language));
    // After Init this is an object even when the file was missing or held something else.
    setup_ = setup.is_object() ? setup : JsonData::object();
}

void SettingManager::SetVoiceType(GameConfig::VoiceType type) {
    VoiceType = static_cast<int>(type);
    if (auto* prefs = Prefs()) prefs->SetInt(PrefsKey(VOICE_SET), VoiceType);
}

bool SettingManager::IsOpenSe() const { return MyUtils::IsBit(gameChangeStatus, SE_TOGGLE); }

void SettingManager::SetIsOpenSe(bool on) {
    // Both switches share one integer, so only the one bit may change: 3 with sound effects turned
    // off becomes 2, and music stays on.
    gameChangeStatus = MyUtils::SetBit(gameChangeStatus, SE_TOGGLE, on);
    StoreStatus();
    OnSeSwitchChange.Invoke(on);
}

bool SettingManager::IsOpenBGM() const { return MyUtils::IsBit(gameChangeStatus, BGM_TOGGLE); }

void SettingManager::SetIsOpenBGM(bool on) {
    gameChangeStatus = MyUtils::SetBit(gameChangeStatus, BGM_TOGGLE, on);
    StoreStatus();
    OnBgmSwitchChange.Invoke(on);
}

void SettingManager::StoreStatus() {
    if (auto* prefs = Prefs()) prefs->SetInt(PrefsKey("gameChangeStatus"), gameChangeStatus);
}

int SettingManager::BGMIndex() const {
    auto* prefs = Prefs();
    return prefs ? prefs->GetInt(PrefsKey(BGM_SELECTE), 0) : 0;
}

void SettingManager::SetBGMIndex(int index) {
    if (auto* prefs = Prefs()) prefs->SetInt(PrefsKey(BGM_SELECTE), index);
}

// The range check is written so that a NaN fails both comparisons and falls back to the default.
float SettingManager::MusicGainDb() const {
    auto* prefs = Prefs();
    const float db = prefs ? prefs->GetFloat(PrefsKey(MUSIC_GAIN), DEFAULT_MUSIC_GAIN_DB) : DEFAULT_MUSIC_GAIN_DB;
    // Music louder than the voices, or a value that is not a number, would
    // bury the words: neither is a level anyone chose.
    return (db <= 0.0f && db >= -60.0f) ? db : DEFAULT_MUSIC_GAIN_DB;
}

void SettingManager::SetMusicGainDb(float db) {
    if (auto* prefs = Prefs()) prefs->SetFloat(PrefsKey(MUSIC_GAIN), db);
    // Listeners get the value read back, not the argument: 3 dB is stored as it is, but they are
    // told -12, the same level a later read gives.
    OnMusicGainChange.Invoke(MusicGainDb());
}

void SettingManager::SetLanguageType(GameConfig::LanguageType type) {
    languageType = type;
    if (auto* prefs = Prefs()) prefs->SetInt(PrefsKey(LANGUAGE_SET), static_cast<int>(type));
    OnLanguageChange.Invoke(type);
}

int SettingManager::GetSettingParamValue(const std::string& paramKey, int defaultValue) {
    if (auto record = TableParamSetting::Inst().GetDataCs(paramKey)) return record->Value;
    engine::Log::Error("key is not in the dictionary,key=" + paramKey);
    return defaultValue;
}
