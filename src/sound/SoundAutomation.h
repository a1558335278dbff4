#pragma once
// What the automation runner hears: the dump's member "sounds" lists the
// clips playing at that moment, each {"clip": resources path without
// extension, "source": "music" | "voice" | "effect"}, and the command
// `expect-sound CLIP` fails unless such a clip plays.
namespace toolkit {
class AutomationSurface;
}

class SoundAutomation {
public:
    static void Register(toolkit::AutomationSurface& surface);
};
