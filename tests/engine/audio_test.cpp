#include "engine/Audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "support/AudioFiles.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioPlayer;

enum class Mode { Silent, DummyDevice };

std::string ModeName(const ::testing::TestParamInfo<Mode>& info) {
    return info.param == Mode::Silent ? "Silent" : "DummyDevice";
}

// Runs each case silent and on SDL's dummy driver (a real mixer with no
// sound card): the play state must not differ.
class AudioTest : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        testsupport::WriteWav(wav, 0.5);
        testsupport::WriteOggVorbis(ogg, 0.5);
        // FLAC at the mixer's own rate, as the music is: SDL_mixer 2.6 drops
        // the last few hundred samples of a FLAC clip it has to resample.
        testsupport::WriteFlac(flac, 0.5, 44100, 2);
        device.Open(GetParam() == Mode::Silent);
        log.Clear();
    }

    std::shared_ptr<AudioClip> HalfSecond() {
        auto clip = AudioClip::Load(device, wav);
        EXPECT_NE(clip, nullptr) << log.All();
        return clip;
    }

    testsupport::LogCapture log;
    testsupport::TempDir dir{"acorn-audio"};
    std::filesystem::path wav = dir / "tone.wav";
    std::filesystem::path ogg = dir / "tone.ogg";
    std::filesystem::path flac = dir / "tone.flac";
    AudioDevice device;
};

TEST_P(AudioTest, ClipsKnowTheirLengthWithOrWithoutADevice) {
    for (const auto& file : {wav, ogg, flac}) {
        SCOPED_TRACE(file.string());
        auto clip = AudioClip::Load(device, file);
        ASSERT_NE(clip, nullptr) << log.All();
        EXPECT_NEAR(clip->Length(), 0.5, 0.01);
        EXPECT_EQ(clip->name, "tone");
        EXPECT_EQ(clip->Chunk() != nullptr, !device.IsSilent());
    }
    EXPECT_EQ(log.Count(), 0u) << log.All();
}

TEST_P(AudioTest, APlayerStopsWhenTheClipHasPlayedThrough) {
    AudioPlayer player(device);
    player.SetClip(HalfSecond());
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    player.Update(0.3);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.3, 1e-9);
    player.Update(0.3);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0.0);
}

TEST_P(AudioTest, ALoopingPlayerKeepsPlayingAndWrapsItsTime) {
    AudioPlayer player(device);
    player.SetClip(HalfSecond());
    player.SetLoop(true);
    player.Play();
    for (int i = 0; i < 4; ++i) player.Update(0.3);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.2, 1e-9);  // 1.2 s into a 0.5 s loop
    player.SetLoop(false);
    player.Update(0.35);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_P(AudioTest, PauseHoldsTheClockAndStopRewinds) {
    AudioPlayer player(device);
    player.SetClip(HalfSecond());
    player.Play();
    player.Update(0.1);
    player.Pause();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(player.IsPaused());
    player.Update(5.0);
    EXPECT_NEAR(player.Time(), 0.1, 1e-9);
    player.UnPause();
    EXPECT_TRUE(player.IsPlaying());
    player.Update(0.3);
    EXPECT_TRUE(player.IsPlaying());
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0.0);
    player.Play();  // plays again from the start
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0.0);
}

TEST_P(AudioTest, VolumeIsClampedAndPitchIsKept) {
    AudioPlayer player(device);
    player.SetVolume(1.5f);
    EXPECT_EQ(player.Volume(), 1.0f);
    player.SetVolume(-0.5f);
    EXPECT_EQ(player.Volume(), 0.0f);
    player.SetVolume(0.5f);
    if (!device.IsSilent()) {
        EXPECT_EQ(Mix_Volume(player.Channel(), -1), MIX_MAX_VOLUME / 2);
    }
    player.SetPitch(1.5f);
    EXPECT_EQ(player.Pitch(), 1.5f);
}

TEST_P(AudioTest, EachPlayerHasItsOwnChannelAndChannelsGrowOnDemand) {
    std::vector<std::unique_ptr<AudioPlayer>> players;
    for (int i = 0; i < 40; ++i) players.push_back(std::make_unique<AudioPlayer>(device));
    std::set<int> channels;
    for (const auto& p : players) channels.insert(p->Channel());
    EXPECT_EQ(channels.size(), players.size());
    EXPECT_GE(device.AllocatedChannels(), 40);
    if (!device.IsSilent()) {
        EXPECT_GE(Mix_AllocateChannels(-1), 40);
    }
    const int freed = players[3]->Channel();
    players[3].reset();
    EXPECT_EQ(AudioPlayer(device).Channel(), freed);
}

TEST_P(AudioTest, AMissingOrBrokenFileGivesNothingAndOneLogLine) {
    EXPECT_EQ(AudioClip::Load(device, dir / "absent.wav"), nullptr);
    EXPECT_EQ(log.Problems(), 1u) << log.All();
    std::ofstream(dir / "broken.wav", std::ios::binary) << "RIFF....WAVEjunkjunkjunk";
    EXPECT_EQ(AudioClip::Load(device, dir / "broken.wav"), nullptr);
    EXPECT_EQ(log.Problems(), 2u) << log.All();
    AudioPlayer player(device);
    player.Play();  // no clip: nothing to play
    EXPECT_FALSE(player.IsPlaying());
}

// A file that says it is FLAC but is not one is refused by name, whether or
// not a device would decode it; nothing is left half loaded.
TEST_P(AudioTest, ABrokenFlacFileIsRefusedWithALogLineNamingIt) {
    std::string whole;
    {
        std::ifstream in(flac, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(whole.size(), 42u);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"junk.flac", "fLaCjunkjunkjunkjunkjunkjunkjunkjunkjunkjunkjunk"},
        {"cut-in-header.flac", whole.substr(0, 30)},  // STREAMINFO is 34 bytes from byte 8
        {"empty.flac", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
        EXPECT_EQ(AudioClip::Load(device, dir / c.name), nullptr);
        EXPECT_EQ(log.Problems(), 1u) << log.All();
        EXPECT_NE(log.All().find("cannot decode " + (dir / c.name).string()), std::string::npos) << log.All();
    }
}

// Music-length Ogg and FLAC clips are streamed: one stream at a time, held
// by the player that started it last, with the same play state as a decoded
// clip.
TEST_P(AudioTest, LongOggAndFlacClipsAreStreamedOneAtATime) {
    for (const bool isFlac : {false, true}) {
        SCOPED_TRACE(isFlac ? "FLAC" : "Ogg Vorbis");
        const auto music = dir / (isFlac ? "music.flac" : "music.ogg");
        if (isFlac) testsupport::WriteFlac(music, AudioClip::kStreamFromSeconds + 1.0, 44100, 2);
        else testsupport::WriteOggVorbis(music, AudioClip::kStreamFromSeconds + 1.0);
        auto clip = AudioClip::Load(device, music);
        ASSERT_NE(clip, nullptr) << log.All();
        EXPECT_NEAR(clip->Length(), AudioClip::kStreamFromSeconds + 1.0, 0.01);
        EXPECT_EQ(clip->Streamed(), !device.IsSilent());
        EXPECT_EQ(clip->Chunk(), nullptr);
        auto shortClip = AudioClip::Load(device, isFlac ? flac : ogg);
        ASSERT_NE(shortClip, nullptr) << log.All();
        EXPECT_FALSE(shortClip->Streamed());  // short clips are decoded
        EXPECT_EQ(shortClip->Chunk() != nullptr, !device.IsSilent());

        AudioPlayer first(device), second(device);
        first.SetClip(clip);
        first.SetLoop(true);
        first.Play();
        EXPECT_EQ(Mix_PlayingMusic() != 0, !device.IsSilent());
        second.SetClip(clip);
        second.Play();  // takes the stream over; the first goes on silently
        first.Update(0.5);
        EXPECT_TRUE(first.IsPlaying());
        first.Stop();  // must not halt the stream it no longer holds
        EXPECT_EQ(Mix_PlayingMusic() != 0, !device.IsSilent());
        second.Pause();
        EXPECT_EQ(Mix_PausedMusic() != 0, !device.IsSilent());
        second.UnPause();
        second.Update(clip->Length() + 0.1);
        EXPECT_FALSE(second.IsPlaying());
        EXPECT_FALSE(Mix_PlayingMusic());
        EXPECT_EQ(log.Problems(), 0u) << log.All();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, AudioTest, ::testing::Values(Mode::Silent, Mode::DummyDevice), ModeName);

TEST(AudioDeviceTest, SilentOpenSaysSoOnceAndStaysSilent) {
    testsupport::LogCapture log;
    AudioDevice device;
    EXPECT_FALSE(device.Open(true));
    EXPECT_TRUE(device.IsSilent());
    EXPECT_EQ(log.Count(), 1u) << log.All();
}

// Opening a device is put off; a clip loaded meanwhile must not be taken for
// a silent one, and the engine's first frames go by without it.
TEST(AudioDeviceTest, ADeviceOpenedLaterOpensForTheFirstClipOrWhenAsked) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testsupport::LogCapture log;
    testsupport::TempDir dir{"acorn-audio-later"};
    testsupport::WriteWav(dir / "tone.wav", 0.5);
    {
        AudioDevice device;
        device.OpenLater(false);
        EXPECT_TRUE(device.IsSilent());
        auto clip = AudioClip::Load(device, dir / "tone.wav");
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(device.IsSilent());
        EXPECT_NE(clip->Chunk(), nullptr) << "decoded for the device, not as a silent clip";
        device.OpenIfPending();  // open already: nothing more
        EXPECT_EQ(log.Count("sound device open"), 1) << log.All();
    }
    {
        AudioDevice device;
        device.OpenLater(true);
        device.OpenIfPending();
        EXPECT_TRUE(device.IsSilent());
        EXPECT_EQ(log.Count("running silent"), 1) << log.All();
    }
    testsupport::TestEngine e({.sdl = true, .sound = true});
    e.RunFrames(static_cast<int>(engine::Engine::kFramesBeforeSound) - 1);
    EXPECT_TRUE(e.engine().audio().IsSilent()) << "not before the first frames are over";
    e.RunFrames(1);
    EXPECT_FALSE(e.engine().audio().IsSilent());
}

// The device's buffer follows what is held: small while sound must follow a
// finger, large elsewhere. Reopening cuts what the channels play, so a
// switch waits for them to fall quiet; one to the small buffer waits no
// longer than kPromptWaitFrames, one back never forces.
TEST(AudioDeviceTest, TheBufferFollowsWhatIsHeldOnceTheChannelsAreQuiet) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testsupport::LogCapture log;
    testsupport::TempDir dir{"acorn-audio-buffer"};
    testsupport::WriteWav(dir / "tone.wav", 0.5);
    AudioDevice device;
    ASSERT_TRUE(device.Open(false)) << log.All();
    EXPECT_EQ(device.BufferFrames(), AudioDevice::kRelaxedFrames);
    auto clip = AudioClip::Load(device, dir / "tone.wav");
    ASSERT_NE(clip, nullptr);
    AudioPlayer player(device);
    player.SetClip(clip);

    device.HoldPrompt();  // nothing plays: at once
    device.Settle();
    EXPECT_EQ(device.BufferFrames(), AudioDevice::kPromptFrames);
    EXPECT_EQ(log.Count("reopened with a 512-frame buffer"), 1) << log.All();

    device.ReleasePrompt();
    player.SetLoop(true);
    player.Play();
    for (int i = 0; i < 3 * AudioDevice::kPromptWaitFrames; ++i) device.Settle();
    EXPECT_EQ(device.BufferFrames(), AudioDevice::kPromptFrames) << "the way back waits for quiet";
    EXPECT_TRUE(Mix_Playing(player.Channel()));
    player.Stop();
    device.Settle();
    EXPECT_EQ(device.BufferFrames(), AudioDevice::kRelaxedFrames);

    player.SetVolume(0.25f);
    player.Play();
    device.HoldPrompt();
    device.HoldPrompt();
    device.ReleasePrompt();  // counted: one hold is left
    for (int i = 1; i < AudioDevice::kPromptWaitFrames; ++i) device.Settle();
    EXPECT_EQ(device.BufferFrames(), AudioDevice::kRelaxedFrames) << "waits while a channel plays";
    device.Settle();
    EXPECT_EQ(device.BufferFrames(), AudioDevice::kPromptFrames) << "but not for ever";
    // The looping clip was cut by the reopen: its player starts it again,
    // at its own volume (the new device forgot it).
    player.Update(0.05);
    EXPECT_TRUE(Mix_Playing(player.Channel()));
    EXPECT_EQ(Mix_Volume(player.Channel(), -1), 32);
    EXPECT_EQ(log.Problems(), 0u) << log.All();
}

// The music must not start over when the device reopens on the way into or
// out of an instrument: it goes on from its player's clock, at its volume.
TEST(AudioDeviceTest, MusicGoesOnFromItsPlaceWhenTheDeviceReopens) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testsupport::LogCapture log;
    testsupport::TempDir dir{"acorn-audio-reopen"};
    testsupport::WriteFlac(dir / "music.flac", AudioClip::kStreamFromSeconds + 2.0, 44100, 2);
    AudioDevice device;
    ASSERT_TRUE(device.Open(false)) << log.All();
    auto music = AudioClip::Load(device, dir / "music.flac");
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->Streamed());
    AudioPlayer player(device);
    player.SetClip(music);
    player.SetLoop(true);
    player.SetVolume(0.5f);
    player.Play();
    player.Update(4.0);

    device.HoldPrompt();
    device.Settle();  // the stream is no channel: no wait
    ASSERT_EQ(device.BufferFrames(), AudioDevice::kPromptFrames);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_NEAR(Mix_GetMusicPosition(music->Stream()), 4.0, 0.1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);

    player.Pause();
    device.ReleasePrompt();
    device.Settle();
    ASSERT_EQ(device.BufferFrames(), AudioDevice::kRelaxedFrames);
    EXPECT_TRUE(Mix_PausedMusic()) << "paused music stays paused";
    player.UnPause();
    player.Update(0.1);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(log.Problems(), 0u) << log.All();
}

}  // namespace
