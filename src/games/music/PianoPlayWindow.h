#pragma once
// What the piano and the xylophone share: eight keys from Do to the Do
// above, five song buttons with their names, the marker on the next note of
// a chosen song, a row of dots for how far the song has come, and the
// result window after its last note. The two instruments differ only in
// their key faces and in how a note sounds.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "games/music/PianoPlayAlong.h"
#include "games/music/PianoWindowAutoProduce.h"

class CgListItem;
class CgListView;
class PianoKeyboard;
namespace toolkit {
class Sprite;
}

class PianoPlayWindow : public PianoWindowAutoProduce {
public:
    PianoPlayWindow();
    ~PianoPlayWindow() override;

    std::unique_ptr<CgListView> listMs;   // the song buttons
    std::unique_ptr<CgListView> listKey;  // the keys
    std::vector<int> keysArr;
    std::vector<int> msArr;
    std::array<std::string, 8> strPiano{"Do", "Re", "Me", "Fa", "Sol", "La", "Si", "Do"};
    // curMs, curNote and pData live in the rules.
    PianoPlayAlong game;
    engine::Handle<PianoKeyboard> keyboard;

    int curMs() const { return game.curMs; }
    int curNote() const { return game.curNote; }

    void init() override;
    void OnShow() override;
    void OnHide() override;
    // The chosen song again from its first note; nothing in free play.
    void ReplayGame();
    // Press on key `ind` (0 to 7): the note sounds, the key flashes, and the
    // song moves on when it was the marked key.
    void playIndexNote(int ind);
    // Marks the key of the current note.
    void showPianoNote();
    // A click on song button `i`: chooses it, or drops it when it is chosen.
    void OnClickSong(int i);

    // Notes started since the window opened.
    int notesStarted() const { return notesStarted_; }
    // Key index of the marker shown, -1 for none.
    int markedKey() const { return markedKey_; }
    // Dots shown under the keyboard, and how many of them are lit.
    int progressDots() const;
    int progressLit() const;

protected:
    // The key face of key i (0 to 7).
    virtual std::string KeySprite(int i) const = 0;
    // Sounds note 1 to 8.
    virtual void PlayNote(int note) = 0;
    // Loads what the keys play, so the first press sounds at once.
    virtual void PreloadNotes() = 0;
    // Keys take their sprite's own size (the xylophone's bars differ).
    virtual bool KeysFitSprite() const { return false; }

private:
    void InitKeyItem(CgListItem* item);
    void DisplayKeyItem(CgListItem* item, int i);
    void FitKeyToSprite(CgListItem* item, toolkit::Sprite& face);
    void InitSongItem(CgListItem* item);
    void DisplaySongItem(CgListItem* item, int i);
    void HideMarker();
    void Flash(int ind);
    void AfterSongStep(bool finished);
    void ShowProgress();
    int KeyOfObject(engine::GameObject* go) const;

    int markedKey_ = -1;
    int notesStarted_ = 0;
    std::vector<engine::Handle<toolkit::Sprite>> dots_;
    std::vector<engine::Handle<CgListItem>> listenedKeys_;
};
