// The recommended-apps list and the ads banner. Targets: parsing and
// filtering a 200-entry list under 2 ms; the banner costs at most 1 ms per
// drawn frame (1280 x 720, software renderer).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "MenuSession.h"
#include "engine/Log.h"
#include "services/ads/AdsManager.h"
#include "services/promo/InterpolateNew.h"
#include "services/promo/InterpolateNewMgr.h"
#include "shell/menu/MainScenesWindow.h"

namespace {

std::string List(int entries) {
    std::string text = "{\"list\":[";
    for (int i = 0; i < entries; ++i) {
        const std::string id = std::to_string(i + 1);
        text += std::string(i ? "," : "") + "{\"id\":" + id +
                ",\"web\":\"https://example.org/" + id + "\",\"cn\":\"应用" + id +
                "\",\"web_and\":\"https://play.google.com/store/apps/details?id=org.acorn.app" + id +
                "\",\"en\":\"App " + id + "\",\"hant\":\"應用" + id + "\",\"weight\":" + std::to_string((i * 37) % 200) +
                ",\"filterApp\":\"{\\\"listInt\\\":[" + (i % 10 == 0 ? "2" : "") + "]}\",\"state\":" +
                std::to_string(i % 3) + ",\"andID\":\"org.acorn.app" + id +
                "\",\"adIcon\":0,\"pos\":\"{\\\"listInt\\\":[0,1,2]}\"}";
    }
    return text + "]}";
}

void BM_ParseAndFilterList(benchmark::State& state) {
    const std::string text = List(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto list = InterpolateNewList::Parse(text);
        auto shown = InterpolateNewMgr::SortAndFilter(std::move(list->list), 2);
        benchmark::DoNotOptimize(shown);
    }
    state.counters["target_ms"] = 2;
}
BENCHMARK(BM_ParseAndFilterList)->Arg(200)->Unit(benchmark::kMillisecond);

// One fully redrawn frame of the open fruit book without (0) and with (1)
// the banner; the difference is the banner's cost.
void BM_GameFrameWithBanner(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    auto data = std::filesystem::temp_directory_path() / "acorn-bench-banner";
    std::filesystem::remove_all(data);
    shellbench::MenuSession session(data);
    if (!session.ok()) {
        state.SkipWithError("the program did not start");
        return;
    }
    MainScenesWindow::inst()->playCd = 1 << 30;
    session.Tap(session.MenuItem(0));
    session.Seconds(1);
    if (state.range(0) == 0) AdsManager::inst().HideBanner(AdsManager::AdsType::Admob);
    session.Seconds(0.5);
    for (auto _ : state) {
        engine::Engine::NotifyVisualChange();
        session.Frames(1);
    }
    state.counters["target_banner_ms"] = 1;
}
BENCHMARK(BM_GameFrameWithBanner)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
