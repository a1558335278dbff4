#pragma once
// Loudness as EBU R128 weighs it: the K-weighting pre-filter (a high shelf
// for the head, a high pass for the low end), then the mean square, in LUFS.
// Written out because the notes need only this one measure.
#include "audio/Pcm.h"

namespace assetgen {

// Loudness of the part [from, from + seconds) of a mono or multi-channel clip
// (channels summed with equal weight); -70 for silence.
double KWeightedLoudness(const Pcm& pcm, double from, double seconds);

// Scales the clip so the loudness of its first `seconds` is `targetLufs`,
// but never past `maxPeak`. Returns the gain applied.
double MatchLoudness(Pcm& pcm, double targetLufs, double seconds, float maxPeak);

}  // namespace assetgen
