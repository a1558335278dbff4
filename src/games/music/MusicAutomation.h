#pragma once
// What the automation runner's dumps show of the sound, so that an outside
// program can hear which notes a key played: every audio source gets its
// clip (the resources path without extension, "sound/piano/3"), whether it
// plays, loops or fades out.
//
//   {"kind": "AudioSource", "clip": "xyPiano/se/3", "playing": true, "loop": false}
namespace toolkit {
class AutomationSurface;
}

void RegisterMusicAutomation(toolkit::AutomationSurface& surface);
