#pragma once
// The app's UI layers as the application root sets them up: the panel
// managers registered with AllUIManager under their names, the main UI
// hidden, the layers' depths, and the window mask open. The UI test kit
// builds the same set-up through this.
class AppUI {
public:
    static void Init();
    // Puts every layer back at its own depth.
    static void ResetDepths();
};
