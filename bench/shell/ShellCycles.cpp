// Memory over 20 openings and closings of the fruit book and its detail
// page, and the tap-to-drawn time of each opening. Prints "key value" lines:
// idle_frames_drawn (of 600 in 20 s on the menu), attention_frames_drawn
// (one swell of a menu icon), peak_mb, growth_mb
// (resident, 2nd to 20th cycle), heap_growth_mb (bytes in use on the heap,
// 2nd to 20th cycle: resident memory alone is noisy), tap_to_drawn_ms
// (median). Options: --data-dir DIR, --renderer NAME (software by default).

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/ProcessMemory.h"
#include "MenuSession.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "acorn-shell-cycles";
    std::string renderer = "software";
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--data-dir") data = argv[i + 1];
        if (std::string(argv[i]) == "--renderer") renderer = argv[i + 1];
    }
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    shellbench::MenuSession session(data, renderer);
    if (!session.ok()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    // Idle on the menu: only frames in which something changed are drawn.
    const std::uint64_t drawn0 = session.engine().framesDrawn();
    session.Seconds(20);
    std::printf("idle_frames_drawn %llu\n",
                static_cast<unsigned long long>(session.engine().framesDrawn() - drawn0));
    // One attention swell on its own: the frames it redraws.
    MainScenesWindow* menu = MainScenesWindow::inst();
    const int playCd = menu->playCd;
    menu->playCd = 1 << 30;
    session.Seconds(1);
    const std::uint64_t drawn1 = session.engine().framesDrawn();
    if (auto* item = menu->gameList->GetItem<MainSceneGameItem>(0)) item->PlayTween();
    session.Seconds(1);
    std::printf("attention_frames_drawn %llu\n",
                static_cast<unsigned long long>(session.engine().framesDrawn() - drawn1));
    menu->playCd = playCd;
    std::vector<double> rss, heap, taps;
    for (int cycle = 0; cycle < 20; ++cycle) {
        taps.push_back(session.FruitCycle());
        rss.push_back(benchsupport::ResidentMb());
        heap.push_back(benchsupport::HeapMb());
    }
    std::sort(taps.begin(), taps.end());
    std::printf("peak_mb %.1f\n", benchsupport::PeakMb());
    std::printf("growth_mb %.2f\n", rss[19] - rss[1]);
    std::printf("heap_growth_mb %.2f\n", heap[19] - heap[1]);
    std::printf("tap_to_drawn_ms %.2f\n", taps[taps.size() / 2]);
    for (std::size_t i = 0; i < rss.size(); ++i)
        std::fprintf(stderr, "cycle %zu rss %.1f MB heap %.2f MB\n", i + 1, rss[i], heap[i]);
    return 0;
}
