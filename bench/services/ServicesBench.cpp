// The recommended-apps list and the ads banner. Targets: parsing and
// filtering a 200-entry list under 2 ms; no frame longer than 4 ms while the
// list and icons are fetched from a loopback server; the banner costs at most
// 1 ms per drawn frame (1280 x 720, software renderer).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "MenuSession.h"
#include "PromoServer.h"
#include "engine/PrefsStore.h"
#include "engine/WebClient.h"
#include "support/TempDir.h"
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

// The slowest frame of a start-up whose list fetch and banner icon fetch
// come from a loopback server with 50 apps (each frame fully redrawn).
void BM_SlowestFrameWhileFetching(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    testsupport::TempDir site("acorn-bench-promo");
    std::vector<std::string> records;
    std::vector<int> ids;
    for (int i = 1; i <= 50; ++i) {
        records.push_back(promotest::Record(i, i));
        ids.push_back(i);
    }
    promotest::MakeSampleFolder(site.path(), promotest::ListText(records), ids);
    promotest::PromoServer server(site.path(), {"--delay", "0.05"});
    for (auto _ : state) {
        auto data = std::filesystem::temp_directory_path() / "acorn-bench-fetch";
        std::filesystem::remove_all(data);
        {
            // The saved server address is read at start, before the first frame.
            engine::EngineOptions o;
            o.headless = true;
            o.dataDir = data;
            engine::Engine prefsOnly(o);
            prefsOnly.prefs().SetString("promo_server", server.Url());
        }
        shellbench::MenuSession session(data);
        session.Tap(session.MenuItem(0));
        double slowest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            engine::Engine::NotifyVisualChange();
            const auto t0 = std::chrono::steady_clock::now();
            session.Frames(1);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            slowest = std::max(slowest, ms);
            if (session.engine().web().Pending() == 0 && frame > 30) break;
            SDL_Delay(2);
        }
        state.SetIterationTime(slowest / 1000.0);
    }
    state.counters["target_ms"] = 4;
}
BENCHMARK(BM_SlowestFrameWhileFetching)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
