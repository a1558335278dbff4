// One frame with 10,000 active components, each with an empty per-frame hook.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

// Times the engine's own frame overhead: 10,000 objects each carry one hook that does nothing, so
// no game work hides the cost of reaching them.
class Empty : public engine::Component {
protected:
    void Update() override {}
};

void BM_FrameDispatch10k(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::EngineOptions o;
    o.headless = true;
    o.virtualTime = true;
    o.initSdl = false;
    o.dataDir = "/tmp/acorn-bench-frame";
    o.resourcesDir = "/tmp/acorn-bench-frame";
    engine::Engine e(o);
    e.Start();
    for (int i = 0; i < 10'000; ++i) e.world().CreateGameObject("o")->AddComponent<Empty>();
    // One frame before the timed loop keeps any first-frame work for the new components out of the
    // figure.
    e.RunFrame();
    for (auto _ : state) e.RunFrame();
    state.counters["components"] = static_cast<double>(e.world().updateCount());
}
BENCHMARK(BM_FrameDispatch10k)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
