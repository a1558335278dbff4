/*
 * Checks the piano's note arithmetic, the songs a player follows key by key, and the tracking of
 * fingers on the keys. The notation tests call static conversions and create no engine. The
 * play-along tests write their own song table to disk, reload it, and then drive one game object
 * through choosing, pressing and replaying. Each press reports what it did, while the marked key,
 * song length and warning count show the state left behind. Song indices and keys start at 0, but
 * notes and table ids start at 1.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/tables/VelkPianoData.h"
#include "engine/Log.h"
#include "games/music/KeyboardTouches.h"
#include "games/music/PianoManager.h"
#include "games/music/PianoPlayAlong.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace {

using PT = PianoManager::PitchType;

// --- notation ---

struct NotationCase {
    int pianoId;
    const char* token;
    int number;
    PT pitch;
};

// An id is the note number plus seven for each "+" or minus seven for each "-". So "--1" is 1 - 14
// = -13 and "+3" is 3 + 7 = 10. The rows sit mostly at the ends of each group of seven, where a
// wrong division of zero or negative ids would show first.
TEST(PianoNotation, IdsTokensAndPairsConvertBothWays) {
    const NotationCase cases[] = {
        {-13, "--1", 1, PT::Lower}, {-7, "--7", 7, PT::Lower},  {-6, "-1", 1, PT::Low},    {0, "-7", 7, PT::Low},
        {1, "1", 1, PT::Middle},    {7, "7", 7, PT::Middle},    {8, "+1", 1, PT::Hight},   {10, "+3", 3, PT::Hight},
        {14, "+7", 7, PT::Hight},   {15, "++1", 1, PT::Highter}, {21, "++7", 7, PT::Highter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pianoId);
        EXPECT_EQ(PianoManager::TransformPianoIDToToken(c.pianoId), c.token);
        EXPECT_EQ(PianoManager::TransformTokenToPianoID(c.token), c.pianoId);
        const PianoAndPitchType ppt = PianoManager::TransformPianoIDToPPT(c.pianoId);
        EXPECT_EQ(ppt.number, c.number);
        EXPECT_EQ(ppt.pitchType, static_cast<int>(c.pitch));
        EXPECT_EQ(PianoManager::TransformPPTToPianoID(ppt), c.pianoId);
    }
}

// The signs keep their weight when no number follows: "+" alone is 0 + 7 and "++x" is 0 + 14. The
// rest must parse as a whole, so "3x" gives 0 and not 3.
TEST(PianoNotation, TokensThatDoNotParseCountAsZeroSteps) {
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"abc", 0}, {"+", 7}, {"++", 14}, {"++x", 14}, {"--", -14}, {"3x", 0}, {"-0", 0},
    };
    for (const auto& [token, id] : cases) EXPECT_EQ(PianoManager::TransformTokenToPianoID(token), id) << token;
    // A pitch of Other shifts nothing, so the number comes back as the id.
    EXPECT_EQ(PianoManager::TransformPPTToPianoID({4, static_cast<int>(PT::Other)}), 4);
}

// These overloads take a pointer, and a null one gives an empty result instead of failing.
TEST(PianoNotation, ArraysConvertElementByElementAndAbsentOnesAreEmpty) {
    const std::vector<int> ids{-6, 3, 10, 15};
    const std::vector<std::string> tokens{"-1", "3", "+3", "++1"};
    EXPECT_EQ(PianoManager::TransformPianoIDToToken(&ids), tokens);
    EXPECT_EQ(PianoManager::TransformTokenToPianoID(&tokens), ids);
    EXPECT_TRUE(PianoManager::TransformPianoIDToToken(static_cast<const std::vector<int>*>(nullptr)).empty());
    EXPECT_TRUE(PianoManager::TransformTokenToPianoID(static_cast<const std::vector<std::string>*>(nullptr)).empty());
}

// GetPitchType works on another scale than the number and pitch pairs. Note 8 is Middle here but
// Hight in TransformPianoIDToPPT, and 21 is Hight here but Highter there, so the two results
// cannot be exchanged.
TEST(PianoNotation, PitchRangesHoldSevenNotesEach) {
    const std::pair<int, PT> cases[] = {
        {-13, PT::Other}, {-12, PT::Lower}, {-6, PT::Lower},   {-5, PT::Low},      {0, PT::Low},   {7, PT::Low},
        {8, PT::Middle},  {14, PT::Middle}, {15, PT::Hight},   {21, PT::Hight},    {22, PT::Highter},
        {28, PT::Highter}, {29, PT::Other},
    };
    for (const auto& [note, pitch] : cases) EXPECT_EQ(PianoManager::GetPitchType(note), pitch) << note;
}

TEST(PianoNotation, NotesPlayTheirCataloguedSounds) {
    // The asset id is a fixed base plus the note: 40100907 + 1 = 40100908.
    EXPECT_EQ(PianoManager::GetAssetId(1), 40100908);
    EXPECT_EQ(PianoManager::GetAssetId(8), 40100907 + 8);
}

// --- play-along, on a piano file of our own ---

class PlayAlongTest : public ::testing::Test {
protected:
    // The table has to be on disk before the reload reads it. The members, including the log
    // capture, are already built when this body runs.
    PlayAlongTest() {
        std::filesystem::create_directories(e.resourcesDir().path() / "table");
        std::ofstream(e.resourcesDir().path() / "table/piano.txt") << R"({
"1": {"nameKey": "piano_song1", "piano": [1, 2, 3]},
"2": {"nameKey": "piano_song2", "piano": [3, 9, 0, 5]},
"3": {"nameKey": "piano_song3", "piano": []},
"4": {"nameKey": "piano_song4", "piano": [9, -1]},
"5": {"nameKey": "piano_song5", "piano": [8]}
})";
        VelkPianoData::ReloadAllDatas();
    }
    // This body runs before the members are destroyed, so the reload still happens with the test
    // engine alive.
    ~PlayAlongTest() override { VelkPianoData::ReloadAllDatas(); }
    int Problems() const { return static_cast<int>(log.Problems()); }
    testsupport::TestEngine e;
    PianoPlayAlong game;
    testsupport::LogCapture log{engine::LogLevel::Warning};
};

// With no song chosen, a press returns the key's note, key + 1, and never advances. A marked key
// of -1 means no key is marked.
TEST_F(PlayAlongTest, FreePlayOnlySounds) {
    for (int k = 0; k < 8; ++k) {
        auto press = game.PressKey(k);
        EXPECT_EQ(press.note, k + 1);
        EXPECT_FALSE(press.advanced);
        EXPECT_FALSE(press.finished);
    }
    EXPECT_EQ(game.markedKey(), -1);
}

TEST_F(PlayAlongTest, OnlyTheMarkedKeyAdvancesAndTheLastNoteEndsTheSong) {
    // The argument is an index, so 0 picks the song with id 1. The result tells whether the song
    // is already over, hence false for one that has notes.
    EXPECT_FALSE(game.ChooseSong(0));
    EXPECT_EQ(game.markedKey(), 0);
    EXPECT_EQ(game.songLength(), 3);
    auto wrong = game.PressKey(4);
    EXPECT_FALSE(wrong.advanced);
    EXPECT_EQ(game.markedKey(), 0) << "a wrong key leaves the mark";
    EXPECT_TRUE(game.PressKey(0).advanced);
    EXPECT_EQ(game.markedKey(), 1);
    EXPECT_TRUE(game.PressKey(1).advanced);
    auto last = game.PressKey(2);
    EXPECT_TRUE(last.advanced);
    EXPECT_TRUE(last.finished);
    EXPECT_EQ(game.markedKey(), -1);
    EXPECT_EQ(game.notesPlayed(), 3);
    EXPECT_FALSE(game.PressKey(0).advanced) << "a finished song takes no more notes";

    EXPECT_FALSE(game.Replay());
    EXPECT_EQ(game.markedKey(), 0) << "replay starts at the first note";
    EXPECT_EQ(game.notesPlayed(), 0);
    EXPECT_EQ(Problems(), 0);
}

TEST_F(PlayAlongTest, ChoosingTheChosenSongAgainIsFreePlayAndAnotherSongStartsOver) {
    game.ChooseSong(0);
    game.PressKey(0);
    // Choosing another song drops the progress of the first. Index 4 holds the single note 8,
    // which sits on key 7.
    game.ChooseSong(4);
    EXPECT_EQ(game.curMs, 4);
    EXPECT_EQ(game.markedKey(), 7) << "song 5 starts at its first note, the upper Do";
    game.ChooseSong(4);
    EXPECT_EQ(game.curMs, -1);
    EXPECT_EQ(game.markedKey(), -1);
    EXPECT_FALSE(game.PressKey(7).advanced);
}

// Playable notes are 1 to 8. Of 3, 9, 0, 5 only 3 and 5 remain, so the length is 2 and the mark
// goes from key 2 straight to key 4.
TEST_F(PlayAlongTest, NotesThatNameNoKeyAreSkippedWithOneLineEach) {
    game.ChooseSong(1);
    EXPECT_EQ(game.songLength(), 2);
    EXPECT_EQ(game.markedKey(), 2);
    EXPECT_TRUE(game.PressKey(2).advanced);
    EXPECT_EQ(game.markedKey(), 4) << "9 and 0 are skipped";
    EXPECT_EQ(Problems(), 2);
    EXPECT_TRUE(game.PressKey(4).finished);
}

TEST_F(PlayAlongTest, ASongWithNothingToPlayIsOverAtOnce) {
    for (int song : {2, 3}) {
        SCOPED_TRACE(song);
        // The capture lives for the whole test, so it is emptied here to count each song's lines
        // alone. Index 2 is an empty list and index 3 holds only the unplayable 9 and -1.
        log.lines.clear();
        EXPECT_TRUE(game.ChooseSong(song));
        EXPECT_TRUE(game.finished());
        EXPECT_EQ(game.markedKey(), -1);
        EXPECT_EQ(game.songLength(), 0);
        EXPECT_GE(Problems(), 1);
        EXPECT_LE(Problems(), 2) << "a line per broken note, no more";
    }
}

// --- fingers on the keys ---

TEST(KeyboardTouchesTest, FingersSoundTheKeysTheyComeDownOnOrSlideOnto) {
    struct Step {
        char op;  // d(own), m(ove), u(p)
        std::int64_t finger;
        int key;
        int sounds;  // expected key to sound, -1 none
    };
    const Step steps[] = {
        {'d', 1, 0, 0},   {'m', 1, 0, -1},  {'m', 1, 1, 1},   {'m', 1, 2, 2},   {'m', 1, -1, -1},
        {'m', 1, 2, 2},  // back onto a key sounds again
        {'d', 2, 5, 5},   {'d', 3, 6, 6},   {'m', 2, 6, 6},   // two fingers on one key both sound it
        {'u', 1, 0, -1},  {'m', 1, 3, -1},  // a lifted finger plays nothing
        {'d', 4, -1, -1}, {'m', 4, 7, 7},   // down beside the keys, then onto one
    };
    KeyboardTouches touches;
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(1, s.op) + std::to_string(s.finger) + "@" + std::to_string(s.key));
        // Lifting a finger returns no key, so those steps keep this value, which the table writes
        // as -1.
        int sounded = KeyboardTouches::kNoKey;
        if (s.op == 'd') sounded = touches.Down(s.finger, s.key);
        if (s.op == 'm') sounded = touches.Move(s.finger, s.key);
        if (s.op == 'u') touches.Up(s.finger);
        EXPECT_EQ(sounded, s.sounds);
    }
    // Fingers 2, 3 and 4 are still down, and finger 1 was lifted. Finger 4 came down beside the
    // keys, and it counts all the same.
    EXPECT_EQ(touches.PointersDown(), 3);
    EXPECT_EQ(touches.KeyOf(2), 6);
}

}  // namespace
