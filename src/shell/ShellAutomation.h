#pragma once
// The shell's part of the automation language, registered by the program
// at start: which windows are open and what waits behind the message box.
// A window is named by its class ("FruitWindow") or by its object's name
// ("FruitsWindow", the template's root).
//
//   expect-window NAME / expect-no-window NAME   a window of that class or
//       object name on the stack (or any active object of that name)
//   expect-queued-boxes N                        message boxes waiting behind
//       the one on screen
//   dump: "windows": ["MainScenesWindow", "FruitWindow"]   bottom first
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {
class AutomationSurface;
}

class ShellAutomation {
public:
    static void Register(toolkit::AutomationSurface& surface);

    // The windows on the stack, bottom first, by class name.
    static std::vector<std::string> OpenWindows();
    static bool IsWindowOpen(std::string_view name);
};
