// Memory over 20 cycles of opening, playing and closing each picture game
// (find the pair, memory, shape chess). Prints "key value" lines: peak_mb,
// growth_mb (resident, 2nd to 20th cycle).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "PicturesPlay.h"
#include "engine/Log.h"

namespace {

long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "acorn-pictures-cycles";
    int only = -1;     // --only TYPE: one game
    int cycles = 20;   // --cycles N: more, to see where the caches settle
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
    std::vector<double> rss;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        picturesbench::ThreeGamesCycle(session, only);
        rss.push_back(static_cast<double>(StatusKb("VmRSS")) / 1024.0);
    }
    std::printf("peak_mb %.1f\n", static_cast<double>(StatusKb("VmHWM")) / 1024.0);
    std::printf("growth_mb %.2f\n", rss[19] - rss[1]);
    for (std::size_t i = 0; i < rss.size(); ++i) std::fprintf(stderr, "cycle %zu rss %.1f MB\n", i + 1, rss[i]);
    return 0;
}
