#pragma once
// How many notes of one instrument ring at once, and how loud a new one is.
// Mashing the keys starts a note per press, but many notes struck together
// only blur and, summed, would clip in the mixer (a crackle). So before a
// note starts, the oldest ringing notes beyond the limit fade out quickly
// instead of being cut, and a note struck while others still ring loud is
// played a little softer (a lone note at full volume).
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

class NoteVoices {
public:
    static constexpr int kMaxRinging = 5;
    static constexpr double kFadeSeconds = 0.06;
    // How fast a struck note's loudness falls, for the budget (seconds to 1/e).
    static constexpr double kRingSeconds = 0.5;
    static constexpr float kSoftest = 0.35f;

    // Makes room for one more note among the effect sources playing one of
    // `clips`. Returns how many notes it faded.
    static int MakeRoom(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
    // Plays through `play` (which starts one effect) at the volume for the next
    // note, after making room for it.
    static void Strike(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, const std::function<void()>& play);
    // Volume 0..1 for a note struck now: 1 / sqrt(1 + 1.5 x what still rings),
    // where each ringing note counts by its volume and its decay so far.
    static float VolumeForNext(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
    // Effect sources now playing one of `clips` and not fading.
    static int Ringing(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
};
