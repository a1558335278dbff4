#pragma once
// The app's settings: the sound switches, music track and text language kept
// in the preferences store (each key is a stem followed by the product name),
// and the build settings of the setup file "setup.txt" (resources folder; a
// "setup.txt" in the application data folder overrides it). The application
// root calls Init once, first of all.
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "data/JsonData.h"
#include "core/SingerObject.h"
#include "data/settings/SettingKeys.h"
#include "util/CallbackList.h"

class SettingManager : public SingerObject<SettingManager> {
public:
    static constexpr int SE_TOGGLE = 1;
    static constexpr int BGM_TOGGLE = 2;
    static constexpr const char* LANGUAGE_SET = "LANGUAGE_SET";
    static constexpr const char* BGM_SELECTE = "BGM_SELECTE";
    // Stem of the voice chosen in the parent center (-1 or missing: the setup's).
    static constexpr const char* VOICE_SET = "VOICE_SET";
    // Stem of the music's level below the voices, in dB (a float).
    static constexpr const char* MUSIC_GAIN = "MUSIC_GAIN";
    static constexpr float DEFAULT_MUSIC_GAIN_DB = -12.0f;
    static constexpr int DEBUG_FPS_SWITCH = 1;
    // The default of IpList when the setup file names no server.
    static constexpr const char* DEFAULT_SERVER = "http://127.0.0.1:8080/";

    // Reads the preferences and the setup file; writes the switches and the
    // language back, which raises the change events once.
    void Init();

    // Sound effects on. Setting stores the switches and tells the listeners
    // (the sound manager).
    bool IsOpenSe() const;
    void SetIsOpenSe(bool on);
    bool IsOpenBGM() const;
    void SetIsOpenBGM(bool on);
    // The chosen music track, straight through the preferences store.
    int BGMIndex() const;
    void SetBGMIndex(int index);
    // The music's level against the voices, dB (-12: twelve below), read
    // through the preferences store; values above 0 or below -60 read as the
    // default. Setting stores it and tells OnMusicGainChange.
    float MusicGainDb() const;
    void SetMusicGainDb(float db);
    GameConfig::LanguageType LanguageType() const { return languageType; }
    // Stores the language and raises OnLanguageChange.
    void SetLanguageType(GameConfig::LanguageType type);
    // Stores the voice language; the next spoken word follows it.
    void SetVoiceType(GameConfig::VoiceType type);

    // The Value of the parameter row `paramKey`; `defaultValue` (and an
    // error line) when there is none.
    int GetSettingParamValue(const std::string& paramKey, int defaultValue);
    // The parameters GameConfig names (GameConfig lives below the tables).
    int GameTimeCP() { return GetSettingParamValue(SettingKeys::GameTimeCP, 0); }
    int GameTimeEndless() { return GetSettingParamValue(SettingKeys::GameTimeEndless, 0); }
    int PerHard() { return GetSettingParamValue(SettingKeys::PerHard, 0); }

    // <application data folder>/Resources/setup.txt; the override rule turns
    // it into <application data folder>/setup.txt.
    static std::string SAVE_PATH();
    // A preferences key: the stem followed by the product name.
    static std::string PrefsKey(const std::string& stem);

    bool IsOpenFps() const { return IsDebug && isOpenFps(); }
    bool isOpenFps() const { return (debugStatus & DEBUG_FPS_SWITCH) == DEBUG_FPS_SWITCH; }

    int adsType = 0;
    int gameChangeStatus = SE_TOGGLE | BGM_TOGGLE;
    bool IsLocal = false;
    bool IsDebug = false;
    int debugStatus = 0;
    std::string ResUpdateURL;
    std::vector<std::string> IpList{DEFAULT_SERVER};
    int Ipset = 0;
    std::string IP = DEFAULT_SERVER;
    int LogoCount = 5;
    int VoiceType = 1;
    GameConfig::LanguageType languageType = GameConfig::LanguageType::CN;
    // The setup file as read by Init (null before), for the services' own keys.
    const JsonData& Setup() const { return setup_; }

    CallbackList<GameConfig::LanguageType> OnLanguageChange;
    // The sound manager listens to these (it lives in a layer above).
    CallbackList<bool> OnSeSwitchChange;
    CallbackList<bool> OnBgmSwitchChange;
    CallbackList<float> OnMusicGainChange;

private:
    void StoreStatus();
    JsonData setup_;
};
