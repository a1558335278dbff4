/*
 * Fetches the shared waiting window, registering the shell types before its template is loaded.
 */
#include "shell/result/WaitingWindow.h"

#include "shell/ShellTypes.h"
#include "ui/window/WindowInst.h"

void WaitingWindowAutoProduceCode::Reload() { ReloadWindowTemplate(UIPath); }

WaitingWindow* WaitingWindow::inst() {
    ShellTypes::Register();
    return LoadWindowByPath(inst_, UIPath);
}
