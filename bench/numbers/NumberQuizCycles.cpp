// Memory over 20 open-play-close cycles of each number-answer game: open
// from the launcher, eight right answers through the buttons, return from
// the result window. Prints "key value" lines: growth_mb_<game> (resident,
// 2nd to 20th cycle, with the target), peak_mb.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "QuizSession.h"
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
    std::filesystem::path data = std::filesystem::temp_directory_path() / "acorn-number-quiz-cycles";
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--data-dir") data = argv[i + 1];
    std::filesystem::remove_all(data);
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    numbersbench::QuizSession session(data);
    if (!session.ok()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    struct Game {
        const char* name;
        int type;
    };
    int failures = 0;
    for (const Game g : {Game{"candies", 12}, Game{"fingers", 6}, Game{"addition", 9}, Game{"subtraction", 10}}) {
        std::vector<double> rss;
        for (int cycle = 0; cycle < 20; ++cycle) {
            NumberAnswerWindow* w = session.Open(g.type);
            if (!w) {
                std::fprintf(stderr, "%s did not open\n", g.name);
                return 1;
            }
            session.PlayToTheEndAndReturn(w);
            if (WindowManager::inst().top() != MainScenesWindow::inst()) ++failures;
            rss.push_back(static_cast<double>(StatusKb("VmRSS")) / 1024.0);
        }
        const double growth = rss[19] - rss[1];
        std::printf("growth_mb_%s %.2f target <2 %s\n", g.name, growth, growth < 2.0 ? "ok" : "OVER");
        for (std::size_t i = 0; i < rss.size(); ++i) std::fprintf(stderr, "%s cycle %zu rss %.1f MB\n", g.name, i + 1, rss[i]);
    }
    std::printf("peak_mb %.1f\n", static_cast<double>(StatusKb("VmHWM")) / 1024.0);
    if (failures) std::fprintf(stderr, "%d cycles did not end on the menu\n", failures);
    return failures ? 1 : 0;
}
