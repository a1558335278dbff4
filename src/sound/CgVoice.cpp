/*
 * Holds a clip directly, or a path that Sound() turns into a clip on demand and then keeps. Load
 * and the path setters only store values, so no asset is loaded before Sound() runs.
 */
#include "sound/CgVoice.h"

#include "assets/AssetManager.h"
#include "data/table/UtilsJson.h"
#include "engine/Audio.h"
#include "engine/Log.h"

std::shared_ptr<engine::AudioClip> CgVoice::Sound() {
    if (sound || Path.empty()) return sound;
    // Catalogue paths and file names may carry an extension; the resources
    // folder is addressed without one.
    const auto slash = Path.find_last_of('/');
    const auto dot = Path.find_last_of('.');
    // A dot counts only in the last segment: "voice/c.ogg" becomes "voice/c", while "a.b/c" stays
    // whole.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) Path.erase(dot);
    engine::Log::Info("CgVoice load " + Path);
    // While the result is null, the next call tries again.
    sound = AssetManager::LoadAsset(Path, true).As<engine::AudioClip>();
    return sound;
}

void CgVoice::Load(const JsonData& jd) {
    name = UtilsJson::GetStringFromKey(jd, "name", "");
    Path = UtilsJson::GetStringFromKey(jd, "path", "");
    Volume = UtilsJson::GetIntFromKey(jd, "volume", 0);
    Pitch = UtilsJson::GetIntFromKey(jd, "pitch", 0);
}

CgVoice& CgVoice::SetSound(std::shared_ptr<engine::AudioClip> clip) {
    sound = std::move(clip);
    return *this;
}

CgVoice& CgVoice::SetSound(std::string _name, std::shared_ptr<engine::AudioClip> clip) {
    name = std::move(_name);
    sound = std::move(clip);
    return *this;
}

CgVoice& CgVoice::SetSound(std::string path) {
    // Matters only while no clip is held, since Sound() returns an existing clip first.
    Path = std::move(path);
    return *this;
}

CgVoice& CgVoice::SetSound(std::string _name, std::string path) {
    name = std::move(_name);
    Path = std::move(path);
    return *this;
}
