/*
 * Ties the fruit windows and the list item to their template component names, and offers the fruit
 * book to the launcher. The types are registered before the launcher entry.
 */
#include "games/fruit/FruitGames.h"

#include "games/fruit/FruitItem.h"
#include "games/fruit/FruitShowWindow.h"
#include "games/fruit/FruitWindow.h"
#include "shell/PlatformTool.h"
#include "shell/ShellTypes.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/TemplateFields.h"

void RegisterFruitTypes() {
    // Several callers may ask for the types, so the flag lets the first call do the work and turns
    // later ones into no-ops.
    static bool done = false;
    if (done) return;
    done = true;
    ShellTypes::Register();
    using toolkit::ComponentRegistry;
    using toolkit::TemplateFields;

    ComponentRegistry::Register<FruitWindow>(
        "FruitWindow",
        [](FruitWindow& w, TemplateFields& f) {
            // Each string is the field name in the template and must match it for the handle to be
            // filled.
            f.ReadRef("svObj", w.svObj);
            f.ReadRef("btnLeft", w.btnLeft);
            f.ReadRef("btnRight", w.btnRight);
        },
        "Window");
    ComponentRegistry::Register<FruitShowWindow>(
        "FruitShowWindow",
        [](FruitShowWindow& w, TemplateFields& f) {
            f.ReadRef("GuoBtn", w.GuoBtn);
            f.ReadRef("YueBtn", w.YueBtn);
            f.ReadRef("ENBtn", w.ENBtn);
            f.ReadRef("LabCN", w.LabCN);
            f.ReadRef("LabEN", w.LabEN);
            f.ReadRef("LabDesc", w.LabDesc);
            f.ReadRef("picTex", w.picTex);
        },
        "Window");
    ComponentRegistry::Register<FruitItem>(
        "FruitItem", [](FruitItem& item, TemplateFields& f) { f.ReadRef("icon", item.icon); }, "CgListItem");
}

void RegisterFruitGames() {
    RegisterFruitTypes();
    // The lambda puts off FruitWindow::inst() until the launcher calls it.
    PlatformTool::RegisterGame(PlatformTool::GameType::ShiShuiGuo, [] { return FruitWindow::inst(); });
}
