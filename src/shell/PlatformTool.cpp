/*
 * Keeps a table of window openers by game type and opens games through it. JumpToGame reports the
 * launch to ShellServices first, then looks up the opener and shows its window, or the coming-soon
 * message if there is none. The table and the counter live in one RunGames object reached through
 * Games.
 */
#include "shell/PlatformTool.h"

#include <map>

#include "engine/Log.h"
#include "engine/RunInstances.h"
#include "shell/ShellServices.h"
#include "sound/SoundManager.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/window/Window.h"

struct PlatformTool::RunGames {
    std::map<GameType, WindowOpener> openers;
    int comingSoon = 0;
};

PlatformTool::RunGames& PlatformTool::Games() { return engine::RunInstance<RunGames>(); }

void PlatformTool::RegisterGame(GameType type, WindowOpener opener) {
    // An empty opener removes the entry, so a type that HasGame reports has something JumpToGame
    // can call.
    if (opener) Games().openers[type] = std::move(opener);
    else Games().openers.erase(type);
}

bool PlatformTool::HasGame(GameType type) { return Games().openers.count(type) != 0; }

void PlatformTool::ClearGames() { Games().openers.clear(); }

int PlatformTool::ComingSoonCount() { return Games().comingSoon; }

void PlatformTool::JumpToGame(int type) {
    ShellServices& services = ShellServices::Get();
    if (isFirstEnter) {
        isFirstEnter = false;
        services.LoadInterstitial();
    }
    // Comes before the range check, so types outside the range reach the service too.
    services.AddOneToStatistics(type);
    if (type < 0 || type >= kGameTypeCount) return;
    auto& openers = Games().openers;
    auto it = openers.find(static_cast<GameType>(type));
    if (it == openers.end()) {
        ++Games().comingSoon;
        engine::Log::Info("game " + std::to_string(type) + " has no window yet");
        MessageBoxManager::inst().ShowMessageBoxOneBtn(COMING_SOON, "好", {}, false, 0);
        return;
    }
    // An opener may return null; then there is neither a window nor a prompt.
    if (Window* window = it->second()) {
        window->show();
        // Every game says what to do as it opens; replaying inside the game
        // does not come through here, so the prompt is said once a launch.
        SoundManager::inst().PlayPrompt(type);
    }
}
