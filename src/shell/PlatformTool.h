#pragma once
// The game launcher. Games live above the shell, so each game registers how
// to prepare its window by game type; the shell never includes a game.
//
//   PlatformTool::RegisterGame(PlatformTool::GameType::ShiShuiGuo,
//                              [] { return FruitWindow::inst(); });
//   PlatformTool::JumpToGame(0);  // counts the launch, shows the window
//
// A game type with a known id but no window yet shows the one-button box
// "即将推出" (the launch still counts).
#include <functional>

class Window;

class PlatformTool {
public:
    enum class GameType {
        ShiShuiGuo = 0,
        ZhaoXiangTong = 1,
        TuoShuiGuo = 2,
        KaoJIYi = 3,
        SharpGame = 4,
        ShiNumber = 5,
        ShuSuger = 6,
        LineNumber = 7,
        MidNumber = 8,
        SmallAdd = 9,
        SmallSub = 10,
        EatFruits = 11,
        ShuCandy = 12,
        Piano = 13,
        XyPiano = 14,
    };
    static constexpr int kGameTypeCount = 15;
    static constexpr const char* COMING_SOON = "即将推出";

    // Cleared by the first launch of the run (which loads an interstitial).
    static inline bool isFirstEnter = true;

    // Returns the game's window with its launch fields set, not yet shown
    // (nullptr when its template cannot be loaded).
    using WindowOpener = std::function<Window*()>;
    // Registering a type again replaces its opener. The registrations belong
    // to the engine run (each run registers its games once it has started).
    static void RegisterGame(GameType type, WindowOpener opener);
    static bool HasGame(GameType type);
    static void ClearGames();

    // Launches a game: interstitial on the first launch, the launch counted,
    // the window shown on top of the menu.
    static void JumpToGame(int type);
    static bool IsUnUseGame(int /*type*/) { return false; }

    // Launches of registered types that have no window yet (the box was
    // shown) in this run.
    static int ComingSoonCount();

private:
    struct RunGames;
    static RunGames& Games();
};
