#pragma once
// Game 13, the piano: each key plays its catalogued piano note.
#include "games/music/PianoPlayWindow.h"

class PianoWindow : public PianoPlayWindow {
public:
    static constexpr const char* UIPath = "PianoWindow";
    static PianoWindow* inst();

    void DoDestroy() override;

protected:
    std::string KeySprite(int i) const override { return std::to_string(i + 1); }
    void PlayNote(int note) override;
    void PreloadNotes() override;

private:
    static inline engine::Handle<PianoWindow> inst_;
};
