/*
 * Connects the number puzzle to the rest of the program: the template reader learns how to fill
 * NumberPuzzleRes, the launcher how to open the window, and the result window how to replay it.
 */
#include "games/numbers/puzzle/NumberPuzzleGame.h"

#include "games/numbers/puzzle/NumberPuzzleWindow.h"
#include "guide/GuideTypes.h"
#include "shell/PlatformTool.h"
#include "shell/ShellTypes.h"
#include "shell/result/EndWindow.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/TemplateFields.h"

void RegisterNumberPuzzleTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    ShellTypes::Register();
    GuideTypes::Register();
    toolkit::ComponentRegistry::Register<NumberPuzzleRes>("NumberPuzzleRes",
                                                          [](NumberPuzzleRes& r, toolkit::TemplateFields& f) {
                                                              // The strings are the field names looked up in the
                                                              // template, so they must match it.
                                                              f.ReadRefs("drags", r.drags);
                                                              f.ReadRefs("drogs", r.drogs);
                                                              f.ReadRefs("dragTexs", r.dragTexs);
                                                              f.ReadRefs("drogTexs", r.drogTexs);
                                                          });
}

void RegisterNumberPuzzleGame() {
    RegisterNumberPuzzleTypes();
    // The window builds its drag guide with this same game type, so the two must change together.
    PlatformTool::RegisterGame(PlatformTool::GameType::EatFruits, [] { return NumberPuzzleWindow::inst(); });
    EndWindow::RegisterReplay<NumberPuzzleWindow>([](NumberPuzzleWindow& w) { w.ReplayGame(); });
}
