/*
 * Connects the book, middle and link games to the launcher and registers the types their windows
 * need, which happens once however often it is asked for.
 */
#include "games/numbers/book/NumberBookGames.h"

#include "games/numbers/book/KownNumberWindow.h"
#include "games/numbers/link/LinkGameTypes.h"
#include "games/numbers/link/LinkNumberWindow.h"
#include "games/numbers/middle/MiddleNumberWindow.h"
#include "shell/PlatformTool.h"
#include "shell/ShellTypes.h"
#include "shell/result/EndWindow.h"
#include "ui/components/UIComponentTypes.h"

std::string NumberPicture(int n) { return "number/" + std::to_string(n); }

void RegisterNumberBookTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a call made during registration returns at once.
    done = true;
    ShellTypes::Register();
    UIComponentTypes::Register();
    RegisterLinkGameTypes();
    EndWindow::RegisterReplay<MiddleNumberWindow>([](MiddleNumberWindow& w) { w.ReplayGame(); });
}

void RegisterNumberBookGames() {
    RegisterNumberBookTypes();
    using Type = PlatformTool::GameType;
    // The launcher gets functions, so registering a game does not yet load its window.
    PlatformTool::RegisterGame(Type::ShiNumber, [] { return KownNumberWindow::inst(); });
    PlatformTool::RegisterGame(Type::MidNumber, [] { return MiddleNumberWindow::inst(); });
    PlatformTool::RegisterGame(Type::LineNumber, [] { return LinkNumberWindow::inst(); });
}
