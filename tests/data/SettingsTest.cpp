/*
 * Checks how the settings are put together at Init from stored preferences, the setup file and
 * built-in defaults, and how later changes are stored again. The settings object is shared between
 * tests, so a test prepares its files and preferences first and then calls Init, which reads them
 * afresh. The last tests look up localised text, which depends on the language held by that same
 * settings object.
 */
#include <optional>

#include "DataTestSupport.h"
#include "data/settings/LanguageManager.h"
#include "data/settings/SettingManager.h"
#include "data/tables/TableLanguage.h"
#include "data/tables/TableParamSetting.h"
#include "engine/PrefsStore.h"

namespace {

using datatest::DataTest;
using Lang = GameConfig::LanguageType;

class SettingsTest : public DataTest {
protected:
    SettingManager& s = SettingManager::inst();
    engine::PrefsStore& prefs() { return e.engine().prefs(); }
    // Writes only the resources copy; nothing changes in the settings until the next Init.
    void Setup(const std::string& json) { Resource("setup.txt", json); }
};

TEST_F(SettingsTest, FirstRunStoresDefaultsAndTakesTheSetupLanguage) {
    Setup(R"({"language_type":"2"})");
    int seen = 0, languages = 0;
    // Both callbacks capture locals of this test while the settings object lives on, so they are
    // kept in variables and removed again before the test ends.
    Callback<bool> se = [&](bool on) { seen += on; };
    Callback<Lang> lang = [&](Lang l) { languages += l == Lang::EN; };
    s.OnSeSwitchChange.Add(se);
    s.OnLanguageChange.Add(lang);
    s.Init();
    s.OnSeSwitchChange.Remove(se);
    s.OnLanguageChange.Remove(lang);
    EXPECT_TRUE(s.IsOpenSe());
    EXPECT_TRUE(s.IsOpenBGM());
    EXPECT_EQ(s.BGMIndex(), 0);
    EXPECT_EQ(s.LanguageType(), Lang::EN);
    // The two switches share one number: 1 for sound effects plus 2 for music, so both on gives 3.
    // The fallback of -1 shows up if nothing was stored.
    EXPECT_EQ(prefs().GetInt("gameChangeStatusAcornPlayroom", -1), 3);
    // The language taken from the setup file is stored too, so on a later run it counts as the
    // stored one.
    EXPECT_EQ(prefs().GetInt("LANGUAGE_SETAcornPlayroom", -9), 2);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(languages, 1);
    EXPECT_EQ(s.LogoCount, 5);
    EXPECT_EQ(s.VoiceType, 1);
    EXPECT_EQ(s.IpList, std::vector<std::string>{SettingManager::DEFAULT_SERVER});
}

TEST_F(SettingsTest, StoredLanguageWinsOverTheSetupFile) {
    Setup(R"({"language_type":2})");
    // Stored 1 is Hant and the setup file asks for 2, English; the stored one must win.
    prefs().SetInt("LANGUAGE_SETAcornPlayroom", 1);
    prefs().SetInt("gameChangeStatusAcornPlayroom", 1);
    s.Init();
    EXPECT_EQ(s.LanguageType(), Lang::Hant);
    EXPECT_TRUE(s.IsOpenSe());
    EXPECT_FALSE(s.IsOpenBGM());
}

TEST_F(SettingsTest, AChosenVoiceWinsOverTheSetupFileAndANonsenseOneDoesNot) {
    struct Case {
        std::optional<int> stored;
        // The voice expected after Init; stored values 0, 9 and -1 are not accepted and give way
        // to the 3 of the setup file.
        int voice;
    } cases[] = {{std::nullopt, 3}, {4, 4}, {1, 1}, {0, 3}, {9, 3}, {-1, 3}};
    for (const Case& c : cases) {
        Setup(R"({"voice_type":3})");
        // Preferences last from one round to the next, so the case without a stored voice has to
        // delete the key.
        if (c.stored) prefs().SetInt("VOICE_SETAcornPlayroom", *c.stored);
        else prefs().DeleteKey("VOICE_SETAcornPlayroom");
        s.Init();
        EXPECT_EQ(s.VoiceType, c.voice) << (c.stored ? *c.stored : -100);
    }
    s.SetVoiceType(GameConfig::VoiceType::EN);
    EXPECT_EQ(s.VoiceType, 4);
    EXPECT_EQ(prefs().GetInt("VOICE_SETAcornPlayroom", -1), 4);
}

TEST_F(SettingsTest, SwitchesAndTrackPersist) {
    s.Init();
    s.SetIsOpenBGM(false);
    // Repeating the call must change nothing: a toggle would bring the music back and store 3
    // instead of 1.
    s.SetIsOpenBGM(false);
    EXPECT_EQ(prefs().GetInt("gameChangeStatusAcornPlayroom"), 1);
    s.SetIsOpenSe(false);
    EXPECT_EQ(prefs().GetInt("gameChangeStatusAcornPlayroom"), 0);
    s.SetBGMIndex(2);
    EXPECT_EQ(prefs().GetInt("BGM_SELECTEAcornPlayroom"), 2);
    EXPECT_EQ(s.BGMIndex(), 2);
}

// A setup text with the index and address it should lead to. The file counts servers from 1 and
// Ipset from 0, so ip_set 2 gives index 1 and "b"; 0, negative and non-numeric values give index
// 0. An ip_set of 9 keeps index 8, but with three servers the address is the last one, "c".
struct IpCase {
    const char* setup;
    int ipset;
    const char* ip;
};

class IpSetTest : public SettingsTest, public ::testing::WithParamInterface<IpCase> {};

TEST_P(IpSetTest, ChoosesTheServer) {
    Setup(GetParam().setup);
    s.Init();
    EXPECT_EQ(s.Ipset, GetParam().ipset);
    EXPECT_EQ(s.IP, GetParam().ip);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, IpSetTest,
    ::testing::Values(IpCase{R"({"ip_list1":"a","ip_list2":"b","ip_list3":"c","ip_set":2})", 1, "b"},
                      IpCase{R"({"ip_list1":"a","ip_list2":"b","ip_set":0})", 0, "a"},
                      IpCase{R"({"ip_list1":"a","ip_list2":"b","ip_set":-5})", 0, "a"},
                      IpCase{R"({"ip_list1":"a","ip_list2":"b","ip_list3":"c","ip_set":9})", 8, "c"},
                      IpCase{R"({"ip_list":"solo","ip_set":"x"})", 0, "solo"},
                      IpCase{R"({})", 0, SettingManager::DEFAULT_SERVER}));

TEST_F(SettingsTest, SetupValuesAreLenientAndTheAppDataCopyOverridesIt) {
    Setup(R"({"adsType":"2","local":1,"debug":1,"res_url":"http://r","logo_count":"x","debug_status":1})");
    s.Init();
    EXPECT_EQ(s.adsType, 2);
    EXPECT_TRUE(s.IsLocal);
    EXPECT_TRUE(s.IsOpenFps());
    EXPECT_EQ(s.ResUpdateURL, "http://r");
    // A value that is present but not a number reads as 0; the default of 5 is for a missing key.
    EXPECT_EQ(s.LogoCount, 0);
    AppData("setup.txt", R"({"debug":0,"logo_count":3})");
    s.Init();
    EXPECT_FALSE(s.IsDebug);
    EXPECT_FALSE(s.IsOpenFps());
    EXPECT_EQ(s.LogoCount, 3);
    AppData("setup.txt", "{broken");
    s.Init();
    EXPECT_TRUE(s.IsDebug);  // the broken override is logged, the resources file is used
    EXPECT_TRUE(log.Has("does not parse"));
}

TEST_F(SettingsTest, ParametersComeFromTheParameterTable) {
    Resource("table/paramSetting.txt", R"({"GameTimeCP":{"str_Key":"GameTimeCP","int_Value":30}})");
    // The parameter table is a shared instance as well and sees the new text only after a reload.
    TableParamSetting::Inst().Reset();
    EXPECT_EQ(s.GetSettingParamValue("GameTimeCP", 0), 30);
    EXPECT_EQ(s.GameTimeCP(), 30);
    // A key the table lacks returns the default passed in and logs the key.
    EXPECT_EQ(s.GetSettingParamValue("PerHard", 0), 0);
    EXPECT_TRUE(log.Has("key is not in the dictionary,key=PerHard"));
}

// ---- localised text ----

class LanguageTest : public SettingsTest {
protected:
    void SetUp() override {
        // The row "half" has an empty CN cell, which lets the tests tell an empty text from a
        // missing key.
        Resource("table/language.txt", R"({
            "yes":{"str_Key":"yes","str_CN":"是","str_Hant":"是","str_EN":"Yes"},
            "half":{"str_Key":"half","str_CN":"","str_Hant":"半","str_EN":"half"}})");
        TableLanguage::Inst().Reset();
    }
    LanguageManager& m = LanguageManager::inst();
};

TEST_F(LanguageTest, LooksUpTheCurrentLanguageAndFallsBackToEnglish) {
    s.SetLanguageType(Lang::CN);
    EXPECT_EQ(m.GetTxt("yes"), "是");
    // The key exists, so its empty cell is returned as it is and the default is not used.
    EXPECT_EQ(m.GetTxt("half", "default"), "");
    // The table has no column for JP, so the English text is given.
    s.SetLanguageType(Lang::JP);
    EXPECT_EQ(m.GetTxt("yes"), "Yes");
    EXPECT_EQ(m.GetTxtByLanguage("yes", static_cast<Lang>(9)), "Yes");
    EXPECT_EQ(m.GetTxtByLanguage("half", Lang::Hant), "半");
}

TEST_F(LanguageTest, MissingKeysGiveTheDefaultOrTheErrorText) {
    EXPECT_EQ(m.GetTxt("nope"), "错误：没有对应文本，请检测");
    EXPECT_EQ(m.GetTxt("nope", "好"), "好");
    // An empty default is still a default: it is returned in place of the error text.
    EXPECT_EQ(m.GetTxt("nope", ""), "");
}

}  // namespace
