#pragma once
// Game 14, the xylophone: each key plays the clip "xyPiano/se/" + note,
// loaded by path; its bars are drawn at their own sizes, longest first.
#include <memory>
#include <vector>

#include "games/music/PianoPlayWindow.h"

namespace engine {
class AudioClip;
}

class XyPianoWindow : public PianoPlayWindow {
public:
    static constexpr const char* UIPath = "XyPianoWindow";
    static constexpr const char* CLIP_PATH = "xyPiano/se/";
    static XyPianoWindow* inst();

    void DoDestroy() override;

protected:
    std::string KeySprite(int i) const override { return "sdk" + std::to_string(i + 1); }
    void PlayNote(int note) override;
    void PreloadNotes() override;
    bool KeysFitSprite() const override { return true; }

private:
    // The clips of notes 1 to 8, loaded once per opening (null: missing).
    std::vector<std::shared_ptr<engine::AudioClip>> clips_;
    bool loaded_ = false;
    static inline engine::Handle<XyPianoWindow> inst_;
};
