// The main-thread work of the frame in which a key is struck (the note
// started, the flash switched on, the frame drawn at 1280 x 720 with the
// software renderer), and of a frame of the flash fading. Target: 4 ms.
#include <benchmark/benchmark.h>

#include <chrono>

#include "MusicSession.h"
#include "engine/Log.h"

namespace {

musicbench::MusicSession& Session() {
    static musicbench::MusicSession session(musicbench::FreshDataDir("bench"), true);
    return session;
}

double TimedFrame(engine::Engine& e) {
    const auto t0 = std::chrono::steady_clock::now();
    e.RunFrame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_KeyStrikeFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    auto& s = Session();
    PianoPlayWindow* w = s.Open(static_cast<int>(state.range(0)));
    if (!w) {
        state.SkipWithError("the instrument did not open");
        return;
    }
    int key = 0;
    for (auto _ : state) {
        const glm::vec2 p = musicbench::MusicSession::KeyCenter(w, key);
        s.Finger(SDL_FINGERDOWN, 1, p);
        state.SetIterationTime(TimedFrame(s.engine()));
        state.PauseTiming();
        s.Finger(SDL_FINGERUP, 1, p);
        s.Frames(12);  // the flash is over
        key = (key + 1) % 8;
        state.ResumeTiming();
    }
    w->hide();
    s.Seconds(0.6);
}
BENCHMARK(BM_KeyStrikeFrame)->Arg(13)->Arg(14)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FlashFadeFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    auto& s = Session();
    PianoPlayWindow* w = s.Open(13);
    if (!w) {
        state.SkipWithError("the piano did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const glm::vec2 p = musicbench::MusicSession::KeyCenter(w, 3);
        s.Finger(SDL_FINGERDOWN, 1, p);
        s.Finger(SDL_FINGERUP, 1, p);
        s.Frames(2);
        state.ResumeTiming();
        state.SetIterationTime(TimedFrame(s.engine()));  // mid-fade: the glow redraws
        state.PauseTiming();
        s.Frames(10);
        state.ResumeTiming();
    }
    w->hide();
    s.Seconds(0.6);
}
BENCHMARK(BM_FlashFadeFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
