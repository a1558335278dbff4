// Memory over 20 cycles of opening, playing and closing each picture game
// (find the pair, memory, shape chess; or one of them with --only TYPE).
// Prints "key value" lines:
//   heap_growth_mb  bytes held from the allocator: the least of cycles 16 to
//                   20 against the least of cycles 2 to 6. Resident memory
//                   swings by whole screen-sized pictures as the allocator's
//                   pools and the textures come and go; what a game keeps
//                   raises this floor;
//   objects_growth  scene objects alive after cycle 20 against after cycle 2;
//   rss_growth_mb   resident memory after cycle 20 against after cycle 2
//                   (the swing included), and peak_mb.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/ProcessMemory.h"
#include "PicturesPlay.h"
#include "engine/Log.h"

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "acorn-pictures-cycles";
    int only = -1;    // --only TYPE: one game
    int cycles = 20;  // --cycles N: more, to see where the caches settle
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--data-dir") data = argv[i + 1];
        if (std::string(argv[i]) == "--only") only = std::stoi(argv[i + 1]);
        if (std::string(argv[i]) == "--cycles") cycles = std::max(20, std::stoi(argv[i + 1]));
    }
    std::filesystem::remove_all(data);
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    shellbench::MenuSession session(data);
    if (!session.ok()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    std::vector<double> rss, heap;
    std::vector<int> objects;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        picturesbench::ThreeGamesCycle(session, only);
        rss.push_back(benchsupport::ResidentMb());
        heap.push_back(benchsupport::HeapMb());
        objects.push_back(LiveObjects(session.engine().world()));
    }
    const double early = *std::min_element(heap.begin() + 1, heap.begin() + 6);
    const double late = *std::min_element(heap.begin() + 15, heap.begin() + 20);
    std::printf("heap_growth_mb %.2f\n", late - early);
    std::printf("objects_growth %d\n", objects[19] - objects[1]);
    std::printf("rss_growth_mb %.2f\n", rss[19] - rss[1]);
    std::printf("peak_mb %.1f\n", benchsupport::PeakMb());
    for (std::size_t i = 0; i < rss.size(); ++i)
        std::fprintf(stderr, "cycle %zu rss %.1f MB heap %.1f MB objects %d\n", i + 1, rss[i], heap[i], objects[i]);
    return 0;
}
