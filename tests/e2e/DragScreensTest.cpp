// The drag games' pictures of scripts/screens: runs only when
// ACORN_SCREENS_DIR names the folder to write them to. Pieces are placed by
// real drags through the input path; the commands here only find where a
// piece and its target are on screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AppRun.h"
#include "engine/Log.h"
#include "games/fruit/drag/FruitDragWindow.h"
#include "games/numbers/puzzle/NumberPuzzleWindow.h"
#include "shell/PlatformTool.h"
#include "support/TempDir.h"
#include "toolkit/Automation.h"
#include "ui/window/WindowManager.h"

namespace {

// The piece i of the open drag game and where it goes, on screen.
bool PieceAndTarget(int i, glm::vec2& from, glm::vec2& to) {
    Window* top = WindowManager::inst().top();
    engine::GameObject *piece = nullptr, *target = nullptr;
    if (auto* f = dynamic_cast<FruitDragWindow*>(top); f && i < static_cast<int>(f->dragLists.size())) {
        DragDrogItem* fruit = f->dragLists[static_cast<std::size_t>(i)].Get();
        piece = &fruit->gameObject();
        for (auto& s : f->dropLists)
            if (s->data->typeInt == fruit->data->typeInt) target = &s->gameObject();
    } else if (auto* p = dynamic_cast<NumberPuzzleWindow*>(top); p && i < static_cast<int>(p->linkers.size())) {
        piece = &p->linkers[static_cast<std::size_t>(i)]->com->gameObject();
        target = p->linkers[static_cast<std::size_t>(i)]->target.Get();
    }
    auto a = piece ? toolkit::ScreenCenterOf(*piece) : std::nullopt;
    auto b = target ? toolkit::ScreenCenterOf(*target) : std::nullopt;
    if (!a || !b) return false;
    from = *a;
    to = *b;
    return true;
}

TEST(Screens, DragGames) {
    const std::filesystem::path out = e2e::EnterScreensDir();
    if (out.empty()) GTEST_SKIP() << "set ACORN_SCREENS_DIR to write the screens";
    testsupport::TempDir data{"acorn-screens-drag"};
    e2e::AppRun run(data.path());
    run.SetUp([](app::ScriptRunner& runner) {
        runner.RegisterCommand("place-piece", 1, 1, [](app::ScriptRunner::Context& ctx) {
            glm::vec2 from, to;
            if (!PieceAndTarget(std::stoi(ctx.command.args[0]), from, to)) return ctx.Fail("no such piece");
            app::ScriptRunner* r = &ctx.runner;
            ctx.Then([r, from] { r->PushPointer(from, true); return true; });
            // The piece follows from the first move on: every later move carries it.
            const glm::vec2 first = from + glm::vec2(20, 0);
            ctx.Then([r, first] { r->PushMove(first); return true; });
            for (int step = 1; step <= 8; ++step) {
                glm::vec2 p = first + (to - from) * (static_cast<float>(step) / 8.0f);
                ctx.Then([r, p] { r->PushMove(p); return true; });
            }
            const glm::vec2 end = first + (to - from);
            ctx.Then([r, end] { r->PushPointer(end, false); return true; });
            for (int f = 0; f < 12; ++f) ctx.Then([] { return true; });  // the glide
        });
        runner.RegisterCommand("tap-piece", 1, 1, [](app::ScriptRunner::Context& ctx) {
            glm::vec2 from, to;
            if (!PieceAndTarget(std::stoi(ctx.command.args[0]), from, to)) return ctx.Fail("no such piece");
            app::ScriptRunner* r = &ctx.runner;
            ctx.Then([r, from] { r->PushPointer(from, true); return true; });
            ctx.Then([r, from] { r->PushPointer(from, false); return true; });
        });
        runner.RegisterCommand("open-game", 1, 1, [](app::ScriptRunner::Context& ctx) {
            PlatformTool::JumpToGame(std::stoi(ctx.command.args[0]));
        });
    });
    EXPECT_EQ(run.RunFile(std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/screens/drag_games.txt"), 0);
    for (const char* name : {"fruit_drag_start", "fruit_drag_mid", "number_puzzle_mid"})
        EXPECT_TRUE(std::filesystem::exists(std::string(name) + ".png")) << name;
}

}  // namespace
