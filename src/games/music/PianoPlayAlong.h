#pragma once
// The rules of the music games, without any widget: free play, or one of the
// five songs played along note by note. With a song chosen the key of its
// next note is marked; only that key advances the song, other keys just
// sound. Notes that name no key are skipped with a log line, so a song never
// waits on a key that does not exist; a song with nothing left to play is
// over at once.
//
//   PianoPlayAlong game;
//   game.ChooseSong(1);            // song 2; game.markedKey() is its first note's key
//   auto r = game.PressKey(k);     // r.advanced, r.finished
#include <string>

#include "data/tables/VelkPianoData.h"

class PianoPlayAlong {
public:
    static constexpr int kKeyCount = 8;
    static constexpr int kSongCount = 5;

    struct Press {
        int note = 0;           // the note the key sounds, 1 to 8
        bool advanced = false;  // it was the marked key
        bool finished = false;  // and the song is over
    };

    int curMs = -1;   // chosen song 0 to 4, -1 in free play
    int curNote = 0;  // the note whose key is marked (0 or outside 1..8: none)
    VelkPianoData pData;

    // Song i again: back to free play; another song: it starts at its first note.
    // True when the new song is over at once (it has no playable note).
    bool ChooseSong(int i);
    // Starts the chosen song again from its first note (nothing in free play).
    // True when it is over at once.
    bool Replay();
    Press PressKey(int index);

    // Key index 0 to 7 of the marked note; -1 when none is marked.
    int markedKey() const;
    bool finished() const { return finished_; }
    // Playable notes of the chosen song, and how many of them were played.
    int songLength() const { return length_; }
    int notesPlayed() const { return played_; }

    static bool IsKeyNote(int note) { return note >= 1 && note <= kKeyCount; }

private:
    // Takes notes until one names a key (marked) or none is left (finished).
    void MarkNext();

    bool finished_ = false;
    int length_ = 0;
    int played_ = 0;
    int position_ = 0;  // notes taken from the song so far
};
