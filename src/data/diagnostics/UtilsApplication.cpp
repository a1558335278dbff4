/*
 * Passes screen, scene, URL and quit requests on to the current engine, which is looked up anew on
 * each call. Without an engine the requests do nothing and the queries give a fixed answer. The
 * only state is the saved sleep timeout, shared by ScreenNeverSleep and ResetScreenSleep.
 */
#include "data/diagnostics/UtilsApplication.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/HostServices.h"
#include "engine/Log.h"

void UtilsApplication::ScreenNeverSleep() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    // A second call must not save again: it would store NeverSleep, and the reset would then keep
    // the screen on.
    if (currentSleepTime == kNoSavedSleep) currentSleepTime = e->host().ScreenSleepTimeout();
    e->host().SetScreenSleepTimeout(engine::HostServices::NeverSleep);
}

void UtilsApplication::ResetScreenSleep() {
    engine::Engine* e = engine::Engine::Current();
    if (!e || currentSleepTime == kNoSavedSleep) return;
    // The saved value is kept after the reset, so a later ScreenNeverSleep does not read the host
    // again.
    e->host().SetScreenSleepTimeout(currentSleepTime);
}

bool UtilsApplication::IsLandscape() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return true;
    auto [w, h] = e->screenSize();
    // A square screen counts as landscape, so IsPortrait is false for it.
    return w >= h;
}

bool UtilsApplication::IsPortrait() { return !IsLandscape(); }

std::string UtilsApplication::RunningPlatform() { return SDL_GetPlatform(); }

bool UtilsApplication::IsPlaying() { return engine::Engine::Current() != nullptr; }

void UtilsApplication::LoadLevel(const std::string& name) {
    engine::Engine* e = engine::Engine::Current();
    if (!e || name.empty()) return;
    e->world().LoadScene(name);
}

void UtilsApplication::LoadLevel(int level) {
    // The engine's scenes are named; it offers no load by index yet.
    engine::Log::Error("LoadLevel: scenes load by name, not by index " + std::to_string(level));
}

void UtilsApplication::OpenURL(const std::string& url) {
    engine::Engine* e = engine::Engine::Current();
    if (!e || url.empty()) return;
    e->host().OpenURL(url);
}

void UtilsApplication::Quit() {
    if (engine::Engine* e = engine::Engine::Current()) e->host().RequestQuit(0);
}
