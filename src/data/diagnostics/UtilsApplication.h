#pragma once
// Application conveniences over the engine's host services: screen sleep,
// orientation, scenes, URLs, quitting.
#include <string>

class UtilsApplication {
public:
    // The product name as the platform reports it; preference keys use it.
    static constexpr const char* productName = "AcornPlayroom";
    static constexpr int kNoSavedSleep = -10;

    // The sleep timeout saved by the first ScreenNeverSleep, or kNoSavedSleep.
    static inline int currentSleepTime = kNoSavedSleep;

    // Keeps the screen on, saving the current timeout first (once).
    static void ScreenNeverSleep();
    // Puts the saved timeout back; nothing when none was saved.
    static void ResetScreenSleep();

    static bool IsLandscape();
    static bool IsPortrait();
    // SDL's platform name ("Linux", "Android", ...).
    static std::string RunningPlatform();
    static bool IsPlaying();

    // Loads a registered scene; nothing for an empty name.
    static void LoadLevel(const std::string& name);
    // The engine loads scenes by name only: an index is logged and nothing loads.
    static void LoadLevel(int level);
    // Opens web and store pages (the host refuses other schemes); nothing for "".
    static void OpenURL(const std::string& url);
    static void Quit();
    // Nothing to collect in C++; kept so callers read as the design does.
    static void GCCollect() {}
};
