#include "shell/PlatformTool.h"

#include "engine/Log.h"
#include "shell/ShellServices.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/window/Window.h"

std::map<PlatformTool::GameType, PlatformTool::WindowOpener>& PlatformTool::Openers() {
    static std::map<GameType, WindowOpener> openers;
    return openers;
}

void PlatformTool::RegisterGame(GameType type, WindowOpener opener) {
    if (opener) Openers()[type] = std::move(opener);
    else Openers().erase(type);
}

bool PlatformTool::HasGame(GameType type) { return Openers().count(type) != 0; }

void PlatformTool::ClearGames() { Openers().clear(); }

void PlatformTool::JumpToGame(int type) {
    ShellServices& services = ShellServices::Get();
    if (isFirstEnter) {
        isFirstEnter = false;
        services.LoadInterstitial();
    }
    services.AddOneToStatistics(type);
    if (type < 0 || type >= kGameTypeCount) return;
    auto it = Openers().find(static_cast<GameType>(type));
    if (it == Openers().end()) {
        ++comingSoon_;
        engine::Log::Info("game " + std::to_string(type) + " has no window yet");
        MessageBoxManager::inst().ShowMessageBoxOneBtn(COMING_SOON, "好", {}, false, 0);
        return;
    }
    if (Window* window = it->second()) window->show();
}
