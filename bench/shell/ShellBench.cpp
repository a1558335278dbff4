// Tap on the fruit book's menu tile to its window drawn: the main-thread
// work of the release frame (click, window from its template, twenty list
// items, drawing). Needs a video driver: Xvfb, or SDL_VIDEODRIVER=dummy.
#include <benchmark/benchmark.h>

#include "MenuSession.h"
#include "engine/Log.h"
#include "ui/window/WindowManager.h"

namespace {

void BM_TapToFruitBookDrawn(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    auto data = std::filesystem::temp_directory_path() / "acorn-bench-shell";
    std::filesystem::remove_all(data);
    shellbench::MenuSession session(data);
    if (!session.ok()) {
        state.SkipWithError("the program did not start");
        return;
    }
    for (auto _ : state) {
        const double ms = session.Tap(session.MenuItem(0));
        state.SetIterationTime(ms / 1000.0);
        state.PauseTiming();
        session.Seconds(0.2);
        session.Tap(session.CloseButtonOf(WindowManager::inst().top()));
        session.Seconds(0.6);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TapToFruitBookDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
