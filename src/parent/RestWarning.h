#pragma once
// One minute before the play limit: a short voice in the child's voice
// language, and a small clock in the top-right corner counting the last
// seconds down, so the rest does not come as a shock. The clock takes no
// touches and goes when the rest begins (or the stretch was reset).
#include <cstdint>

#include "engine/Handle.h"
#include "toolkit/Label.h"
#include "ui/base/CgNewUIMono.h"

class RestWarning : public CgNewUIMono {
public:
    static constexpr const char* UIPath = "UI/Window/parentcenterwarning";
    static constexpr std::int64_t kVoiceCn = 40100121;
    static constexpr std::int64_t kVoiceYue = 40100122;
    static constexpr std::int64_t kVoiceEn = 40100123;

    // Plays the voice and shows the clock.
    static void Show();
    // The clock on screen, if any.
    static RestWarning* Current();
    // The voice clip of the current voice setting.
    static std::int64_t VoiceAsset();

    engine::Handle<toolkit::Label> lab_left;

    bool DoInit() override;
    void DoUpdate() override;
    // Seconds to the play limit shown, or -1 when the clock should go.
    static int SecondsLeft();
};
