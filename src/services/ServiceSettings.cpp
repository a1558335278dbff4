/*
 * Looks a setting up in the preferences first and in the setup data second, with the same two
 * steps repeated for each value type.
 */
#include "services/ServiceSettings.h"

#include "data/settings/SettingManager.h"
#include "data/table/UtilsJson.h"
#include "engine/Engine.h"
#include "engine/PrefsStore.h"

namespace {

const engine::PrefsStore* Saved(const char* key) {
    engine::Engine* e = engine::Engine::Current();
    // Tests that the key exists, not what it holds, so a saved 0 or empty text still overrides the
    // setup data. Null means no engine or no saved key.
    return e && e->prefs().HasKey(key) ? &e->prefs() : nullptr;
}

}  // namespace

namespace ServiceSettings {

int Int(const char* key, int fallback) {
    if (auto* prefs = Saved(key)) return prefs->GetInt(key, fallback);
    return UtilsJson::GetIntFromKey(SettingManager::inst().Setup(), key, fallback);
}

float Float(const char* key, float fallback) {
    if (auto* prefs = Saved(key)) return prefs->GetFloat(key, fallback);
    return UtilsJson::GetFloatFromKey(SettingManager::inst().Setup(), key, fallback);
}

std::string Text(const char* key, const char* fallback) {
    if (auto* prefs = Saved(key)) return prefs->GetString(key, fallback);
    return UtilsJson::GetStringFromKey(SettingManager::inst().Setup(), key, fallback);
}

}  // namespace ServiceSettings
