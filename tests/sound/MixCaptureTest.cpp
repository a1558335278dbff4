// The mix as a child hears it: SDL's disk audio driver writes everything the
// mixer plays to a file, and the levels are read from the captured samples.
// The game clock is stepped by hand, never ahead of the mixer, and each
// change is placed at the mixer's own count of frames when it was made.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <thread>

#include "data/settings/SettingManager.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "sound/BgmManager.h"
#include "sound/NumberGameTools.h"
#include "sound/SoundManager.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

constexpr int kRate = engine::AudioDevice::kRate;
constexpr int kChannels = 2;
constexpr int kFps = 30;
const double kCeiling = 32768.0 * std::pow(10.0, engine::AudioDevice::kCeilingDb / 20.0);

struct Span {
    std::int64_t from, to;  // mixed frames
};

double Db(double ratio) { return 20.0 * std::log10(std::max(ratio, 1e-9)); }

// Root mean square of interleaved 16-bit frames [from, to), of full scale.
double Rms(const std::vector<std::int16_t>& s, std::int64_t from, std::int64_t to) {
    from = std::max<std::int64_t>(0, from);
    to = std::min<std::int64_t>(static_cast<std::int64_t>(s.size() / kChannels), to);
    double sum = 0;
    for (std::int64_t i = from * kChannels; i < to * kChannels; ++i) sum += double(s[i]) * s[i];
    const double n = double(std::max<std::int64_t>(1, (to - from) * kChannels));
    return std::sqrt(sum / n) / 32768.0;
}

void WriteSilentWav(const std::filesystem::path& file, double seconds) {
    const std::uint32_t bytes = static_cast<std::uint32_t>(seconds * 22050) * 2;
    std::ofstream out(file, std::ios::binary);
    auto put = [&out](auto v) { out.write(reinterpret_cast<const char*>(&v), sizeof v); };
    out.write("RIFF", 4);
    put(std::uint32_t(36 + bytes));
    out.write("WAVEfmt ", 8);
    put(std::uint32_t(16)), put(std::uint16_t(1)), put(std::uint16_t(1)), put(std::uint32_t(22050));
    put(std::uint32_t(44100)), put(std::uint16_t(2)), put(std::uint16_t(16));
    out.write("data", 4);
    put(bytes);
    std::vector<char> zeros(bytes, 0);
    out.write(zeros.data(), bytes);
}

class MixCapture : public ::testing::Test {
protected:
    MixCapture() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
        engine::Log::SetStderrEnabled(false);
        e = std::make_unique<testsupport::TestEngine>(
            testsupport::TestEngineOptions{.sdl = true, .resources = true, .fps = kFps, .sound = true});
        e->RunFrames(static_cast<int>(engine::Engine::kFramesBeforeSound));  // the device is open after these
        base = Device().MixedFrames();
    }
    ~MixCapture() override {
        e.reset();
        engine::Log::SetStderrEnabled(true);
    }

    engine::AudioDevice& Device() { return e->engine().audio(); }
    SoundManager& sound() { return SoundManager::inst(); }
    std::int64_t Now() const { return base + std::int64_t(frames) * kRate / kFps; }
    // Where in the capture a change made now is heard: the mixer may be more
    // than a buffer ahead of the game's clock (a slow build is further ahead).
    std::int64_t Mixed() { return Device().MixedFrames(); }

    // Steps the game, one frame at a time, no faster than the mixer plays.
    void Run(double seconds) {
        for (int i = 0, n = int(std::lround(seconds * kFps)); i < n; ++i) {
            e->RunFrames(1);
            ++frames;
            for (int wait = 0; wait < 5000 && Device().MixedFrames() < Now(); ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_GE(Device().MixedFrames(), Now()) << "the mixer stopped";
        }
    }

    // Closes the device and reads what it played, lined up with the mixer's
    // count (the driver writes silence before the mixer's first frame).
    std::vector<std::int16_t> Captured() {
        Device().Close();
        std::ifstream raw(capture, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(raw)), {});
        std::vector<std::int16_t> all(bytes.size() / 2);
        std::memcpy(all.data(), bytes.data(), all.size() * 2);
        const std::int64_t lead = std::int64_t(all.size() / kChannels) - Device().MixedFrames();
        EXPECT_GE(lead, 0);
        all.erase(all.begin(), all.begin() + std::max<std::int64_t>(0, lead) * kChannels);
        return all;
    }

    static std::int64_t Frames(double seconds) { return std::int64_t(seconds * kRate); }

    // A clip decoded by the mixer into its own format, as it would play at
    // full level.
    std::vector<std::int16_t> Decoded(const std::filesystem::path& file) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) return {};
        std::vector<std::int16_t> out(chunk->alen / 2);
        std::memcpy(out.data(), chunk->abuf, out.size() * 2);
        Mix_FreeChunk(chunk);
        return out;
    }

    testsupport::TempDir dir{"acorn-mix"};
    std::filesystem::path capture = dir / "mix.raw";
    std::unique_ptr<testsupport::TestEngine> e;
    std::int64_t base = 0;
    int frames = 0;
};

TEST_F(MixCapture, VoicesStandWellAboveTheDuckedMusicAndNothingPassesTheCeiling) {
    ASSERT_FALSE(Device().IsSilent()) << "SDL's disk audio driver did not open";
    // The music as its file holds it, to compare the played level with.
    const auto track = sound().VoiceForAssetId(BgmManager::DEFAULT_BGM).sound;
    ASSERT_NE(track, nullptr);
    const auto music = Decoded(track->file);
    ASSERT_GT(music.size(), std::size_t(Frames(12) * kChannels)) << "the test reads the first 12 s of the track";

    sound().PlayBGM(BgmManager::DEFAULT_BGM);
    const std::int64_t musicStart = Mixed();
    Run(1.5);
    const Span alone{musicStart + Frames(0.3), Mixed()};

    const auto prompt = sound().VoiceForAssetId(NumberGameTools::PromptVoiceId(NumberGameTools::SE_TYPE::CN, 2)).sound;
    ASSERT_NE(prompt, nullptr);
    sound().PlaySeOnly(prompt);
    const std::int64_t voiceStart = Mixed();
    Run(prompt->Length() + 1.0);
    const Span voice{voiceStart + Frames(0.05), voiceStart + Frames(prompt->Length() - 0.05)};

    // A voice that says nothing leaves only the ducked music to hear.
    WriteSilentWav(dir / "quiet.wav", 1.5);
    sound().PlayAudioClipOnly(engine::AudioClip::Load(Device(), dir / "quiet.wav"));
    const std::int64_t quietStart = Mixed();
    Run(1.5);
    const std::int64_t quietEnd = Mixed();  // the frame that saw the clip end has begun the return
    Run(1.3);
    const Span ducked{quietStart + Frames(0.15), quietEnd - Frames(0.1)};
    const Span returning{quietEnd, quietEnd + Frames(0.1)};
    const Span back{quietEnd + Frames(0.5), quietEnd + Frames(1.2)};

    // Everything at once: a voice, number words and six fanfares over the music.
    sound().PlaySeOnly(NumberGameTools::PraiseVoiceId(NumberGameTools::SE_TYPE::CN));
    for (int i = 0; i < 6; ++i) sound().PlaySe(40100051);
    NumberGameTools::PlayNumberSe(8, NumberGameTools::SE_TYPE::EN);
    Run(1.5);

    const auto mix = Captured();
    ASSERT_GE(std::int64_t(mix.size() / kChannels), Now() - base);
    // The music's own level at the same places of the track.
    auto gainDb = [&](Span s) {
        const double source = Rms(music, s.from - musicStart, s.to - musicStart);
        return Db(Rms(mix, s.from, s.to) / source);
    };
    const double aloneDb = Db(Rms(mix, alone.from, alone.to));
    const double voiceDb = Db(Rms(mix, voice.from, voice.to));
    const double musicGain = gainDb(alone), duckedGain = gainDb(ducked);
    int peak = 0;
    for (std::int16_t v : mix) peak = std::max(peak, std::abs(int(v)));

    std::cout << std::fixed << std::setprecision(1) << "music alone " << aloneDb << " dBFS RMS (gain " << musicGain
              << " dB); voice over music " << voiceDb << " dBFS RMS (" << voiceDb - aloneDb
              << " dB above); ducked gain " << duckedGain << " dB (depth " << duckedGain - musicGain
              << " dB), 0.1 s after " << gainDb(returning) << " dB, 0.5 s after " << gainDb(back)
              << " dB; peak " << Db(peak / 32768.0) << " dBFS; limiter at most " << Device().DeepestLimitDb()
              << " dB\n";

    EXPECT_NEAR(musicGain, SettingManager::DEFAULT_MUSIC_GAIN_DB, 0.7) << "the music plays at the settings' gain";
    EXPECT_GE(voiceDb - aloneDb, 10.0) << "a voice stands 10 dB above the music";
    EXPECT_NEAR(duckedGain - musicGain, -6.0, 0.7) << "the music ducks under a voice";
    EXPECT_LT(gainDb(returning), musicGain - 2.0) << "the music comes back gradually";
    EXPECT_NEAR(gainDb(back), musicGain, 0.7) << "and is back within 0.3 s";
    EXPECT_LT(peak, kCeiling) << "a sample passed -1 dBFS";
}

}  // namespace
