/*
 * Adds a describer to the automation surface that writes the state of audio sources as JSON fields
 * and leaves other components untouched.
 */
#include "games/music/MusicAutomation.h"

#include <filesystem>

#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "toolkit/Automation.h"

namespace {

std::string ClipName(const engine::AudioClip& clip) {
    std::filesystem::path file = clip.file;
    if (engine::Engine* e = engine::Engine::Current()) {
        std::error_code ec;
        auto relative = std::filesystem::relative(file, e->paths().resourcesRoot, ec);
        // A relative path starting with ".." lies outside the resources root, so that file keeps
        // its own path; inside it, root/sound/piano/3.wav ends up as sound/piano/3.
        if (!ec && !relative.empty() && *relative.begin() != "..") file = relative;
    }
    file.replace_extension();
    return file.empty() ? clip.name : file.generic_string();
}

}  // namespace

void RegisterMusicAutomation(toolkit::AutomationSurface& surface) {
    surface.AddDescriber([](const engine::Component& c, nlohmann::ordered_json& out) {
        const auto* source = dynamic_cast<const engine::AudioSource*>(&c);
        if (!source) return;
        if (const auto& clip = source->clip()) out["clip"] = ClipName(*clip);
        out["playing"] = source->isPlaying();
        out["loop"] = source->loop();
        if (source->isFading()) out["fading"] = true;
    });
}
