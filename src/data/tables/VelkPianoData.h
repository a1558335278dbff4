#pragma once
// The tunes of the piano games, read from "Resources/table/piano": each
// member is a tune id with {"nameKey": language key, "piano": [notes]}.
// One instance per piano window walks one tune note by note and starts it
// again after the last note.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class VelkPianoData {
public:
    static constexpr const char* LoadPath = "Resources/table/piano";

    VelkPianoData() = default;

    std::vector<int> notes;  // still to play
    std::string nameKey;
    int Id = 0;
    int noteBGM = 1;  // the tune this player plays

    // Every tune by id, read on first use and kept.
    static const std::map<int, std::shared_ptr<VelkPianoData>>& AllDatas();
    // Forgets the tunes; the next use reads the file again.
    static void ReloadAllDatas();

    // Starts the tune `noteBGM` from its first note.
    void LoadNotes();
    // The next note (the tune restarts when it is used up); 0 and a log line
    // when the tune has no notes.
    int GetNext();
    // As GetNext, handing the note to `play` (the piano manager) instead.
    void PlayNext(const std::function<void(int note)>& play);
    bool IsEnd() const { return notes.empty(); }
    // The tune's title in the current language.
    std::string GetName() const;

private:
    static std::unique_ptr<std::map<int, std::shared_ptr<VelkPianoData>>>& Tunes();
    bool TakeNext(int& note);
};
