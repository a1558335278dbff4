#pragma once
// Note numbers of the music games and their written forms. A note number n
// counts scale steps from the middle range's Do (1); the eight keys play
// notes 1 to 8. A piano id is the same count, written as a token with one
// or two "+" (higher ranges) or "-" (lower ranges) before the step 1 to 7:
//
//   TransformPianoIDToToken(10) == "+3"   TransformTokenToPianoID("-1") == -6
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/SingerObject.h"

struct PianoAndPitchType {
    int number = 0;     // 1 to 7 within its range
    int pitchType = 0;  // a PianoManager::PitchType
};

class PianoManager : public SingerObject<PianoManager> {
public:
    enum class PitchType { Low = 0, Middle = 1, Hight = 2, Lower = 3, Highter = 4, Other = 5 };

    static inline int Group_Count = 7;  // notes per range
    static constexpr std::int64_t NOTE_SOUND_BASE = 40100907;

    // The sound id of a piano note: note + 40100907.
    static std::int64_t GetAssetId(int note) { return NOTE_SOUND_BASE + note; }
    // Plays the note's sound on the effect channel (nothing for a missing clip).
    void PlaySound(int note);

    static PitchType GetPitchType(int note);

    static int TransformTokenToPianoID(const std::string& token);
    static std::string TransformPianoIDToToken(int pianoId);
    // An absent array gives an empty one.
    static std::vector<int> TransformTokenToPianoID(const std::vector<std::string>* tokens);
    static std::vector<std::string> TransformPianoIDToToken(const std::vector<int>* pianoIds);
    static PianoAndPitchType TransformPianoIDToPPT(int pianoId);
    static int TransformPPTToPianoID(const PianoAndPitchType& ppt);
};
