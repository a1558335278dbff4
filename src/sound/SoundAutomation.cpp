/*
 * Lets automation see which clips sound at the moment it asks. Both the dump field and the command
 * take a fresh list from PlayingNow(), which reads the live sources of SoundManager, so nothing is
 * recorded between calls and a clip that has ended is absent.
 */
#include "sound/SoundAutomation.h"

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "sound/SoundManager.h"
#include "toolkit/Automation.h"

namespace {

struct Playing {
    std::string clip;
    // Points at a string literal, so it needs no owner.
    const char* source;
};

std::string WithoutExtension(const std::string& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    // A dot before the last slash belongs to a folder: "a.b/c" is returned unchanged.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

std::vector<Playing> PlayingNow() {
    std::vector<Playing> out;
    SoundManager& sound = SoundManager::inst();
    auto add = [&out](engine::AudioSource* s, const char* source) {
        if (!s || !s->isPlaying() || !s->clip()) return;
        const auto& clip = s->clip();
        // A clip without a path is listed by its name.
        out.push_back({WithoutExtension(clip->path.empty() ? clip->name : clip->path), source});
    };
    add(sound.BGM(), "music");
    add(sound.SeOnce(), "voice");
    for (engine::AudioSource* s : sound.EffectSources()) add(s, "effect");
    return out;
}

}  // namespace

void SoundAutomation::Register(toolkit::AutomationSurface& surface) {
    surface.AddDumpField("sounds", [] {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Playing& p : PlayingNow()) list.push_back({{"clip", p.clip}, {"source", p.source}});
        return list;
    });
    using Args = toolkit::AutomationSurface::Args;
    surface.AddCommand("expect-sound", 1, 1, [](const Args& args) {
        // An empty string reports success; any other text is the failure message. The match is
        // exact, so the argument must be written without an extension.
        for (const Playing& p : PlayingNow())
            if (p.clip == args[0]) return std::string{};
        std::string now;
        for (const Playing& p : PlayingNow()) now += (now.empty() ? "" : ", ") + p.clip;
        return "'" + args[0] + "' is not playing (playing: " + (now.empty() ? "nothing" : now) + ")";
    });
}
