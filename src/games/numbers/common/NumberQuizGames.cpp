/*
 * Makes the four number-answer games usable by the rest of the program. Type registration teaches
 * the template loader to fill the finger components and tells the result window how to restart
 * each game; game registration adds the launcher entries. The windows' inst() can come first, so
 * the types are registered on demand and just once.
 */
#include "games/numbers/common/NumberQuizGames.h"

#include "games/numbers/arithmetic/AddWindow.h"
#include "games/numbers/arithmetic/GameFingerComponent.h"
#include "games/numbers/arithmetic/GameFingerItem.h"
#include "games/numbers/arithmetic/SubWindow.h"
#include "games/numbers/counting/ShuCandyWindow.h"
#include "games/numbers/counting/ShuFingerWindow.h"
#include "shell/PlatformTool.h"
#include "shell/ShellTypes.h"
#include "shell/result/EndWindow.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/TemplateFields.h"
#include "ui/components/UIComponentTypes.h"

void RegisterNumberQuizTypes() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, so a nested call returns immediately.
    done = true;
    ShellTypes::Register();
    UIComponentTypes::Register();  // the candy items
    using toolkit::ComponentRegistry;
    using toolkit::TemplateFields;

    ComponentRegistry::Register<GameFingerComponent>("GameFingerComponent",
                                                     [](GameFingerComponent& c, TemplateFields& f) {
                                                         // The strings are field names in the template and
                                                         // must match it. The order of the references matters
                                                         // for subObjs, as ShowSub marks the first ones.
                                                         f.ReadRefs("texts", c.texts);
                                                         f.ReadRefs("subObjs", c.subObjs);
                                                     });
    // The order of fingers matters too: DisplayData takes entry k - 1 for k fingers.
    ComponentRegistry::Register<GameFingerItem>(
        "GameFingerItem", [](GameFingerItem& item, TemplateFields& f) { f.ReadRefs("fingers", item.fingers); });

    // Replay is registered per window class, so a new game of this kind needs its own line here.
    EndWindow::RegisterReplay<ShuCandyWindow>([](ShuCandyWindow& w) { w.ReplayGame(); });
    EndWindow::RegisterReplay<ShuFingerWindow>([](ShuFingerWindow& w) { w.ReplayGame(); });
    EndWindow::RegisterReplay<AddWindow>([](AddWindow& w) { w.ReplayGame(); });
    EndWindow::RegisterReplay<SubWindow>([](SubWindow& w) { w.ReplayGame(); });
}

void RegisterNumberQuizGames() {
    // Types go first, so they are in place before the launcher can open a window.
    RegisterNumberQuizTypes();
    using G = PlatformTool::GameType;
    // ShuSuger opens the finger window; the candy window is under ShuCandy.
    PlatformTool::RegisterGame(G::ShuSuger, [] { return ShuFingerWindow::inst(); });
    PlatformTool::RegisterGame(G::SmallAdd, [] { return AddWindow::inst(); });
    PlatformTool::RegisterGame(G::SmallSub, [] { return SubWindow::inst(); });
    PlatformTool::RegisterGame(G::ShuCandy, [] { return ShuCandyWindow::inst(); });
}
