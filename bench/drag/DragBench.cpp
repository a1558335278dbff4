// The drag games in the program in-process (software renderer, virtual
// time), driven through the real input path:
//  - one frame with a piece following the finger (move, follow, redraw);
//  - the tap on the menu tile to the game's first board drawn (the run's
//    first opening apart, as first_open_ms);
//  - resident memory over 20 open-play-close cycles of each game
//    (growth_mb: from the 2nd cycle to the 20th).
// Needs a video driver: Xvfb, or SDL_VIDEODRIVER=dummy.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/ProcessMemory.h"
#include "MenuSession.h"
#include "engine/Log.h"
#include "games/fruit/drag/FruitDragWindow.h"
#include "games/numbers/puzzle/NumberPuzzleWindow.h"
#include "shell/PlatformTool.h"
#include "ui/window/WindowManager.h"

namespace {

constexpr int kFruitDrag = 2;
constexpr int kPuzzle = 11;

class DragSession : public shellbench::MenuSession {
public:
    explicit DragSession(const char* name) : MenuSession(Fresh(name)) {}

    static std::filesystem::path Fresh(const char* name) {
        auto data = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(data);
        return data;
    }
    static void Push(Uint32 type, glm::vec2 p) {
        engine::PushMouseEvent(type, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    static glm::vec2 At(engine::GameObject* go) {
        auto p = go ? toolkit::ScreenCenterOf(*go) : std::nullopt;
        return p.value_or(glm::vec2(-1));
    }
    // Drags the centre of `piece` onto the centre of `target`.
    void DragOnto(engine::GameObject* piece, engine::GameObject* target) {
        const glm::vec2 from = At(piece), to = At(target), first = from + glm::vec2(20, 0);
        Push(SDL_MOUSEMOTION, from);
        Push(SDL_MOUSEBUTTONDOWN, from);
        Frames(1);
        for (int i = 0; i <= 4; ++i) {
            Push(SDL_MOUSEMOTION, first + (to - from) * (static_cast<float>(i) / 4.0f));
            Frames(1);
        }
        Push(SDL_MOUSEBUTTONUP, first + (to - from));
        Frames(1);
        Seconds(0.3);
    }
    // Brings the menu tile of game `type` on screen and returns it.
    engine::GameObject* Tile(int type) {
        MainScenesWindow* menu = MainScenesWindow::inst();
        auto visible = [this, type] {
            auto p = toolkit::ScreenCenterOf(*MenuItem(type));
            return p && p->x > 150 && p->x < 1130;  // inside the list's clip
        };
        for (int i = 0; i < 8 && !visible(); ++i) {
            Tap(menu->gameObject().Find("mainParent/rightBtn"));
            Seconds(0.7);
        }
        return MenuItem(type);
    }
    // Opens a game from its tile, places every piece of its first board,
    // closes it. Returns the tap-to-drawn milliseconds.
    double Cycle(int type) {
        const double ms = Tap(Tile(type));
        Seconds(0.3);
        if (auto* f = dynamic_cast<FruitDragWindow*>(WindowManager::inst().top())) {
            for (int i = 0; i < 3; ++i) {
                DragDrogItem* fruit = f->dragLists[static_cast<std::size_t>(i)].Get();
                for (auto& s : f->dropLists)
                    if (s->data->typeInt == fruit->data->typeInt) DragOnto(&fruit->gameObject(), &s->gameObject());
            }
        } else if (auto* p = dynamic_cast<NumberPuzzleWindow*>(WindowManager::inst().top())) {
            for (auto& l : p->linkers) DragOnto(&l->com->gameObject(), l->target.Get());
        }
        Window* top = WindowManager::inst().top();
        if (auto* p = dynamic_cast<NumberPuzzleWindow*>(top)) Tap(&p->btnClose->gameObject());
        else Tap(CloseButtonOf(top));
        Seconds(0.7);
        return ms;
    }
};

void BM_FrameWithAPieceFollowingTheFinger(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    DragSession session("acorn-bench-drag-frame");
    if (!session.ok()) return state.SkipWithError("the program did not start");
    session.Tap(session.Tile(kFruitDrag));
    session.Seconds(0.5);
    auto* w = dynamic_cast<FruitDragWindow*>(WindowManager::inst().top());
    if (!w) return state.SkipWithError("the game did not open");
    const glm::vec2 from = DragSession::At(&w->dragLists[0]->gameObject());
    DragSession::Push(SDL_MOUSEMOTION, from);
    DragSession::Push(SDL_MOUSEBUTTONDOWN, from);
    session.Frames(1);
    int step = 0;
    for (auto _ : state) {
        // Back and forth across the board, a few pixels a frame as a finger moves.
        const float x = static_cast<float>((step++ % 100) * 4);
        DragSession::Push(SDL_MOUSEMOTION, from + glm::vec2(20 + (step / 100 % 2 ? 400 - x : x), 0));
        const auto t0 = std::chrono::steady_clock::now();
        session.engine().RunFrame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    DragSession::Push(SDL_MOUSEBUTTONUP, from);
    session.Frames(1);
}
BENCHMARK(BM_FrameWithAPieceFollowingTheFinger)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_TapToFirstBoardDrawn(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const int type = static_cast<int>(state.range(0));
    DragSession session(type == kFruitDrag ? "acorn-bench-drag-tap2" : "acorn-bench-drag-tap11");
    if (!session.ok()) return state.SkipWithError("the program did not start");
    // Opens and closes the game; the tap-to-drawn milliseconds, or -1 when
    // the tap opened nothing.
    auto openAndClose = [&session, type] {
        const double ms = session.Tap(session.Tile(type));
        Window* top = WindowManager::inst().top();
        if (!dynamic_cast<FruitDragWindow*>(top) && !dynamic_cast<NumberPuzzleWindow*>(top)) return -1.0;
        session.Seconds(0.3);
        if (auto* p = dynamic_cast<NumberPuzzleWindow*>(top)) session.Tap(&p->btnClose->gameObject());
        else session.Tap(session.CloseButtonOf(top));
        session.Seconds(0.7);
        return ms;
    };
    // The run's first opening reads the game's template and pictures from
    // the resources folder: a figure of its own, not one of the twenty.
    const double first = openAndClose();
    if (first < 0) return state.SkipWithError("the tap did not open the game");
    for (auto _ : state) {
        state.PauseTiming();
        const double ms = openAndClose();
        state.ResumeTiming();
        if (ms < 0) return state.SkipWithError("the tap did not open the game");
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["first_open_ms"] = first;
}
BENCHMARK(BM_TapToFirstBoardDrawn)
    ->Arg(kFruitDrag)
    ->Arg(kPuzzle)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The two halves of the opening: the launcher's work (window from its
// template, first board dealt, guiding finger), then the frame that draws it.
void BM_OpenThenDraw(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const int type = static_cast<int>(state.range(0));
    const bool draw = state.range(1) != 0;
    DragSession session("acorn-bench-drag-open");
    if (!session.ok()) return state.SkipWithError("the program did not start");
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        PlatformTool::JumpToGame(type);
        const auto t1 = std::chrono::steady_clock::now();
        session.engine().RunFrame();
        const auto t2 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(draw ? t2 - t1 : t1 - t0).count());
        state.PauseTiming();
        if (Window* w = WindowManager::inst().top()) w->hide();
        session.Seconds(0.3);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenThenDraw)
    ->Args({kFruitDrag, 0})
    ->Args({kFruitDrag, 1})
    ->Args({kPuzzle, 0})
    ->Args({kPuzzle, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

void BM_MemoryOverTwentyCycles(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    const int type = static_cast<int>(state.range(0));
    DragSession session(type == kFruitDrag ? "acorn-bench-drag-mem2" : "acorn-bench-drag-mem11");
    if (!session.ok()) return state.SkipWithError("the program did not start");
    for (auto _ : state) {
        long second = 0, last = 0;
        // Bytes in use on the heap too: resident memory alone is noisy.
        double heapSecond = 0, heapLast = 0;
        for (int cycle = 1; cycle <= (std::getenv("DRAG_RSS") ? 60 : 20); ++cycle) {
            session.Cycle(type);
            if (std::getenv("DRAG_RSS")) std::fprintf(stderr, "cycle %d rss %.2f\n", cycle, benchsupport::StatusKb("VmRSS") / 1024.0);
            if (cycle == 2) second = benchsupport::StatusKb("VmRSS"), heapSecond = benchsupport::HeapMb();
            if (cycle == 20) last = benchsupport::StatusKb("VmRSS"), heapLast = benchsupport::HeapMb();
        }
        state.counters["growth_mb"] = static_cast<double>(last - second) / 1024.0;
        state.counters["heap_growth_mb"] = heapLast - heapSecond;
        state.counters["rss_mb"] = static_cast<double>(last) / 1024.0;
    }
}
BENCHMARK(BM_MemoryOverTwentyCycles)->Arg(kFruitDrag)->Arg(kPuzzle)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
