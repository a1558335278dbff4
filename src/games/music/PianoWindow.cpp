/*
 * Supplies the piano's sounds to the shared play window, looking clips up by asset id through
 * SoundManager and striking each note through NoteVoices.
 */
#include "games/music/PianoWindow.h"

#include "games/music/MusicGames.h"
#include "games/music/NoteVoices.h"
#include "games/music/PianoManager.h"
#include "sound/SoundManager.h"
#include "ui/window/WindowInst.h"

namespace {

// Collects the clips of notes 1 to 8, leaving out missing ones, so a position in the result need
// not match a note number.
std::vector<std::shared_ptr<engine::AudioClip>> PianoClips() {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (int note = 1; note <= PianoPlayAlong::kKeyCount; ++note)
        if (auto clip = SoundManager::inst().VoiceForAssetId(PianoManager::GetAssetId(note)).sound) clips.push_back(clip);
    return clips;
}

}  // namespace

PianoWindow* PianoWindow::inst() {
    RegisterMusicTypes();
    return LoadWindowByName(inst_, UIPath);
}

void PianoWindow::PreloadNotes() { PianoClips(); }

void PianoWindow::PlayNote(int note) {
    NoteVoices::Strike(PianoClips(), [note] { PianoManager::inst().PlaySound(note); });
}

void PianoWindow::DoDestroy() {
    inst_.Reset();
    PianoPlayWindow::DoDestroy();
}
