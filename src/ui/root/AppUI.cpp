/*
 * Sets up the UI layers: it checks the core templates, has AllUIManager build the root, registers
 * six panel managers by name and gives them their depths. The names passed to AddPanel are the
 * keys that ResetDepths uses, so the two lists must stay in step. The order in Init matters: the
 * root comes first, then the panels, then their depths, with the window mask opened last.
 */
#include "ui/root/AppUI.h"

#include "assets/AssetManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "toolkit/Template.h"
#include "ui/overlay/CgMessagerBox.h"
#include "ui/overlay/CgUIMask.h"

#include "ui/overlay/BlackScreenUIManager.h"
#include "ui/overlay/CgLoadingManager.h"
#include "ui/overlay/CgMaskManager.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/root/AllUIManager.h"
#include "ui/root/MainUIManager.h"
#include "ui/window/WindowManager.h"

std::vector<std::string> AppUI::CoreTemplates() {
    // "UI/AllUI": the template AllUIManager builds the UI root from.
    return {"UI/AllUI", CgMessagerBox::LoadPath(), CgUIMask::DEFAULT_PATH};
}

bool AppUI::CheckCoreTemplates() {
    // Stops at the first template that fails, so one call logs at most one error and asks to quit
    // at most once.
    for (const std::string& path : CoreTemplates()) {
        // Pooled: the set-up below instantiates it from the pool.
        if (AssetManager::LoadAsset<toolkit::Template>(path)) continue;
        engine::Log::Error("start-up stopped: the core template \"" + path +
                           "\" does not load (see above); without it nothing can be seen or left. "
                           "Reinstall the app's resources.");
        if (engine::Engine* e = engine::Engine::Current()) e->Quit(1);
        return false;
    }
    return true;
}

void AppUI::Init() {
    // The set-up goes on regardless, so nothing half-made is left behind; the
    // run ends before its first frame.
    CheckCoreTemplates();
    AllUIManager::Init(true);
    AllUIManager::AddPanel("MainUIManager", &MainUIManager::inst());
    WindowManager& windows = WindowManager::inst();
    windows.SetCanDrag(false);
    AllUIManager::AddPanel("WindowsManager", &windows);
    AllUIManager::AddPanel("CgMaskManager", &CgMaskManager::inst());
    AllUIManager::AddPanel("CgLoadingManager", &CgLoadingManager::inst());
    AllUIManager::AddPanel("BlackScreen", &BlackScreenUIManager::inst());
    AllUIManager::AddPanel("MessageBoxManager", &MessageBoxManager::inst());
    AllUIManager::HidePanel(&MainUIManager::inst());
    ResetDepths();
    windows.OpenMask();
}

// Higher numbers draw in front: the mask at 27 sits just behind the windows at 28, and message
// boxes at 125 cover the loading layer at 120. The values repeat those of CgUIConfig::PanelDepth
// as plain literals, so a change there does not reach this table.
void AppUI::ResetDepths() {
    AllUIManager::SetDepths({{"MainUIManager", 10},
                             {"WindowsManager", 28},
                             {"CgMaskManager", 27},
                             {"CgLoadingManager", 120},
                             {"BlackScreen", 200},
                             {"MessageBoxManager", 125}});
}
