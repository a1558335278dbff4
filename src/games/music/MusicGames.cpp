/*
 * Connects the two piano windows to the shell: component types for their templates, replay actions
 * for the result window and launcher entries. RegisterMusicGames registers the types first, so
 * they exist before a launcher entry can open a window.
 */
#include "games/music/MusicGames.h"

#include "assets/pools/EffectLife.h"
#include "games/music/PianoItems.h"
#include "games/music/PianoWindow.h"
#include "games/music/XyPianoWindow.h"
#include "shell/PlatformTool.h"
#include "shell/ShellTypes.h"
#include "shell/result/EndWindow.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/TemplateFields.h"

void RegisterMusicTypes() {
    static bool done = false;
    // This is reached from several places, so the flag turns every later call into a no-op instead
    // of a second registration.
    if (done) return;
    done = true;
    ShellTypes::Register();
    using toolkit::ComponentRegistry;
    ComponentRegistry::Register<PianoKeyItem>("PianoKeyItem", {}, "CgListItem");
    ComponentRegistry::Register<PianoSongItem>("PianoSongItem", {}, "CgListItem");
    // The press flash's timer; another family may have registered it already.
    if (!ComponentRegistry::Find("EffectLife"))
        ComponentRegistry::Register<EffectLife>("EffectLife",
                                                [](EffectLife& fx, toolkit::TemplateFields& f) { f.Read("life", fx.life); });
    EndWindow::RegisterReplay<PianoWindow>([](PianoWindow& w) { w.ReplayGame(); });
    EndWindow::RegisterReplay<XyPianoWindow>([](XyPianoWindow& w) { w.ReplayGame(); });
}

void RegisterMusicGames() {
    RegisterMusicTypes();
    // The lambda puts off inst(), so registering a game does not load its window.
    PlatformTool::RegisterGame(PlatformTool::GameType::Piano, [] { return PianoWindow::inst(); });
    PlatformTool::RegisterGame(PlatformTool::GameType::XyPiano, [] { return XyPianoWindow::inst(); });
}
