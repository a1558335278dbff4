// The picture games' frames, in-process with a window (software renderer,
// 1280 x 720): a memory card turning among 18 cards, and dealing grade 2
// from the tap that clears grade 1. Needs a video driver: Xvfb, or
// SDL_VIDEODRIVER=dummy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "PicturesPlay.h"
#include "engine/Log.h"

namespace {

using picturesbench::CardObject;

// Main-thread work of one frame while one of 18 face-down cards turns.
void BM_MemoryCardTurnFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    auto data = std::filesystem::temp_directory_path() / "acorn-bench-pictures-turn";
    std::filesystem::remove_all(data);
    shellbench::MenuSession session(data);
    SameWindow* w = session.ok() ? picturesbench::OpenPairs(session, PlatformTool::GameType::KaoJIYi) : nullptr;
    if (!w) {
        state.SkipWithError("the memory game did not open");
        return;
    }
    w->curGrad = 2;
    w->RefreshGame();
    session.Seconds(0.5);
    int card = 0;
    double worst = 0;
    for (auto _ : state) {
        PicListItem* item = w->list->GetItem<PicListItem>(card);
        if (!item->IsTurning()) {
            state.PauseTiming();
            // Face down again with no pair waiting, so the next card's tap
            // is a first card, which turns up.
            w->ResetIndex(-1);
            card = (card + 1) % 18;
            session.Tap(CardObject(w, card));
            state.ResumeTiming();
        }
        const auto t0 = std::chrono::steady_clock::now();
        session.engine().RunFrame();
        const auto t1 = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(BM_MemoryCardTurnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// The release frame of the tap that clears grade 1's last pair: the grade
// progression, 18 new cards and their first drawing.
void BM_DealGradeTwo(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    auto data = std::filesystem::temp_directory_path() / "acorn-bench-pictures-deal";
    std::filesystem::remove_all(data);
    shellbench::MenuSession session(data);
    SameWindow* w = session.ok() ? picturesbench::OpenPairs(session, PlatformTool::GameType::ZhaoXiangTong) : nullptr;
    if (!w) {
        state.SkipWithError("find the pair did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        w->Restart();
        w->curGrad = 1;
        w->RefreshGame();
        session.Seconds(0.6);
        for (int p = 0; p < 5; ++p) picturesbench::PlayPair(session, w);
        auto [a, b] = picturesbench::EqualPair(w);
        session.Tap(CardObject(w, a));
        session.Seconds(0.55);
        state.ResumeTiming();
        const double ms = session.Tap(CardObject(w, b));
        state.SetIterationTime(ms / 1000.0);
        state.counters["cards"] = w->list->Length();
        state.counters["grade"] = w->curGrad;
    }
}
BENCHMARK(BM_DealGradeTwo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
