/*
 * Makes the fruit-dragging window known to the template loader, the launcher and the result
 * window. Type registration runs once and can be called from either entry point.
 */
#include "games/fruit/drag/FruitDragGame.h"

#include "games/fruit/drag/FruitDragWindow.h"
#include "guide/GuideTypes.h"
#include "shell/PlatformTool.h"
#include "shell/ShellTypes.h"
#include "shell/result/EndWindow.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/TemplateFields.h"

void RegisterFruitDragTypes() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, so a repeated call returns at once.
    done = true;
    ShellTypes::Register();
    GuideTypes::Register();
    toolkit::ComponentRegistry::Register<FruitDragWindow>(
        "FruitDragWindow",
        [](FruitDragWindow& w, toolkit::TemplateFields& f) {
            f.ReadRef("drags", w.drags);
            f.ReadRef("drops", w.drops);
            f.ReadRef("tw", w.tw);
            f.Read("maxTimes", w.maxTimes);
            f.Read("count", w.count);
        },
        "Window");
}

void RegisterFruitDragGame() {
    RegisterFruitDragTypes();
    // The lambda delays loading: the window is fetched only when the launcher calls it.
    PlatformTool::RegisterGame(PlatformTool::GameType::TuoShuiGuo, [] { return FruitDragWindow::inst(); });
    EndWindow::RegisterReplay<FruitDragWindow>([](FruitDragWindow& w) { w.ReplayGame(); });
}
