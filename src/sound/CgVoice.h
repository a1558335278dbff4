#pragma once
// One named sound: a clip, or a resources path whose clip loads on first use.
#include <memory>
#include <string>

#include "data/JsonData.h"

namespace engine {
class AudioClip;
}

class CgVoice {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }

    // The clip; when there is none but a Path, the path loses its extension,
    // and the clip is loaded (and kept) through the asset manager.
    std::shared_ptr<engine::AudioClip> Sound();

    // Fills name, path, volume and pitch from "name", "path", "volume", "pitch".
    void Load(const JsonData& jd);

    CgVoice& SetSound(std::shared_ptr<engine::AudioClip> clip);
    CgVoice& SetSound(std::string _name, std::shared_ptr<engine::AudioClip> clip);
    CgVoice& SetSound(std::string path);
    CgVoice& SetSound(std::string _name, std::string path);

    std::string name;
    // Kept for the data files; not applied to playback.
    int Volume = 0;
    int Pitch = 0;
    std::string Path;
    std::shared_ptr<engine::AudioClip> sound;
};
