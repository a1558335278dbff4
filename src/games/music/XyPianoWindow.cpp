/*
 * Supplies the xylophone's sounds to the shared play window from clips loaded by path and kept in
 * the window, so a press needs no new load.
 */
#include "games/music/XyPianoWindow.h"

#include "assets/AssetManager.h"
#include "engine/Audio.h"
#include "games/music/MusicGames.h"
#include "games/music/NoteVoices.h"
#include "sound/SoundManager.h"
#include "ui/window/WindowInst.h"

XyPianoWindow* XyPianoWindow::inst() {
    RegisterMusicTypes();
    return LoadWindowByName(inst_, UIPath);
}

void XyPianoWindow::PreloadNotes() {
    if (loaded_) return;
    // Set before loading and not cleared here, so a missing clip is not asked for again on later
    // presses.
    loaded_ = true;
    clips_.clear();
    // A missing clip is logged once, here, by the asset manager; its key stays silent.
    for (int note = 1; note <= PianoPlayAlong::kKeyCount; ++note)
        clips_.push_back(AssetManager::LoadAsset<engine::AudioClip>(CLIP_PATH + std::to_string(note)));
}

void XyPianoWindow::PlayNote(int note) {
    PreloadNotes();
    if (note < 1 || note > static_cast<int>(clips_.size())) return;
    // Missing clips keep their place as null, so note n is always at n - 1.
    std::shared_ptr<engine::AudioClip> clip = clips_[static_cast<std::size_t>(note - 1)];
    if (!clip) return;
    NoteVoices::Strike(clips_, [&clip] { SoundManager::inst().PlayAudioClip(clip); });
}

void XyPianoWindow::DoDestroy() {
    inst_.Reset();
    PianoPlayWindow::DoDestroy();
}
