#pragma once
// The app's UI layers as the application root sets them up: the panel
// managers registered with AllUIManager under their names, the main UI
// hidden, the layers' depths, and the window mask open. The UI test kit
// builds the same set-up through this.
#include <string>
#include <vector>

class AppUI {
public:
    // Checks the core templates first (CheckCoreTemplates).
    static void Init();
    // The templates nothing on screen works without: the UI root with its
    // layers, the message box (the exit box) and the window mask.
    static std::vector<std::string> CoreTemplates();
    // False, after an error line naming the template and a request to quit
    // with exit code 1, when one of them does not load: a screen without them
    // shows nothing and cannot be left.
    static bool CheckCoreTemplates();
    // Puts every layer back at its own depth.
    static void ResetDepths();
};
