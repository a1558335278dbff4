// One pass of a tick dispatcher with 1,000 keys x 10 callbacks. The churn
// variant also changes lists while walking them, as the timers and the parent
// center do: every tenth key removes one of its own callbacks and appends it
// again (so it runs later in the same pass), and every hundredth key drops
// another key and registers it anew (walked from the next pass).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/TickLists.h"
#include "util/Callback.h"

namespace {

constexpr int kKeys = 1000;
constexpr int kPerKey = 10;

struct Owner {
    long long work = 0;
    void Tick() { ++work; }
};

struct Setup {
    explicit Setup(bool churn) : owners(kKeys * kPerKey) {
        for (int k = 0; k < kKeys; ++k) Register(k, churn);
    }

    void Register(int k, bool churn) {
        for (int i = 0; i < kPerKey; ++i) {
            Owner* o = &owners[k * kPerKey + i];
            if (churn && i == 0 && k % 10 == 0) {
                lists.Add([this, k, o] { Churn(k, o); }, &owners[k * kPerKey]);
            } else {
                lists.Add(BindMethod<&Owner::Tick>(o), &owners[k * kPerKey]);
            }
        }
    }

    void Churn(int k, Owner* o) {
        o->Tick();
        Owner* fifth = &owners[k * kPerKey + 5];
        lists.Remove(BindMethod<&Owner::Tick>(fifth), &owners[k * kPerKey]);
        lists.Add(BindMethod<&Owner::Tick>(fifth), &owners[k * kPerKey]);
        if (k % 100 == 0) {
            int victim = (k + 50) % kKeys;
            lists.RemoveAll(&owners[victim * kPerKey]);
            Register(victim, false);
        }
    }

    std::vector<Owner> owners;
    TickLists lists;
};

void BM_TickPass(benchmark::State& state) {
    Setup s(state.range(0) != 0);
    for (auto _ : state) s.lists.Run();
    long long total = 0;
    for (auto& o : s.owners) total += o.work;
    benchmark::DoNotOptimize(total);
    state.counters["callbacks/pass"] = static_cast<double>(total) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TickPass)->Arg(0)->Arg(1)->ArgName("churn")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
