// Whole-path figures of the instruments. Prints "key value" lines:
//   device_buffer_frames, device_buffer_ms: the sound device's buffer
//   mixer_chunk_frames: what the mixer mixes per call (the same buffer)
//   press_to_mixer_frames_max: frames begun after a finger's press up to the
//     one that hands its note to the mixer (target: at most 1)
//   press_to_mix_ms_median / _p95 / _max: from the press to the first mixed
//     buffer holding the note
//   press_to_output_ms_median / _max: that plus one buffer playing out
//     (target: under 30 ms)
//   memory_growth_mb_piano / _xylophone: resident growth over 20
//     open-play-close cycles, 5th to 20th, without the ads (target: under
//     2 MB); _with_ads: the same with the shipped ads showing
// Runs with the sound device SDL_AUDIODRIVER names (default: disk, writing
// to /dev/null at the device's own pace) and a dummy video driver.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/ProcessMemory.h"
#include "MusicSession.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "shell/ShellServices.h"
#include "sound/SoundManager.h"

namespace {

double Ms(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Set by the mixer's thread when a mixed buffer first holds sound after arming.
std::atomic<bool> armed{false};
std::atomic<Uint64> heardAt{0};

void PostMix(void*, Uint8* stream, int len) {
    if (!armed.load()) return;
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i < len / 2; ++i) {
        if (std::abs(samples[i]) > 64) {
            heardAt.store(SDL_GetPerformanceCounter());
            armed.store(false);
            return;
        }
    }
}

bool AnyEffectPlaying() {
    for (auto* s : SoundManager::inst().EffectSources())
        if (s->isPlaying()) return true;
    return false;
}

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

// With `ads` the app runs as shipped (banners, interstitials); without, the
// shell's do-nothing services stand in, so the growth is the instrument's own.
double MemoryGrowth(int gameType, bool ads) {
    musicbench::MusicSession s(musicbench::FreshDataDir("memory"), true);
    if (!s.ok()) return -1;
    if (!ads) ShellServices::Install(nullptr);
    std::vector<double> rss;
    for (int cycle = 0; cycle < 20; ++cycle) {
        PianoPlayWindow* w = s.Open(gameType);
        if (!w) return -1;
        w->OnClickSong(cycle % 5);
        for (int k = 0; k < 8; ++k) {
            const glm::vec2 p = musicbench::MusicSession::KeyCenter(w, k);
            s.Finger(SDL_FINGERDOWN, 1, p);
            s.Finger(SDL_FINGERUP, 1, p);
            s.Frames(3);
        }
        w->hide();
        s.Seconds(0.6);
        s.DismissInterstitial();
        rss.push_back(benchsupport::ResidentMb());
    }
    for (std::size_t i = 0; i < rss.size(); ++i)
        std::fprintf(stderr, "game %d%s cycle %zu rss %.1f MB\n", gameType, ads ? " (ads)" : "", i + 1, rss[i]);
    // Cycles 1 to 5 choose each song once (its name, its dots): what they
    // load stays for the run. Growth counts from there.
    return rss[19] - rss[4];
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "disk", 0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    engine::Log::SetStderrLevel(engine::LogLevel::Error);

    // A first run settles the allocator's high-water mark and the process's
    // shared caches (fonts, glyphs, decoded clips), which are not the
    // instruments' growth.
    MemoryGrowth(13, true);
    std::printf("memory_growth_mb_piano %.2f\n", MemoryGrowth(13, false));
    std::printf("memory_growth_mb_xylophone %.2f\n", MemoryGrowth(14, false));
    std::printf("memory_growth_mb_piano_with_ads %.2f\n", MemoryGrowth(13, true));
    std::printf("memory_growth_mb_xylophone_with_ads %.2f\n", MemoryGrowth(14, true));

    musicbench::MusicSession s(musicbench::FreshDataDir("latency"), false);
    if (!s.ok()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    const bool audible = !s.engine().audio().IsSilent();
    std::printf("audio_driver %s\n", audible ? SDL_GetCurrentAudioDriver() : "none");
    PianoPlayWindow* w = s.Open(13);
    if (!w) return 1;
    // The keyboard asks for the small buffer; the device reopens with it
    // once its channels are quiet, before the hook below goes in.
    for (int f = 0; f < 2 * engine::AudioDevice::kPromptWaitFrames && audible &&
                    s.engine().audio().BufferFrames() != engine::AudioDevice::kPromptFrames;
         ++f)
        s.engine().RunFrame();
    const int bufferFrames = audible ? s.engine().audio().BufferFrames() : engine::AudioDevice::kPromptFrames;
    std::printf("device_buffer_frames %d\n", bufferFrames);
    const double bufferMs = 1000.0 * bufferFrames / engine::AudioDevice::kRate;
    std::printf("device_buffer_ms %.1f\n", bufferMs);
    std::printf("mixer_chunk_frames %d\n", bufferFrames);
    Mix_SetPostMix(PostMix, nullptr);

    std::mt19937 random(7);
    std::vector<double> toMix, frames;
    for (int trial = 0; trial < 60; ++trial) {
        SoundManager::inst().Stop();
        s.Frames(4);  // silence in the mixer
        const glm::vec2 p = musicbench::MusicSession::KeyCenter(w, trial % 8);
        // The press comes from outside at any moment of the frame, as a finger does.
        const int delayUs = std::uniform_int_distribution<int>(0, 40000)(random);
        std::atomic<Uint64> pressedAt{0};
        std::atomic<std::uint64_t> frame{0};
        std::thread finger([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
            heardAt.store(0);
            armed.store(true);
            pressedAt.store(SDL_GetPerformanceCounter());
            s.Finger(SDL_FINGERDOWN, 1, p);
        });
        // Frames that began after the press, up to the one that started the note.
        int framesAfterPress = 0;
        bool started = false;
        for (int f = 0; f < 30 && (!started || !heardAt.load()); ++f) {
            const bool afterPress = pressedAt.load() != 0;
            s.engine().RunFrame();
            frame.fetch_add(1);
            if (started || !pressedAt.load()) continue;
            if (afterPress) ++framesAfterPress;
            started = AnyEffectPlaying();
        }
        finger.join();
        for (int f = 0; f < 10 && !heardAt.load(); ++f) s.engine().RunFrame();
        s.Finger(SDL_FINGERUP, 1, p);
        if (!started) continue;
        frames.push_back(framesAfterPress);
        if (audible && heardAt.load()) toMix.push_back(Ms(pressedAt.load(), heardAt.load()));
    }
    Mix_SetPostMix(nullptr, nullptr);
    std::printf("trials %zu\n", frames.size());
    std::printf("press_to_mixer_frames_max %.0f\n", Percentile(frames, 1.0));

    if (!toMix.empty()) {
        std::printf("press_to_mix_ms_median %.1f\n", Percentile(toMix, 0.5));
        std::printf("press_to_mix_ms_p95 %.1f\n", Percentile(toMix, 0.95));
        std::printf("press_to_mix_ms_max %.1f\n", Percentile(toMix, 1.0));
        std::printf("press_to_output_ms_median %.1f\n", Percentile(toMix, 0.5) + bufferMs);
        std::printf("press_to_output_ms_max %.1f\n", Percentile(toMix, 1.0) + bufferMs);
    }
    return 0;
}
