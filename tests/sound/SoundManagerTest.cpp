/*
 * Plays effects, spoken voices and looping music through the one sound manager and checks how they
 * share sources, interrupt each other and change the music's volume. Each sound test starts an
 * engine with SDL and the built resources, runs a first frame and switches both kinds of sound on,
 * because the settings are reached through a singleton. Time passes only as frames are run, so a
 * test starts a sound, runs up to or past its end and then looks at the sources. Effects draw on a
 * growing pool, while music and the single-shot voice each have a source of their own. The last
 * test needs no sound and checks only which track an index selects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/settings/SettingManager.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "sound/BgmManager.h"
#include "sound/NumberGameTools.h"
#include "sound/SoundManager.h"
#include "support/TestEngine.h"
#include "support/LogCapture.h"

namespace {

constexpr std::int64_t kError1 = 40100021;
constexpr std::int64_t kPraise = 40100111;  // a spoken clip, longer than the effects
constexpr std::int64_t kMandarinApple = 40200001;
constexpr std::int64_t kCantoneseApple = 40300001;

class SoundManagerTest : public ::testing::Test {
protected:
    // The member `e` is built before this body runs, so the engine has already started when the
    // first frame and the settings calls need it.
    SoundManagerTest() {
        engine::Log::SetStderrEnabled(false);
        e.RunFrames(1);
        SettingManager::inst().SetIsOpenSe(true);
        SettingManager::inst().SetIsOpenBGM(true);
    }
    ~SoundManagerTest() override { engine::Log::SetStderrEnabled(true); }

    SoundManager& sound() { return SoundManager::inst(); }
    // Adds each isPlaying() as 0 or 1, so idle sources kept for reuse do not count.
    int PlayingEffects() {
        int n = 0;
        for (auto* s : sound().EffectSources()) n += s->isPlaying();
        return n;
    }

    testsupport::TestEngine e{{.sdl = true, .resources = true}};
};

// Five calls within one frame overlap completely, so none can borrow another's source and the pool
// grows to five. Once they have ended, a sixth call must take the first idle source and leave the
// size at five.
TEST_F(SoundManagerTest, EffectSourcesGrowWithOverlapAndAreReused) {
    for (int i = 0; i < 5; ++i) sound().PlaySe(kError1);
    auto sources = sound().EffectSources();
    ASSERT_EQ(sources.size(), 5u);
    EXPECT_EQ(PlayingEffects(), 5);

    e.RunSeconds(5);  // every effect has played through
    EXPECT_EQ(PlayingEffects(), 0);
    sound().PlaySe(kError1);
    EXPECT_EQ(sound().EffectSources().size(), 5u);
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_EQ(sources[0]->gameObject().name(), "SoundManger");
}

TEST_F(SoundManagerTest, MusicLoopsAndRestartsOnEveryPlay) {
    sound().PlayBGM(BgmManager::DEFAULT_BGM);
    engine::AudioSource* bgm = sound().BGM();
    ASSERT_NE(bgm, nullptr);
    ASSERT_TRUE(bgm->isPlaying());
    EXPECT_TRUE(bgm->loop());
    e.RunSeconds(1);
    // Shows that the position has moved on, without which the near-zero time after the second
    // PlayBGM would not prove a restart.
    EXPECT_GT(bgm->time(), 0.5);
    sound().PlayBGM(BgmManager::DEFAULT_BGM);
    EXPECT_LT(bgm->time(), 0.01);
    EXPECT_TRUE(sound().EffectSources().empty());
}

// The switches are consulted when a sound starts. Music already running goes on, while an effect
// or voice requested with effects off gets no source, and its callback is dropped rather than
// called at once.
TEST_F(SoundManagerTest, SwitchesSilenceTheirKindOnlyForSoundsStartedLater) {
    sound().PlayBGM(BgmManager::DEFAULT_BGM);
    SettingManager::inst().SetIsOpenBGM(false);
    EXPECT_FALSE(sound().IsOpenBGM);
    EXPECT_TRUE(sound().BGM()->isPlaying()) << "the music switch does not stop playing music";

    SettingManager::inst().SetIsOpenSe(false);
    bool done = false;
    sound().PlaySe(kError1);
    sound().PlaySeOnly(kPraise, [&] { done = true; });
    e.RunSeconds(3);
    EXPECT_TRUE(sound().EffectSources().empty());
    EXPECT_FALSE(sound().SeOnce()->isPlaying());
    EXPECT_FALSE(done) << "with effects off the voice callback never runs";
}

// Both voices use the same source, so the second call replaces the first clip and starts from time
// 0. The callback belongs to the call and not to the source: the first must not fire when the
// second voice ends.
TEST_F(SoundManagerTest, SingleShotVoiceCutsOffTheLastAndReportsItsOwnEnd) {
    int first = 0, second = 0;
    sound().PlaySeOnly(kMandarinApple, [&] { ++first; });
    e.RunFrames(2);
    sound().PlaySeOnly(kCantoneseApple, [&] { ++second; });
    engine::AudioSource* voice = sound().SeOnce();
    ASSERT_TRUE(voice->isPlaying());
    EXPECT_EQ(voice->clip()->name, "1");
    EXPECT_EQ(voice->time(), 0.0);
    EXPECT_TRUE(sound().isPlaying());

    const double length = voice->clip()->Length();
    e.RunSeconds(length + 0.2);
    EXPECT_EQ(first, 0) << "a cut-off voice's callback is dropped";
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(sound().isPlaying());
    // Runs on after the end to show that the callback fires once and not on each frame in which
    // the source is idle.
    e.RunSeconds(1);
    EXPECT_EQ(second, 1);
}

// Three requests for the same absent id, by both ways of playing, may log a single error, so the
// failed lookup has to be remembered.
TEST_F(SoundManagerTest, AMissingClipPlaysNothingAndIsNotLoadedAgain) {
    testsupport::LogCapture log;
    sound().PlaySe(40199999);
    sound().PlaySe(40199999);
    sound().PlaySeOnly(40199999);
    // Counted before the VoiceForAssetId calls below, so the total covers the play requests alone.
    // Those lookups still return an entry, with a null clip and the id as its name.
    const int errors = log.Errors();
    EXPECT_TRUE(sound().EffectSources().empty());
    EXPECT_FALSE(sound().SeOnce()->isPlaying());
    EXPECT_EQ(sound().VoiceForAssetId(40199999).sound, nullptr);
    EXPECT_EQ(sound().VoiceForAssetId(40199999).Name(), "40199999");
    EXPECT_EQ(errors, 1);
}

TEST_F(SoundManagerTest, RegisteredNamesPlayAsEffectsOrMusic) {
    sound().AddSound(sound().VoiceForAssetId(kError1).sound, "wrong");
    // A registered name with a null clip differs from an unknown one: the lookup succeeds, yet
    // playing it must not create a source either.
    sound().AddSound(CgVoice().SetSound("nobody", std::shared_ptr<engine::AudioClip>()));
    sound().Play("unknown");
    EXPECT_TRUE(sound().EffectSources().empty());
    sound().Play("nobody");  // no clip: "没有音频"
    EXPECT_TRUE(sound().EffectSources().empty());
    sound().Play("wrong");
    ASSERT_EQ(sound().EffectSources().size(), 1u);
    EXPECT_TRUE(sound().EffectSources()[0]->isPlaying());

    sound().PlayBGM(std::string("wrong"));
    EXPECT_TRUE(sound().BGM()->isPlaying());
    EXPECT_TRUE(sound().BGM()->loop());
}

// The impostor exists before the first sound is played, so a manager that searched the world by
// name would find it and put its sources there.
TEST_F(SoundManagerTest, TheManagerMakesItsOwnObjectWhateverTheSceneHolds) {
    // A scene object of the same name must not stand in for the manager's.
    engine::GameObject* impostor = e.world().CreateGameObject("SoundManger");
    sound().PlaySe(kError1);
    ASSERT_NE(sound().Parent(), nullptr);
    EXPECT_NE(sound().Parent(), impostor);
    EXPECT_EQ(sound().Parent()->transform().localPosition(), glm::vec3(0, 0, -8));
    EXPECT_EQ(sound().EffectSources().size(), 1u);
    EXPECT_EQ(impostor->GetComponent<engine::AudioSource>(), nullptr);

    // An empty scene is enough, since only the change of scene matters. The parent is noted
    // beforehand and must be the same object afterwards.
    e.world().RegisterScene("Main", [](engine::World&) {});
    engine::GameObject* parent = sound().Parent();
    e.world().LoadScene("Main");
    e.RunFrames(2);
    EXPECT_EQ(sound().Parent(), parent) << "kept across scene loads";
}

// The music's volume in dB below full level.
double MusicDb(SoundManager& sound) { return 20.0 * std::log10(sound.BGM()->volume()); }

// Decibels map to volume as 10^(dB/20): -12 dB is about 0.25 and the ducked -18 dB about 0.126. A
// voice thus takes a further 6 dB off the music.
TEST_F(SoundManagerTest, MusicSitsAtTheSettingsGainAndDucksUnderEveryVoice) {
    sound().PlayBGM(BgmManager::DEFAULT_BGM);
    EXPECT_NEAR(MusicDb(sound()), -12.0, 0.01) << "twelve below the voices unless the settings say otherwise";

    sound().PlaySe(kError1);
    e.RunFrames(1);
    EXPECT_NEAR(MusicDb(sound()), -12.0, 0.01) << "effects do not duck the music";

    // The same clip goes through both ways of playing, so ducking must depend on the clip being a
    // voice and not on the call used. The second pass relies on the first having brought the music
    // back to -12 dB.
    for (bool singleShot : {false, true}) {
        SCOPED_TRACE(singleShot ? "single-shot voice" : "voice as an effect");
        if (singleShot)
            sound().PlaySeOnly(kMandarinApple);
        else
            sound().PlaySe(kMandarinApple);
        EXPECT_NEAR(MusicDb(sound()), -18.0, 0.01) << "down at once as the voice starts";
        const double length = sound().VoiceForAssetId(kMandarinApple).sound->Length();
        e.RunSeconds(length - 0.1);
        EXPECT_NEAR(MusicDb(sound()), -18.0, 0.01);
        // The voice ends about 0.1 s into this run, which leaves the music less than 0.2 s to
        // recover. It must then lie between the two levels, and 0.3 s more must complete the
        // return.
        e.RunSeconds(0.25);  // the voice has ended some frames ago
        EXPECT_GT(MusicDb(sound()), -18.0);
        EXPECT_LT(MusicDb(sound()), -12.5) << "coming back, not yet back";
        e.RunSeconds(0.3);
        EXPECT_NEAR(MusicDb(sound()), -12.0, 0.01);
    }

    SettingManager::inst().SetMusicGainDb(-20.0f);
    EXPECT_NEAR(MusicDb(sound()), -20.0, 0.01) << "a new gain applies to the playing music";
    EXPECT_FLOAT_EQ(SettingManager::inst().MusicGainDb(), -20.0f);
    // A gain above the voices falls back to the default of -12 and does not keep the -20 set just
    // before.
    SettingManager::inst().SetMusicGainDb(6.0f);
    EXPECT_FLOAT_EQ(SettingManager::inst().MusicGainDb(), -12.0f) << "music over the voices is no setting";
}

TEST_F(SoundManagerTest, APromptSpeaksTheVoiceLanguageAndAnyOtherVoiceCutsItOff) {
    // Prompt ids are built from language and game number: language 0 and game 2 give 40710002.
    const auto promptOf = [&](int lang, int game) { return sound().VoiceForAssetId(40710000 + 10000 * lang + game).sound; };
    sound().PlayPrompt(2);
    ASSERT_NE(promptOf(0, 2), nullptr);
    EXPECT_EQ(sound().SeOnce()->clip(), promptOf(0, 2));
    EXPECT_TRUE(sound().IsPromptPlaying());

    sound().PlaySe(kError1);
    e.RunFrames(2);
    EXPECT_TRUE(sound().IsPromptPlaying()) << "an effect does not stop the prompt";

    // This voice plays as an effect, on another source than the prompt, and still has to stop it.
    sound().PlaySe(kMandarinApple);  // a name said as the child drops a fruit
    EXPECT_FALSE(sound().SeOnce()->isPlaying());
    EXPECT_FALSE(sound().IsPromptPlaying());

    SettingManager::inst().SetVoiceType(GameConfig::VoiceType::YUE);
    sound().PlayPrompt(11);
    EXPECT_EQ(sound().SeOnce()->clip()->path, "voice/prompt/yue/11");
    NumberGameTools::PlayNumberSe(45, NumberGameTools::SE_TYPE::YUE);
    EXPECT_FALSE(sound().IsPromptPlaying()) << "a number word cuts it off too";

    SettingManager::inst().SetVoiceType(GameConfig::VoiceType::EN);
    sound().PlayPrompt(13);
    EXPECT_EQ(sound().SeOnce()->clip()->path, "voice/prompt/en/13");
    // Here the new voice takes over the prompt's own source, so a playing source alone does not
    // mean that a prompt is being spoken.
    sound().PlaySeOnly(kCantoneseApple);
    EXPECT_EQ(sound().SeOnce()->clip(), sound().VoiceForAssetId(kCantoneseApple).sound);
    EXPECT_FALSE(sound().IsPromptPlaying());
}

// Indices 1 to 3 select 40100200 plus the index. Others, such as 4 and -1, fall back to the track
// of index 0.
TEST(BgmManagerTest, TrackFollowsTheChosenIndex) {
    testsupport::TestEngine e;
    const std::pair<int, std::int64_t> cases[] = {
        {0, 40100000}, {1, 40100201}, {2, 40100202}, {3, 40100203}, {4, 40100000}, {-1, 40100000},
    };
    for (auto [index, id] : cases) {
        SettingManager::inst().SetBGMIndex(index);
        EXPECT_EQ(BgmManager::inst().BgmAsset(), id) << "BGMIndex " << index;
    }
}

}  // namespace
