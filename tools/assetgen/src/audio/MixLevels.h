#pragma once
// The loudness every kind of sound is made at (integrated, EBU R128), and
// so its place in the app's mix. Voices lead. Music loops are made as loud
// as the voices sound in the mixer, so that the app's music gain alone (12
// dB below the voices by default, ducked another 6 dB under a voice) says
// where they sit. Effects are made 6 dB under the voices: above the music as
// the app plays it, never over a word.
namespace assetgen {

inline constexpr double kVoiceLufs = -18.0;
inline constexpr double kEffectLufs = -24.0;
// Voices and effects are mono and the mixer plays a mono clip on both
// stereo channels, 3 LU louder than the file measures; music is stereo.
inline constexpr double kMonoOnStereoLu = 3.0;
inline constexpr double kMusicLufs = kVoiceLufs + kMonoOnStereoLu;

// No generated sample passes -1.5 dBFS, so clips sum in the mixer with room.
inline constexpr float kClipCeiling = 0.84f;

}  // namespace assetgen
