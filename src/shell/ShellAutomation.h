#pragma once
// What the automation runner asks of the shell: which windows are open.
// A window is named by its class ("FruitWindow") or by its object's name
// ("FruitsWindow", the template's root).
#include <string>
#include <string_view>
#include <vector>

class ShellAutomation {
public:
    // The windows on the stack, bottom first, by class name.
    static std::vector<std::string> OpenWindows();
    static bool IsWindowOpen(std::string_view name);
};
