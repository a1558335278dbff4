// From the tap on the right answer to the next question drawn: the main
// thread's work of the frame in which the next question comes (its draw,
// its buttons, its candies or hands, and the redraw), for each of the four
// number-answer games. Needs a video driver: Xvfb, or SDL_VIDEODRIVER=dummy.
#include <benchmark/benchmark.h>

#include "QuizSession.h"
#include "engine/Log.h"

namespace {

void BM_RightAnswerToNextQuestion(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    auto data = std::filesystem::temp_directory_path() / "acorn-bench-number-quiz";
    std::filesystem::remove_all(data);
    numbersbench::QuizSession session(data);
    if (!session.ok()) {
        state.SkipWithError("the program did not start");
        return;
    }
    NumberAnswerWindow* w = session.Open(static_cast<int>(state.range(0)));
    if (!w) {
        state.SkipWithError("the game did not open");
        return;
    }
    w->maxQuestion = 1 << 30;
    for (auto _ : state) {
        const double ms = session.AnswerAndTimeNextQuestion(w);
        if (ms <= 0) {
            state.SkipWithError("no next question");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        state.PauseTiming();
        session.Seconds(0.5);
        state.ResumeTiming();
    }
}
// Games 12 (candies), 6 (fingers), 9 (addition), 10 (subtraction).
BENCHMARK(BM_RightAnswerToNextQuestion)
    ->ArgName("game")
    ->Arg(12)
    ->Arg(6)
    ->Arg(9)
    ->Arg(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
