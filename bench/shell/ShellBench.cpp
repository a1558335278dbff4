// Tap on the fruit book's menu tile to its window drawn: the main-thread
// work of the release frame (click, window from its template, twenty list
// items, drawing). Needs a video driver: Xvfb, or SDL_VIDEODRIVER=dummy.
#include <benchmark/benchmark.h>

#include "MenuSession.h"
#include "engine/Log.h"
#include "shell/PlatformTool.h"
#include "toolkit/DrawContext.h"
#include "toolkit/UISystem.h"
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

// The two halves of that frame: building and showing the window (the
// launcher's work), then the frame that draws it.
void BM_FruitBookOpenThenDraw(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    auto data = std::filesystem::temp_directory_path() / "acorn-bench-shell-open";
    std::filesystem::remove_all(data);
    shellbench::MenuSession session(data);
    if (!session.ok()) {
        state.SkipWithError("the program did not start");
        return;
    }
    const bool draw = state.range(0) != 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        PlatformTool::JumpToGame(0);
        const auto t1 = std::chrono::steady_clock::now();
        session.engine().RunFrame();
        const auto t2 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(draw ? t2 - t1 : t1 - t0).count());
        state.PauseTiming();
        const toolkit::DrawStats& drawn = toolkit::UISystem::Get().lastDrawStats();
        state.counters["quads"] = drawn.quads;
        state.counters["widgets"] = drawn.widgets;
        state.counters["labels"] = drawn.labelsRasterised;
        if (Window* w = WindowManager::inst().top()) w->hide();
        session.Seconds(0.3);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FruitBookOpenThenDraw)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// One frame on the idle menu: nothing changed (arg 0) or a full redraw (arg 1).
// The attention animation is held off so that only the argument decides.
void BM_MenuFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    auto data = std::filesystem::temp_directory_path() / "acorn-bench-shell-idle";
    std::filesystem::remove_all(data);
    shellbench::MenuSession session(data);
    if (!session.ok()) {
        state.SkipWithError("the program did not start");
        return;
    }
    MainScenesWindow::inst()->playCd = 1 << 30;
    session.Seconds(1);
    const bool redraw = state.range(0) != 0;
    const std::uint64_t drawn0 = session.engine().framesDrawn();
    for (auto _ : state) {
        if (redraw) engine::Engine::NotifyVisualChange();
        session.Frames(1);
    }
    state.counters["drawn"] = static_cast<double>(session.engine().framesDrawn() - drawn0) /
                              static_cast<double>(state.iterations());
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One arrow tap on the menu and the frames until the list rests again: the
// main thread's CPU for the whole glide, and how many frames changed pixels.
void BM_MenuArrowScroll(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    auto data = std::filesystem::temp_directory_path() / "acorn-bench-shell-scroll";
    std::filesystem::remove_all(data);
    shellbench::MenuSession session(data);
    if (!session.ok()) {
        state.SkipWithError("the program did not start");
        return;
    }
    MainScenesWindow* menu = MainScenesWindow::inst();
    menu->playCd = 1 << 30;
    session.Seconds(1);
    std::uint64_t drawn = 0, frames = 0;
    int step = 0;
    for (auto _ : state) {
        // Two taps right, two back: the list never rests against an end.
        toolkit::Widget* arrow = (step++ / 2) % 2 == 0 ? menu->rightBtn.Get() : menu->leftBtn.Get();
        const double c0 = shellbench::MenuSession::ThreadCpuMs();
        const engine::Engine::DrawCounts c = session.engine().drawCounts();
        const std::uint64_t d0 = c.full + c.partial;
        session.Tap(arrow ? &arrow->gameObject() : nullptr);
        // 0.6 s: the arrows' cool-down, and longer than the glide.
        for (int i = 0; i < 18; ++i) {
            session.Frames(1);
            ++frames;
        }
        const engine::Engine::DrawCounts& after = session.engine().drawCounts();
        drawn += after.full + after.partial - d0;
        state.SetIterationTime((shellbench::MenuSession::ThreadCpuMs() - c0) / 1000.0);
    }
    state.counters["drawn_per_tap"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MenuArrowScroll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
