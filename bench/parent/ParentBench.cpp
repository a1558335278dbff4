// The parent center's figures: one check of the 20th fixed step (target
// under 20 µs), and the main-thread work of the frame in which a tap opens
// the gate or the parent center (target at most 10 ms each). The window
// figures need a video driver: Xvfb, or SDL_VIDEODRIVER=dummy.
#include <benchmark/benchmark.h>

#include "MenuSession.h"
#include "engine/Log.h"
#include "parent/ParentCenterManager.h"
#include "parent/ParentCenterEnterWindow.h"
#include "parent/ParentCenterWindow.h"
#include "ui/window/WindowManager.h"

namespace {

// A fresh data folder for one benchmark.
std::filesystem::path FreshDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The check as the fixed step runs it: nineteen counts and one check, which
// reads the two sleep indices and the limits (kept after the first read)
// and the clock, and adds the time. Arg 0: a virtual clock; 1: the system's
// local time (localtime_r on every check).
void BM_ParentCheck(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const auto data = FreshDir("acorn-bench-parent");
    engine::EngineOptions options;
    options.headless = true;
    options.virtualTime = state.range(0) == 0;
    options.initSdl = false;
    options.dataDir = data;
    if (options.virtualTime) options.wallClock = engine::LocalDateTime::Parse("2026-03-01 09:00:00");
    engine::Engine e(options);
    e.Start();
    ParentCenterManager& m = ParentCenterManager::inst();
    m.SetRelaxTime(0);  // the play limit only restarts the stretch
    m.SetSleepStartIndex(8);  // no bedtime before midnight, whenever this runs
    m.SetSleepEndIndex(0);
    m.Init();
    for (auto _ : state) {
        for (int i = 0; i < m.checkFrame; ++i) m.Check();
    }
    state.SetLabel("per check (20 fixed steps)");
}
BENCHMARK(BM_ParentCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

engine::GameObject* Child(Window* w, const std::string& path) { return w ? w->GetChildByName(path) : nullptr; }

engine::GameObject* GateKey(char key) {
    ParentCenterEnterWindow* gate = ParentCenterEnterWindow::inst();
    if (key == 'y') return Child(gate, "Sprite/btn_yes");
    if (key == '0') return Child(gate, "Sprite/btn_0");
    return Child(gate, std::string("Sprite/Grid/btn_") + key);
}

// Arg 0: the tap on the menu's lock to the gate drawn; arg 1: the confirm
// of the right answer to the parent center drawn.
void BM_TapToParentWindowDrawn(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    shellbench::MenuSession session(FreshDir("acorn-bench-parent-windows"));
    if (!session.ok()) {
        state.SkipWithError("the program did not start");
        return;
    }
    const bool center = state.range(0) == 1;
    double cpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* lock = Child(MainScenesWindow::inst(), "mainParent/setBtn");
        state.ResumeTiming();
        double ms = session.Tap(lock);
        double cpu = session.lastCpuMs();
        state.PauseTiming();
        session.Seconds(0.4);
        if (center) {
            for (char d : ParentCenterManager::inst().gate.answer()) {
                session.Tap(GateKey(d));
                session.Frames(1);
            }
            ms = session.Tap(GateKey('y'));
            cpu = session.lastCpuMs();
            session.Seconds(0.4);
        }
        if (Window* top = WindowManager::inst().top()) top->hide();
        session.Seconds(0.6);
        state.SetIterationTime(ms / 1000.0);
        cpuMs += cpu;
        state.ResumeTiming();
    }
    // The CPU column covers the timed part of each iteration, which for the
    // center is the tap on the lock; this is the measured frame's own.
    state.counters["frame_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TapToParentWindowDrawn)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
