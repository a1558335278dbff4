#include "shell/ShellAutomation.h"

#include "toolkit/ComponentRegistry.h"
#include "ui/window/WindowManager.h"

std::vector<std::string> ShellAutomation::OpenWindows() {
    std::vector<std::string> names;
    for (Window* w : WindowManager::inst().windows()) names.push_back(toolkit::ComponentRegistry::NameOf(*w));
    return names;
}

bool ShellAutomation::IsWindowOpen(std::string_view name) {
    for (Window* w : WindowManager::inst().windows())
        if (toolkit::ComponentRegistry::NameOf(*w) == name || w->gameObject().name() == name) return true;
    return false;
}
