/*
 * Limits and balances the notes of one instrument, using the sound manager's effect sources as its
 * only record of what rings. Strike first makes room, then works out the new note's volume; in
 * that order notes already fading no longer count and do not soften the new one.
 */
#include "games/music/NoteVoices.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioSource.h"
#include "sound/SoundManager.h"

namespace {

std::vector<engine::AudioSource*> RingingSources(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    std::vector<engine::AudioSource*> out;
    for (engine::AudioSource* s : SoundManager::inst().EffectSources()) {
        if (!s->isPlaying() || s->isFading() || !s->clip()) continue;
        if (std::find(clips.begin(), clips.end(), s->clip()) != clips.end()) out.push_back(s);
    }
    return out;
}

}  // namespace

int NoteVoices::Ringing(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    return static_cast<int>(RingingSources(clips).size());
}

int NoteVoices::MakeRoom(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    std::vector<engine::AudioSource*> ringing = RingingSources(clips);
    if (static_cast<int>(ringing.size()) < kMaxRinging) return 0;
    // Oldest first: the one that has played longest.
    std::sort(ringing.begin(), ringing.end(), [](auto* a, auto* b) { return a->time() > b->time(); });
    // The extra 1 leaves a place for the coming note: with 7 ringing, 3 fade and 4 stay, so the
    // new one makes 5.
    const int excess = static_cast<int>(ringing.size()) - kMaxRinging + 1;
    for (int i = 0; i < excess; ++i) ringing[static_cast<std::size_t>(i)]->FadeOut(kFadeSeconds);
    return excess;
}

float NoteVoices::VolumeForNext(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    const float master = SoundManager::inst().volum;
    double ringing = 0.0;
    for (engine::AudioSource* s : RingingSources(clips)) {
        // Dividing by the master volume leaves the note's own share; a master of 0 counts as
        // silence and avoids the division.
        const double volume = master > 0 ? s->volume() / master : 0.0;
        ringing += volume * std::exp(-s->time() / kRingSeconds);
    }
    // One full-volume note just struck gives 1 / sqrt(2.5), about 0.63; half a second later it
    // gives about 0.80.
    return std::max(kSoftest, static_cast<float>(1.0 / std::sqrt(1.0 + 1.5 * ringing)));
}

void NoteVoices::Strike(const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                        const std::function<void()>& play) {
    MakeRoom(clips);
    SoundManager& sound = SoundManager::inst();
    const float master = sound.volum;
    // The manager starts effects at its effect volume: lend it the note's.
    sound.SetVolum(master * VolumeForNext(clips));
    play();
    // Restored at once, so `play` has to start its effect before it returns to get the note's
    // volume.
    sound.SetVolum(master);
}
