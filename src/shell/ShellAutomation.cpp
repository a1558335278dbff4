/*
 * Adds window and message-box checks to the automation language, plus a dump of the window stack.
 * Both window checks go through OpenOrShown, which asks IsWindowOpen first and then searches the
 * world for an active object. A check answers with an empty string when it holds and with the
 * failure text when it does not.
 */
#include "shell/ShellAutomation.h"

#include "engine/Engine.h"
#include "toolkit/Automation.h"
#include "toolkit/ComponentRegistry.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/window/WindowManager.h"

namespace {

bool OpenOrShown(const std::string& name) {
    return ShellAutomation::IsWindowOpen(name) ||
           toolkit::FindActiveByName(engine::Engine::Get().world(), name) != nullptr;
}

}  // namespace

void ShellAutomation::Register(toolkit::AutomationSurface& surface) {
    using Args = toolkit::AutomationSurface::Args;
    surface.AddCommand("expect-window", 1, 1, [](const Args& args) {
        return OpenOrShown(args[0]) ? std::string{} : "expected window '" + args[0] + "' is not open";
    });
    surface.AddCommand("expect-no-window", 1, 1, [](const Args& args) {
        return OpenOrShown(args[0]) ? "window '" + args[0] + "' is open" : std::string{};
    });
    surface.AddCommand("expect-queued-boxes", 1, 1, [](const Args& args) {
        // The count is compared as text, so the argument must be written plainly: "2" matches two
        // waiting boxes, while "02" does not.
        const std::string have = std::to_string(MessageBoxManager::inst().msgs.size());
        return have == args[0] ? std::string{} : have + " boxes are queued, expected " + args[0];
    });
    surface.AddDumpField("windows", [] { return nlohmann::ordered_json(OpenWindows()); });
}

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
