/*
 * Connects both pairs games, which share one window class, to the template loader, the launcher
 * and the result window. The launcher entries differ only in the game type that OpenPairs writes
 * into the window before handing it back to be shown.
 */
#include "games/fruit/pairs/PairsGames.h"

#include "games/fruit/pairs/GradListItem.h"
#include "games/fruit/pairs/PicListItem.h"
#include "games/fruit/pairs/SameWindow.h"
#include "shell/PlatformTool.h"
#include "shell/ShellTypes.h"
#include "shell/result/EndWindow.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/TemplateFields.h"
#include "ui/components/UIComponentTypes.h"

namespace {

// The launcher's fields for a pairs game; the window is shown by the launcher.
Window* OpenPairs(PicData::GameType type) {
    // The same window instance may serve either game, so type, picture kind and grade are all
    // written on each opening; a field left out would keep its value from the previous game.
    SameWindow* w = SameWindow::inst();
    if (!w) return nullptr;
    w->gameType = static_cast<int>(type);
    w->picType = static_cast<int>(PicData::PicType::Pic);
    w->curGrad = 0;
    return w;
}

}  // namespace

void RegisterPairsTypes() {
    static bool done = false;
    if (done) return;
    // Set before any registration, so later calls, such as those from the window's inst(), do
    // nothing.
    done = true;
    ShellTypes::Register();
    UIComponentTypes::Register();  // CgListItem, whose fields the card reads first
    using toolkit::ComponentRegistry;
    using toolkit::TemplateFields;

    ComponentRegistry::Register<SameWindow>(
        "SameWindow",
        [](SameWindow& w, TemplateFields& f) {
            f.ReadRef("listObject", w.listObject);
            f.ReadRef("unSelecteFg", w.unSelecteFg);
            f.ReadRef("tw", w.tw);
            f.ReadRef("title", w.title);
            f.Read("upLevelNum", w.upLevelNum);
            f.Read("maxLvl", w.maxLvl);
        },
        "Window");
    ComponentRegistry::Register<PicListItem>(
        "PicListItem",
        [](PicListItem& item, TemplateFields& f) {
            f.ReadRef("txt", item.txt);
            f.ReadRef("icon", item.icon);
            f.ReadRef("icon2", item.icon2);
            f.ReadRef("sameSelected", item.sameSelected);
            f.ReadRef("BeselectedSp", item.BeselectedSp);
            f.ReadRef("BeselectedTexture", item.BeselectedTexture);
        },
        "CgListItem");
    ComponentRegistry::Register<GradListItem>(
        "GradListItem",
        [](GradListItem& item, TemplateFields& f) {
            f.ReadRef("starView", item.starView);
            f.Read("MaxLevel", item.MaxLevel);
        },
        "CgListItem");
    // Registered with the types rather than in RegisterPairsGames, so replay also works when the
    // window is opened through inst() without the launcher entries.
    EndWindow::RegisterReplay<SameWindow>([](SameWindow& w) { w.ReplayGame(); });
}

void RegisterPairsGames() {
    RegisterPairsTypes();
    PlatformTool::RegisterGame(PlatformTool::GameType::ZhaoXiangTong, [] { return OpenPairs(PicData::GameType::Same); });
    PlatformTool::RegisterGame(PlatformTool::GameType::KaoJIYi, [] { return OpenPairs(PicData::GameType::Memory); });
}
