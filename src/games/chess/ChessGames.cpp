#include "games/chess/ChessGames.h"

#include "games/chess/SharpChessWindow.h"
#include "shell/PlatformTool.h"
#include "shell/ShellTypes.h"
#include "toolkit/ComponentRegistry.h"
#include "ui/components/UIComponentTypes.h"

void RegisterChessTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    ShellTypes::Register();
    UIComponentTypes::Register();  // CgListItem on the cells and pictures
    toolkit::ComponentRegistry::Register<SharpChessWindow>("SharpChessWindow", {}, "Window");
}

void RegisterChessGames() {
    RegisterChessTypes();
    // The launcher opens the game with the computer player as last chosen.
    PlatformTool::RegisterGame(PlatformTool::GameType::SharpGame, []() -> Window* {
        SharpChessWindow* w = SharpChessWindow::inst();
        if (w) w->isAI = SharpChessWindow::StoredAI();
        return w;
    });
}
