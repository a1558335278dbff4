/*
 * Steps through a chosen song one playable note at a time. Choosing or replaying loads the notes,
 * counts those that name a key and marks the first; each press of the marked key then takes notes
 * until the next playable one or the end.
 */
#include "games/music/PianoPlayAlong.h"

#include "engine/Log.h"

bool PianoPlayAlong::ChooseSong(int i) {
    if (i == curMs) {
        curMs = -1;
        curNote = 0;
        finished_ = false;
        return false;
    }
    curMs = i;
    pData.noteBGM = i + 1;
    return Replay();
}

bool PianoPlayAlong::Replay() {
    if (curMs == -1) return false;
    pData.LoadNotes();
    length_ = 0;
    // Only key notes count, so played_ can reach length_ even when the song holds notes that are
    // skipped.
    for (int note : pData.notes) length_ += IsKeyNote(note);
    played_ = 0;
    position_ = 0;
    finished_ = false;
    MarkNext();
    return finished_;
}

void PianoPlayAlong::MarkNext() {
    curNote = 0;
    for (;;) {
        // A song without notes is logged by the player itself.
        const bool hadNotes = !pData.IsEnd();
        const int note = pData.GetNext();
        ++position_;
        if (IsKeyNote(note)) {
            curNote = note;
            return;
        }
        if (hadNotes)
            engine::Log::Warning("piano song " + std::to_string(pData.noteBGM) + ": note " + std::to_string(note) +
                                 " at position " + std::to_string(position_) + " is not a key; skipped");
        if (pData.IsEnd()) {
            finished_ = true;
            return;
        }
    }
}

PianoPlayAlong::Press PianoPlayAlong::PressKey(int index) {
    Press press;
    press.note = index + 1;
    if (curMs == -1 || finished_ || press.note != curNote) return press;
    press.advanced = true;
    ++played_;
    // The end is tested before MarkNext, which takes a note before it looks for the end.
    if (pData.IsEnd()) {
        curNote = 0;
        finished_ = true;
    } else {
        MarkNext();
    }
    press.finished = finished_;
    return press;
}

int PianoPlayAlong::markedKey() const {
    if (curMs == -1 || finished_ || !IsKeyNote(curNote)) return -1;
    return curNote - 1;
}
