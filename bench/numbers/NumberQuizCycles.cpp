// Memory over 20 open-play-close cycles of each number-answer game: open
// from the launcher, eight right answers through the buttons, return from
// the result window. Prints "key value" lines: warmup_mb_<game> (resident,
// over one play before the cycles), growth_mb_<game> (resident, 2nd to 20th
// cycle, with the target), peak_mb.
#include <cstdio>
#include <string>
#include <vector>

#include "support/ProcessMemory.h"
#include "QuizSession.h"
#include "engine/Log.h"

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
    for (const Game g : {Game{"candies", 12}, Game{"fingers", 6}, Game{"addition", 9}, Game{"subtraction", 10}}) {
        // One play first fills what the game keeps for the run (number
        // words, label glyphs, the ad card's pictures); it is reported apart.
        const double before = benchsupport::ResidentMb();
        std::vector<double> rss;
        for (int cycle = 0; cycle <= 20; ++cycle) {
            NumberAnswerWindow* w = session.Open(g.type);
            if (!w) {
                std::fprintf(stderr, "%s did not open\n", g.name);
                return 1;
            }
            if (!session.PlayToTheEndAndReturn(w) || WindowManager::inst().top() != MainScenesWindow::inst()) {
                Window* top = WindowManager::inst().top();
                std::fprintf(stderr, "%s cycle %d did not end on the menu (on top: %s)\n", g.name, cycle,
                             top ? top->gameObject().name().c_str() : "nothing");
                return 1;
            }
            const double now = benchsupport::ResidentMb();
            if (cycle == 0) std::printf("warmup_mb_%s %.2f\n", g.name, now - before);
            else rss.push_back(now);
        }
        const double growth = rss[19] - rss[1];
        std::printf("growth_mb_%s %.2f target <2 %s\n", g.name, growth, growth < 2.0 ? "ok" : "OVER");
        for (std::size_t i = 0; i < rss.size(); ++i) std::fprintf(stderr, "%s cycle %zu rss %.1f MB\n", g.name, i + 1, rss[i]);
    }
    std::printf("peak_mb %.1f\n", benchsupport::PeakMb());
    return 0;
}
