/*
 * Plays numbers through the real sound manager and checks, by clip name, which words sound and
 * when. The sound manager and the settings are shared objects, so the looped playing cases first
 * stop what the last one left, and the voice test puts back the setting it changes. The remaining
 * tests check the folders, clip paths and voice ids without listening to anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/settings/SettingManager.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "sound/NumberGameTools.h"
#include "sound/SoundManager.h"
#include "support/TestEngine.h"

namespace {

using SE = NumberGameTools::SE_TYPE;

class NumberGameToolsTest : public ::testing::Test {
protected:
    NumberGameToolsTest() {
        e.RunFrames(1);
        // With effects switched off, the tests would have no playing clips to look at.
        SettingManager::inst().SetIsOpenSe(true);
    }
    // The clips now playing on effect sources, by file name.
    std::vector<std::string> Playing() {
        // Names come in the order of the effect sources, not in the order the clips were started.
        std::vector<std::string> names;
        for (auto* s : SoundManager::inst().EffectSources())
            if (s->isPlaying() && s->clip()) names.push_back(s->clip()->name);
        return names;
    }
    testsupport::TestEngine e{{.sdl = true, .resources = true}};
};

TEST_F(NumberGameToolsTest, NumbersUpToThirtyAndWholeTensAreOneWord) {
    const std::pair<int, std::string> cases[] = {{0, "0"}, {7, "7"}, {30, "30"}, {40, "40"}, {100, "100"}};
    for (auto& [n, word] : cases) {
        // Without this the previous word could still be sounding and would be listed beside the
        // new one.
        SoundManager::inst().Stop();
        NumberGameTools::PlayNumberSe(n, SE::CN);
        EXPECT_EQ(Playing(), std::vector<std::string>{word}) << n;
    }
}

TEST_F(NumberGameToolsTest, AboveThirtyTheUnitsFollowTheJoiningForm) {
    // Number, language, first clip, second clip: 45 is "40+" followed by "5".
    const std::tuple<int, SE, std::string, std::string> cases[] = {
        {31, SE::EN, "30+", "1"}, {45, SE::CN, "40+", "5"}, {99, SE::YUE, "90+", "9"}};
    for (auto& [n, lang, tens, units] : cases) {
        SoundManager::inst().Stop();
        NumberGameTools::PlayNumberSe(n, lang);
        ASSERT_EQ(Playing(), std::vector<std::string>{tens}) << n;
        auto* first = SoundManager::inst().EffectSources()[0];
        const double length = first->clip()->Length();
        const std::string folder = NumberGameTools::Folder(lang);
        // Stops 0.1 s short of the end of the tens; the 0.2 s below then lands 0.1 s past it, when
        // only the units may sound.
        e.RunSeconds(length - 0.1);
        EXPECT_EQ(Playing(), std::vector<std::string>{tens}) << "units wait for the tens, " << n;
        e.RunSeconds(0.2);
        EXPECT_EQ(Playing(), std::vector<std::string>{units}) << n << " in " << folder;
        e.RunSeconds(3);
    }
}

TEST_F(NumberGameToolsTest, LanguageFolders) {
    EXPECT_EQ(NumberGameTools::Folder(SE::CN), "cn");
    EXPECT_EQ(NumberGameTools::Folder(SE::YUE), "yue");
    EXPECT_EQ(NumberGameTools::Folder(SE::EN), "en");
    EXPECT_EQ(NumberGameTools::NumberPath(SE::EN, "30+"), "number/se/en/30+");
}

TEST_F(NumberGameToolsTest, TheVoiceSettingOverridesTheGamesLanguageExceptForCommon) {
    using V = GameConfig::VoiceType;
    // Setting, the game's own language, language spoken. CN, YUE and EN win over the game's
    // choice, while COMMON, NONE and the unknown value 99 leave it as it is.
    const std::tuple<V, SE, SE> cases[] = {
        {V::COMMON, SE::CN, SE::CN}, {V::COMMON, SE::EN, SE::EN}, {V::NONE, SE::YUE, SE::YUE},
        {V::CN, SE::EN, SE::CN},     {V::YUE, SE::CN, SE::YUE},   {V::EN, SE::YUE, SE::EN},
        {static_cast<V>(99), SE::YUE, SE::YUE}};
    SettingManager& settings = SettingManager::inst();
    const int kept = settings.VoiceType;
    for (auto& [setting, gameDefault, spoken] : cases) {
        settings.VoiceType = static_cast<int>(setting);
        EXPECT_EQ(NumberGameTools::VoiceFor(gameDefault), spoken) << static_cast<int>(setting);
    }
    settings.VoiceType = kept;
    // The id is a base for each language plus the number: 40200000 + 3 for CN, 40400000 + 20 for
    // EN.
    EXPECT_EQ(NumberGameTools::NameVoiceId(SE::CN, 3), 40200003);
    EXPECT_EQ(NumberGameTools::NameVoiceId(SE::YUE, 3), 40300003);
    EXPECT_EQ(NumberGameTools::NameVoiceId(SE::EN, 20), 40400020);
}

TEST_F(NumberGameToolsTest, AMissingWordPlaysNothing) {
    engine::Log::SetStderrEnabled(false);
    // No clip exists for a negative number; the call has to return with no effect source playing.
    NumberGameTools::PlayNumberSe(-4, SE::CN);
    engine::Log::SetStderrEnabled(true);
    EXPECT_TRUE(Playing().empty());
}

}  // namespace
