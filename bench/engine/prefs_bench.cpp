// One durable preference write on a file database (WAL, synchronous=FULL):
// the cost a game pays each time it saves a setting.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/PrefsStore.h"

namespace {

void BM_PrefsDurableWrite(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("acorn-prefs-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        engine::PrefsStore prefs(dir / "prefs.sqlite3");
        if (!prefs.IsPersistent()) state.SkipWithError("the store could not use its file");
        int value = 0;
        for (auto _ : state) {
            prefs.SetInt("PlayGameTime", ++value);
        }
        state.SetItemsProcessed(state.iterations());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_PrefsDurableWrite)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
