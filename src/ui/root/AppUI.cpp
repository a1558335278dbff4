#include "ui/root/AppUI.h"

#include "ui/overlay/BlackScreenUIManager.h"
#include "ui/overlay/CgLoadingManager.h"
#include "ui/overlay/CgMaskManager.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/root/AllUIManager.h"
#include "ui/root/MainUIManager.h"
#include "ui/window/WindowManager.h"

void AppUI::Init() {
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

void AppUI::ResetDepths() {
    AllUIManager::SetDepths({{"MainUIManager", 10},
                             {"WindowsManager", 28},
                             {"CgMaskManager", 27},
                             {"CgLoadingManager", 120},
                             {"BlackScreen", 200},
                             {"MessageBoxManager", 125}});
}
