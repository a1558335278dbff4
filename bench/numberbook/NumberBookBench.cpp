// The number book, the middle number and link the numbers in the whole
// program (software renderer at 1280 x 720, virtual time), tapped through the
// real input path:
//   BM_MiddleNewQuestion  main-thread ms of the tap on the right answer plus
//                         the frame that draws the next question (target 10)
//   BM_LinkLineFrame      ms of one frame with a line growing and the marker
//                         pulsing (target 4)
//   BM_OpenPlayClose      growth of the heap in use from the 2nd to the 20th of
//                         20 open-play-close cycles of each game (target < 2
//                         MB; the run's first twenty apart), and the link
//                         pools' sizes after 1 and 50 pictures
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "assets/pools/GameObjectPoolManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "games/numbers/book/KownNumberShowWindow.h"
#include "games/numbers/book/KownNumberWindow.h"
#include "games/numbers/link/LinkNumberWindow.h"
#include "games/numbers/link/LinkPoint.h"
#include "games/numbers/link/LinkPointGame.h"
#include "games/numbers/middle/MiddleNumberWindow.h"
#include "shell/PlatformTool.h"
#include "shell/result/CommonNextWindow.h"
#include "shell/result/EndWindow.h"
#include "toolkit/Automation.h"
#include "ui/components/list/CgListView.h"
#include "ui/window/WindowManager.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Bytes the program holds from the allocator (small blocks and mapped large
// ones). Resident memory swings by whole screen-sized pictures as the pools
// of the allocator and the textures come and go; what the games keep is
// what a leak would show.
double HeapMb() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

class Session {
public:
    Session() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        const auto data = std::filesystem::temp_directory_path() / "acorn-numberbook-bench";
        std::filesystem::remove_all(data);
        auto parsed = app::ParseOptions({"--renderer", "software", "--virtual-time", "--data-dir", data.string(),
                                         "--clock", "2026-03-01 09:00:00"});
        app_ = std::make_unique<app::App>(*parsed.options);
        ok_ = app_->Start();
        if (ok_) Seconds(1);
        // The figures are the games' own: an interstitial card, due now and
        // then after a window closes, would cover the game being tapped.
        WindowManager::inst().showInterstitial = nullptr;
    }
    bool ok() const { return ok_; }
    engine::Engine& engine() { return app_->engine(); }
    void Frames(int n) { engine().RunFrames(n); }
    void Seconds(double s) { Frames(static_cast<int>(s * 30 + 0.5)); }
    // Presses, then releases on the object; returns the ms of the release frame.
    double Tap(engine::GameObject* go) {
        auto p = go ? toolkit::ScreenCenterOf(*go) : std::nullopt;
        if (!p) return -1;
        Push(*p, SDL_MOUSEMOTION);
        Push(*p, SDL_MOUSEBUTTONDOWN);
        Frames(1);
        Push(*p, SDL_MOUSEBUTTONUP);
        return TimedFrame();
    }
    double TimedFrame() {
        const auto t0 = Clock::now();
        engine().RunFrame();
        return Ms(t0, Clock::now());
    }
    void Open(int game) {
        PlatformTool::JumpToGame(game);
        Seconds(0.6);
    }
    void Close(Window* w) {
        if (w) w->hide();
        Seconds(0.6);
    }

private:
    void Push(glm::vec2 p, Uint32 type) { engine::PushMouseEvent(type, static_cast<int>(p.x), static_cast<int>(p.y)); }
    std::unique_ptr<app::App> app_;
    bool ok_ = false;
};

Session& TheSession() {
    static Session session;
    return session;
}

toolkit::Sprite* RightButton(MiddleNumberWindow* w) {
    toolkit::Sprite* b[] = {w->anw1.Get(), w->anw2.Get(), w->anw3.Get()};
    return b[w->rind()];
}

// Answers the middle-number questions right until the result, replaying it.
void BM_MiddleNewQuestion(benchmark::State& state) {
    Session& s = TheSession();
    s.Open(8);
    auto* w = dynamic_cast<MiddleNumberWindow*>(WindowManager::inst().top());
    if (!w) return state.SkipWithError("no middle-number window");
    for (auto _ : state) {
        if (w->curQuestion() >= 8) {
            w->ReplayGame();
            s.Frames(2);
        }
        const int q = w->curQuestion();
        double ms = s.Tap(&RightButton(w)->gameObject());
        // The feedback waits 1.5 s; then one frame asks and draws the next question.
        for (int guard = 0; w->curQuestion() == q && guard < 120; ++guard) {
            const double frame = s.TimedFrame();
            if (w->curQuestion() != q) ms += frame;
        }
        state.SetIterationTime(ms / 1000.0);
        s.Seconds(0.6);  // past the button's cool-down and the slide
    }
    s.Close(w);
}
BENCHMARK(BM_MiddleNewQuestion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(24);

void BM_LinkLineFrame(benchmark::State& state) {
    Session& s = TheSession();
    s.Open(7);
    auto* w = dynamic_cast<LinkNumberWindow*>(WindowManager::inst().top());
    if (!w || !w->game) return state.SkipWithError("no link window");
    LinkPointGame* g = w->game.Get();
    int next = 0;
    for (auto _ : state) {
        if (next + 1 >= static_cast<int>(g->points.size())) {
            g->StartGame(g->curId);  // the same picture afresh, before its end
            s.Frames(2);
            next = 0;
        }
        if (next == 0) {
            s.Tap(&g->points[0]->gameObject());
            s.Seconds(0.3);
            next = 1;
        }
        s.Tap(&g->points[static_cast<std::size_t>(next)]->gameObject());
        // The frames while the new line grows (and the marker pulses).
        double total = 0;
        const int frames = 5;
        for (int f = 0; f < frames; ++f) total += s.TimedFrame();
        state.SetIterationTime(total / frames / 1000.0);
        ++next;
        s.Seconds(0.6);
    }
    s.Close(w);
}
BENCHMARK(BM_LinkLineFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void PlayBook(Session& s) {
    s.Open(5);
    auto* book = dynamic_cast<KownNumberWindow*>(WindowManager::inst().top());
    if (!book) return;
    s.Tap(&book->list->GetItem(3)->gameObject());
    s.Seconds(0.3);
    if (auto* detail = dynamic_cast<KownNumberShowWindow*>(WindowManager::inst().top())) {
        s.Tap(&detail->YueYu->gameObject());
        s.Seconds(0.6);
        s.Close(detail);
    }
    s.Close(book);
}

void PlayMiddle(Session& s) {
    s.Open(8);
    auto* w = dynamic_cast<MiddleNumberWindow*>(WindowManager::inst().top());
    if (!w) return;
    for (int q = 0; q < 8; ++q) {
        s.Tap(&RightButton(w)->gameObject());
        s.Seconds(2.1);
    }
    if (EndWindow* end = dynamic_cast<EndWindow*>(WindowManager::inst().top())) {
        s.Tap(&end->btn_return->gameObject());
        s.Seconds(0.6);
    }
}

void PlayLink(Session& s, int pictures) {
    s.Open(7);
    auto* w = dynamic_cast<LinkNumberWindow*>(WindowManager::inst().top());
    if (!w || !w->game) return;
    LinkPointGame* g = w->game.Get();
    for (int k = 0; k < pictures; ++k) {
        for (auto& p : g->points) {
            s.Tap(&p->gameObject());
            s.Frames(2);
        }
        s.Seconds(3.2);
        if (auto* next = dynamic_cast<CommonNextWindow*>(WindowManager::inst().top())) {
            s.Tap(&next->btn_again->gameObject());
            s.Seconds(0.6);
        }
    }
    s.Close(w);
}

int PoolSize(const char* key) {
    auto& m = GameObjectPoolManager::inst();
    return static_cast<int>(m.pools[key].size() + m.useds[key].size());
}

// Growth (MB) over 20 cycles of `play`, from the 2nd on: the least heap of
// the last five cycles against the least of the 2nd to 6th. Screen-sized
// pictures (backgrounds, the frame) come and go between cycles and would
// swing one sample by megabytes; what a game keeps raises the floor.
struct Growths {
    double heapMb = 0;
    int objects = 0;
};

// Scene objects alive, inactive ones included.
int LiveObjects(engine::World& world) {
    int n = 0;
    std::vector<engine::GameObject*> stack = world.roots();
    while (!stack.empty()) {
        engine::GameObject* g = stack.back();
        stack.pop_back();
        ++n;
        for (auto* c : g->children()) stack.push_back(c);
    }
    return n;
}

Growths Growth(Session& s, void (*play)(Session&)) {
    std::vector<double> mb;
    int second = 0, last = 0;
    for (int cycle = 1; cycle <= 20; ++cycle) {
        play(s);
        mb.push_back(HeapMb());
        last = LiveObjects(s.engine().world());
        if (cycle == 2) second = last;
    }
    const double early = *std::min_element(mb.begin() + 1, mb.begin() + 6);
    const double late = *std::min_element(mb.end() - 5, mb.end());
    return {late - early, last - second};
}

void BM_OpenPlayClose(benchmark::State& state) {
    Session& s = TheSession();
    // The first twenty cycles of a run also fill bounded caches (the number
    // voices, text rasters and fonts of numbers not drawn before, the ad
    // network's icons); they are reported apart, as cold_growth_mb_*.
    static std::map<std::string, Growths> cold;
    for (auto _ : state) {
        struct Game {
            const char* name;
            void (*play)(Session&);
        };
        const Game games[] = {{"book", PlayBook},
                              {"middle", PlayMiddle},
                              {"link", [](Session& ss) { PlayLink(ss, 1); }}};
        for (const Game& game : games) {
            if (!cold.count(game.name)) cold[game.name] = Growth(s, game.play);
            const Growths warm = Growth(s, game.play);
            state.counters[std::string("cold_growth_mb_") + game.name] = cold[game.name].heapMb;
            state.counters[std::string("growth_mb_") + game.name] = warm.heapMb;
            state.counters[std::string("growth_objects_") + game.name] = warm.objects;
        }
        // One opening, 50 pictures: the pools hold no more than one picture's worth.
        s.Open(7);
        auto* w = dynamic_cast<LinkNumberWindow*>(WindowManager::inst().top());
        if (w && w->game) {
            LinkPointGame* g = w->game.Get();
            for (int k = 0; k < 50; ++k) {
                for (auto& p : g->points) {
                    s.Tap(&p->gameObject());
                    s.Frames(1);
                }
                if (k == 0) {
                    state.counters["pool_points_1"] = PoolSize(LinkPointGame::kPointPool);
                    state.counters["pool_lines_1"] = PoolSize(LinkPointGame::kLinePool);
                }
                s.Seconds(0.3);
                g->OnNext();
                s.Frames(1);
            }
            state.counters["pool_points_50"] = PoolSize(LinkPointGame::kPointPool);
            state.counters["pool_lines_50"] = PoolSize(LinkPointGame::kLinePool);
            s.Close(w);
        }
    }
}
// Two runs are enough for a median; each plays 60 games (the first 120).
BENCHMARK(BM_OpenPlayClose)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(2);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!TheSession().ok()) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
