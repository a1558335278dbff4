#pragma once
// How many notes of one instrument ring at once. Mashing the keys starts a
// note per press, but more than a few ringing notes only blur and, summed,
// would clip in the mixer (a crackle): before a note starts, the oldest
// ringing notes beyond the limit fade out quickly instead of being cut.
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

class NoteVoices {
public:
    static constexpr int kMaxRinging = 6;
    static constexpr double kFadeSeconds = 0.06;

    // Makes room for one more note among the effect sources playing one of
    // `clips`. Returns how many notes it faded.
    static int MakeRoom(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
    // Effect sources now playing one of `clips` and not fading.
    static int Ringing(const std::vector<std::shared_ptr<engine::AudioClip>>& clips);
};
