#pragma once
// Loudness as EBU R128 measures it (K-weighting, gating), through
// libebur128, and the ways the generator sets clips to a loudness.
#include "audio/Pcm.h"

namespace assetgen {

// Integrated loudness of the whole clip, LUFS; -70 for silence. A clip
// shorter than the 400 ms measuring block is measured as that block, the
// clip followed by silence (a short sound is heard as a short sound).
double IntegratedLoudness(const Pcm& pcm);

// Loudness of the part [from, from + seconds) of a clip (seconds <= 3),
// the filters settled from the clip's start; -70 for silence.
double KWeightedLoudness(const Pcm& pcm, double from, double seconds);

// Scales the clip so the loudness of its first `seconds` is `targetLufs`,
// but never past `maxPeak`. Returns the gain applied.
double MatchLoudness(Pcm& pcm, double targetLufs, double seconds, float maxPeak);

// Sets the clip's integrated loudness to `targetLufs`; where a peak would
// then pass `ceiling`, only those few milliseconds are turned down (a
// look-ahead limiter), so every clip reaches the target. Returns the
// loudness reached (silence stays silent and returns -70).
double NormaliseToLoudness(Pcm& pcm, double targetLufs, float ceiling);

// Turns down the few milliseconds around every sample past `ceiling`, so
// no sample passes it; the rest of the clip is untouched.
void LimitPeaks(Pcm& pcm, float ceiling);

}  // namespace assetgen
