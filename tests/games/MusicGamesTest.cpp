/*
 * Runs the piano and the xylophone through the launcher with synthetic taps, fingers and mouse
 * events, and judges the outcome by the window's state and by which clips the effect sources hold.
 * A suite parameter picks the instrument, so each test body runs once for either game. The first
 * fixture builds on the shared shell fixture; the second starts an engine of its own on a damaged
 * copy of the resources. In both, the games must be registered before a launch, and pushed input
 * takes effect when frames are run, so tests push first, run frames, then look.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShellFixture.h"
#include "assets/AssetManager.h"
#include "data/settings/SettingManager.h"
#include "data/tables/VelkPianoData.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "games/music/MusicGames.h"
#include "games/music/NoteVoices.h"
#include "games/music/PianoKeyboard.h"
#include "games/music/PianoWindow.h"
#include "games/music/XyPianoWindow.h"
#include "shell/result/EndWindow.h"
#include "sound/BgmManager.h"
#include "sound/SoundManager.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "ui/components/list/CgListView.h"

namespace {

// The parameter of both suites: `gameType` is what the launcher is given and what picks the clip
// source, while `name` becomes the ending of the test's name.
struct Instrument {
    const char* name;
    int gameType;
};
const Instrument kPiano{"piano", 13};
const Instrument kXylophone{"xylophone", 14};

// The clip key `note` (1 to 8) plays on the instrument.
std::shared_ptr<engine::AudioClip> NoteClip(const Instrument& inst, int note) {
    // Piano notes are looked up by voice id, so note 1 is 40100908 and note 8 is 40100915.
    // Xylophone notes are loaded by path, with the note number appended to the prefix.
    if (inst.gameType == kPiano.gameType) return SoundManager::inst().VoiceForAssetId(40100907 + note).sound;
    return AssetManager::LoadAsset<engine::AudioClip>(std::string(XyPianoWindow::CLIP_PATH) + std::to_string(note));
}

// Effect sources that started `clip` within the last few frames.
int Playing(const std::shared_ptr<engine::AudioClip>& clip) {
    int n = 0;
    // Each match adds 1, so a key that sounded twice gives 2 and fails a check for 1. The time
    // limit leaves out an earlier press of the same note that is still ringing. Clips are compared
    // by pointer, which relies on repeated loads returning the same object.
    for (auto* s : SoundManager::inst().EffectSources()) n += s->isPlaying() && s->clip() == clip && s->time() < 0.2;
    return n;
}

class MusicGamesTest : public shelltest::ShellTest, public ::testing::WithParamInterface<Instrument> {
protected:
    MusicGamesTest() { RegisterMusicGames(); }

    // Launches the instrument and gives the window two frames before anything is tapped. The
    // result is null when the top window is of another type. Both instruments are handled through
    // the same window class.
    PianoPlayWindow* Open() {
        PlatformTool::JumpToGame(GetParam().gameType);
        e.RunFrames(2);
        return TopWindow<PianoPlayWindow>();
    }
    // Keys count from 0 but clips from 1, so key `i` sounds `Clip(i + 1)`.
    engine::GameObject* Key(PianoPlayWindow* w, int i) { return &w->listKey->GetItem(i)->gameObject(); }
    engine::GameObject* SongButton(PianoPlayWindow* w, int i) { return w->listMs->GetItem(i)->GetChild("sp"); }
    glm::vec2 KeyCenter(PianoPlayWindow* w, int i) { return *toolkit::ScreenCenterOf(*Key(w, i)); }
    // `fx2` is the short flash of a press; `fx` is the mark on the key a song wants next.
    bool Flashing(PianoPlayWindow* w, int i) { return w->listKey->GetItem(i)->GetChild("fx2")->activeSelf(); }
    std::shared_ptr<engine::AudioClip> Clip(int note) { return NoteClip(GetParam(), note); }
    // Plays the chosen song to its end by tapping whichever key is marked.
    int PlaySongThrough(PianoPlayWindow* w) {
        int taps = 0;
        // The marked key turns to -1 when the song is over. The limit of 200 taps ends the loop if
        // a tap fails to move the song on, so the caller sees a wrong count instead of a hang.
        while (w->markedKey() >= 0 && taps < 200) {
            Tap(Key(w, w->markedKey()));
            ++taps;
        }
        return taps;
    }
    // Takes a position in screen pixels and passes the current screen size along with it. The
    // event is merely queued, so several calls before one `RunFrames` land in the same frame.
    void Finger(Uint32 type, std::int64_t finger, glm::vec2 p) {
        auto [width, height] = e.engine().screenSize();
        engine::PushFingerEvent(type, finger, p.x, p.y, width, height);
    }
};

TEST_P(MusicGamesTest, OpeningCountsTheLaunchStopsTheMusicAndShowsTheBanner) {
    // Without this the later check that the music is silent could pass though the game had stopped
    // nothing.
    ASSERT_TRUE(SoundManager::inst().BGM()->isPlaying()) << "the menu's music plays first";
    PianoPlayWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(services->launches, std::vector<int>{GetParam().gameType});
    EXPECT_EQ(services->Count("banner-show"), 1);
    EXPECT_FALSE(SoundManager::inst().BGM()->isPlaying());
    EXPECT_EQ(e.engine().audio().WantedBufferFrames(), engine::AudioDevice::kPromptFrames) << "notes follow the finger";
    ASSERT_EQ(w->listKey->Length(), 8);
    ASSERT_EQ(w->listMs->Length(), 5);
    const char* captions[] = {"Do", "Re", "Me", "Fa", "Sol", "La", "Si", "Do"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(w->listKey->GetItem(i)->GetChild<toolkit::Label>("lab")->text(), captions[i]);
        // The piano's sprites are "1" to "8", the xylophone's "sdk1" to "sdk8".
        const std::string face = (GetParam().gameType == 13 ? "" : "sdk") + std::to_string(i + 1);
        EXPECT_EQ(Key(w, i)->GetComponent<toolkit::Sprite>()->spriteName(), face);
    }
    // The song buttons carry the songs' names in the text language.
    const char* names[] = {"小星星", "欢乐颂", "玛丽有只小羊羔", "铃儿响叮当", "划船歌"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w->listMs->GetItem(i)->GetChild<toolkit::Label>("name")->text(), names[i]);
        EXPECT_EQ(SongButton(w, i)->GetComponent<toolkit::Sprite>()->spriteName(), "s" + std::to_string(i + 1));
    }
    // -1 stands for free play: no song is chosen, and so there are no progress dots.
    EXPECT_EQ(w->curMs(), -1);
    EXPECT_EQ(w->progressDots(), 0);

    Tap(&w->btnClose->gameObject());
    EXPECT_EQ(TopWindow<PianoPlayWindow>(), nullptr);
    EXPECT_TRUE(SoundManager::inst().BGM()->isPlaying()) << "the music comes back";
    // The small audio buffer is wanted just while an instrument is open; closing must give the
    // relaxed size back.
    EXPECT_EQ(e.engine().audio().WantedBufferFrames(), engine::AudioDevice::kRelaxedFrames);
    EXPECT_EQ(SoundManager::inst().BGM()->clip(), SoundManager::inst().VoiceForAssetId(BgmManager::inst().BgmAsset()).sound);
    EXPECT_EQ(services->Count("banner-hide"), 1);
}

TEST_P(MusicGamesTest, WithTheMusicSwitchedOffItStaysOffAfterClosing) {
    SettingManager::inst().SetIsOpenBGM(false);
    // The music is stopped here as well as switched off, so anything heard after closing was
    // started by the closing itself.
    SoundManager::inst().StopBGM();
    PianoPlayWindow* w = Open();
    Tap(&w->btnClose->gameObject());
    EXPECT_FALSE(SoundManager::inst().BGM()->isPlaying());
}

TEST_P(MusicGamesTest, FreePlayEachKeySoundsItsOwnNoteAndFlashes) {
    PianoPlayWindow* w = Open();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(Clip(i + 1), nullptr);
        // Checked before the tap, so the flash seen afterwards belongs to this press and not to a
        // neighbour's.
        EXPECT_FALSE(Flashing(w, i));
        Tap(Key(w, i));
        EXPECT_EQ(Playing(Clip(i + 1)), 1);
        EXPECT_TRUE(Flashing(w, i));
    }
    e.RunSeconds(0.5);
    EXPECT_FALSE(Flashing(w, 7)) << "the flash hides itself";
    EXPECT_EQ(w->markedKey(), -1);
    EXPECT_EQ(TopWindow<PianoPlayWindow>(), w) << "no result window in free play";
}

TEST_P(MusicGamesTest, EverySongPlaysToTheResultWindowAndReplayStartsItAgain) {
    PianoPlayWindow* w = Open();
    // One window serves all five songs. A round ends with its song replayed and waiting at the
    // first note, so the next round also covers changing songs without going through free play.
    for (int song = 0; song < 5; ++song) {
        SCOPED_TRACE(song);
        Tap(SongButton(w, song));
        ASSERT_EQ(w->curMs(), song);
        EXPECT_TRUE(w->listMs->GetItem(song)->GetChild("beselected")->activeSelf());
        const int first = w->markedKey();
        ASSERT_GE(first, 0);
        EXPECT_TRUE(w->listKey->GetItem(first)->GetChild("fx")->activeSelf());
        // Table rows count from 1 and buttons from 0, so button 0 is row 1. There is one progress
        // dot for each note.
        const int length = static_cast<int>(VelkPianoData::AllDatas().at(song + 1)->notes.size());
        EXPECT_EQ(w->progressDots(), length);
        // A wrong key sounds but leaves the mark.
        const int wrong = (first + 1) % 8;
        // The modulo keeps the wrong key on the keyboard: if the first note is key 7, key 0 is
        // tapped.
        Tap(Key(w, wrong));
        EXPECT_EQ(Playing(Clip(wrong + 1)), 1);
        EXPECT_EQ(w->markedKey(), first);
        EXPECT_EQ(w->progressLit(), 0);
        Tap(Key(w, first));
        EXPECT_EQ(w->progressLit(), 1);

        // The first note was already tapped above, so a song of 14 notes takes 13 more taps.
        EXPECT_EQ(PlaySongThrough(w), length - 1);
        EndWindow* end = TopWindow<EndWindow>();
        ASSERT_NE(end, nullptr) << "the result window after the last note";
        // The result window refers to the game it was opened for, which is the window that must be
        // on top after the replay button.
        EXPECT_EQ(end->CurWin.Get(), w);
        EXPECT_EQ(end->sp_star->spriteName(), "RatingStars5");
        EXPECT_EQ(w->progressLit(), length);
        e.RunSeconds(0.6);
        Tap(&end->btn_again->gameObject());
        EXPECT_EQ(TopWindow<PianoPlayWindow>(), w);
        EXPECT_EQ(w->curMs(), song);
        EXPECT_EQ(w->markedKey(), first) << "replay starts at the first note";
        EXPECT_EQ(w->progressLit(), 0);
        e.RunSeconds(0.6);
    }
}

TEST_P(MusicGamesTest, ShowingTheWindowAgainKeepsOneNotePerPress) {
    PianoPlayWindow* w = Open();
    w->show();  // on top again, OnShow again: the lists are filled anew
    e.RunFrames(2);
    Tap(Key(w, 5));
    // A second listener left on the key by the refill would show up here as two sources, and as
    // two started notes in the window's own count.
    EXPECT_EQ(Playing(Clip(6)), 1);
    EXPECT_EQ(w->notesStarted(), 1);
}

TEST_P(MusicGamesTest, TappingTheChosenSongAgainGoesBackToFreePlay) {
    PianoPlayWindow* w = Open();
    Tap(SongButton(w, 2));
    // Kept because the second tap resets `markedKey()` to -1, and the old index is needed to see
    // that this key lost its mark.
    const int marked = w->markedKey();
    ASSERT_GE(marked, 0);
    Tap(SongButton(w, 2));
    EXPECT_EQ(w->curMs(), -1);
    EXPECT_EQ(w->markedKey(), -1);
    EXPECT_FALSE(w->listKey->GetItem(marked)->GetChild("fx")->activeSelf());
    EXPECT_FALSE(w->listMs->GetItem(2)->GetChild("beselected")->activeSelf());
    EXPECT_EQ(w->progressDots(), 0);
}

TEST_P(MusicGamesTest, ThreeFingersSoundAChordAndASlideSoundsEveryKeyItCrosses) {
    PianoPlayWindow* w = Open();
    // Fingers 10, 12 and 14 go down in one frame. Their ids must differ to count as separate
    // touches, and the same ids are used again to lift them.
    for (int k : {0, 2, 4}) Finger(SDL_FINGERDOWN, 10 + k, KeyCenter(w, k));
    e.RunFrames(1);
    for (int k : {0, 2, 4}) EXPECT_EQ(Playing(Clip(k + 1)), 1) << "key " << k << " once, not twice";
    for (int k : {0, 2, 4}) Finger(SDL_FINGERUP, 10 + k, KeyCenter(w, k));
    e.RunFrames(2);
    // Key 4 belongs to both the chord and the slide, so its first note has to be over before the
    // slide is judged.
    e.RunSeconds(2.5);  // every note has rung out

    // One finger down on key 3, then in one long move to key 6: 3, 4, 5, 6.
    Finger(SDL_FINGERDOWN, 7, KeyCenter(w, 3));
    e.RunFrames(1);
    // A single motion event jumps from key 3 to key 6. Keys 4 and 5 get no event of their own, so
    // they sound only if the path between the two positions is followed.
    Finger(SDL_FINGERMOTION, 7, KeyCenter(w, 6));
    e.RunFrames(1);
    for (int k = 3; k <= 6; ++k) EXPECT_EQ(Playing(Clip(k + 1)), 1) << "key " << k;
    // Clip 8 belongs to key 7, the first one beyond the end of the slide.
    EXPECT_EQ(Playing(Clip(8)), 0);
    Finger(SDL_FINGERUP, 7, KeyCenter(w, 6));
    e.RunFrames(1);
    // A pointer still counted here would mean the keyboard missed the release.
    EXPECT_EQ(w->keyboard->touches().PointersDown(), 0);
}

TEST_P(MusicGamesTest, TheMouseSlidesAcrossTheKeysToo) {
    PianoPlayWindow* w = Open();
    // The pointer is moved onto key 1 before the button goes down, so the press starts there and
    // not wherever the pointer was before.
    engine::PushMouseEvent(SDL_MOUSEMOTION, static_cast<int>(KeyCenter(w, 1).x), static_cast<int>(KeyCenter(w, 1).y));
    engine::PushMouseEvent(SDL_MOUSEBUTTONDOWN, static_cast<int>(KeyCenter(w, 1).x), static_cast<int>(KeyCenter(w, 1).y));
    e.RunFrames(1);
    EXPECT_EQ(Playing(Clip(2)), 1);
    // From key 1 to key 3 in one move: key 2 is crossed and key 3 reached, which gives clips 3 and
    // 4. Clip 2 must stay at one, as the key the press began on is not struck again.
    engine::PushMouseEvent(SDL_MOUSEMOTION, static_cast<int>(KeyCenter(w, 3).x), static_cast<int>(KeyCenter(w, 3).y));
    e.RunFrames(1);
    EXPECT_EQ(Playing(Clip(3)), 1);
    EXPECT_EQ(Playing(Clip(4)), 1);
    EXPECT_EQ(Playing(Clip(2)), 1) << "the first key sounded once";
    engine::PushMouseEvent(SDL_MOUSEBUTTONUP, static_cast<int>(KeyCenter(w, 3).x), static_cast<int>(KeyCenter(w, 3).y));
    e.RunFrames(1);
}

TEST_P(MusicGamesTest, NothingOverTheKeyboardLetsAFingerThrough) {
    PianoPlayWindow* w = Open();
    Tap(SongButton(w, 4));
    PlaySongThrough(w);
    ASSERT_NE(TopWindow<EndWindow>(), nullptr);
    // Lets the song's last notes ring out, so a note heard below could come only from the new
    // touch.
    e.RunSeconds(2.5);
    // The key's position is still known though the window is covered, so the finger lands exactly
    // where the key would be hit.
    Finger(SDL_FINGERDOWN, 3, KeyCenter(w, 0));
    e.RunFrames(1);
    Finger(SDL_FINGERUP, 3, KeyCenter(w, 0));
    e.RunFrames(1);
    EXPECT_EQ(Playing(Clip(1)), 0) << "the result window lies over the key";
}

TEST_P(MusicGamesTest, MashingTenKeysPlaysTenNotesAndFadesTheOldest) {
    PianoPlayWindow* w = Open();
    // Ten fingers within three frames (100 ms).
    int mostRinging = 0, faded = 0;
    for (int f = 0; f < 10; ++f) {
        // Fingers 8 and 9 come back to keys 0 and 1. Down and up are queued together, so a press
        // has to count even when it is released within the same frame.
        Finger(SDL_FINGERDOWN, 100 + f, KeyCenter(w, f % 8));
        Finger(SDL_FINGERUP, 100 + f, KeyCenter(w, f % 8));
        // Frames run after fingers 3, 7 and 9, which makes batches of four, four and two.
        if (f % 4 == 3 || f == 9) {
            e.RunFrames(1);
            int ringing = 0;
            for (auto* s : SoundManager::inst().EffectSources()) {
                ringing += s->isPlaying() && !s->isFading();
                // Added up over the frames, so a source fading across two of them counts twice.
                // That is why the check below asks for at least one and not for an exact number.
                faded += s->isFading();
            }
            mostRinging = std::max(mostRinging, ringing);
        }
    }
    EXPECT_EQ(w->notesStarted(), 10) << "every press started a note";
    EXPECT_EQ(mostRinging, NoteVoices::kMaxRinging);
    EXPECT_GE(faded, 1) << "the oldest notes fade out rather than stop";
    e.RunSeconds(0.2);
    int ringing = 0;
    // Fading sources are counted this time. The total can equal the limit only if the fades have
    // finished while the newest notes still ring.
    for (auto* s : SoundManager::inst().EffectSources()) ringing += s->isPlaying();
    EXPECT_EQ(ringing, NoteVoices::kMaxRinging) << "the faded notes are done";
}

TEST_P(MusicGamesTest, TwentyOpeningsShareTheDecodedNotes) {
    std::shared_ptr<engine::AudioClip> first;
    for (int round = 0; round < 20; ++round) {
        PianoPlayWindow* w = Open();
        ASSERT_NE(w, nullptr);
        Tap(Key(w, 0));
        // Holding the first clip through all rounds keeps it alive, so an equal pointer later
        // means the same object and not a new one at a reused address.
        if (!first) first = Clip(1);
        EXPECT_EQ(Clip(1), first) << "decoded once";
        Tap(&w->btnClose->gameObject());
        e.RunSeconds(0.6);
    }
    // Twenty notes were played, one in each round, so a small number of sources shows that they
    // are reused.
    EXPECT_LE(static_cast<int>(SoundManager::inst().EffectSources().size()), 4);
}

// The ending has to be unique and made of letters, digits or underscores, as googletest requires
// for parameter names.
INSTANTIATE_TEST_SUITE_P(Instruments, MusicGamesTest, ::testing::Values(kPiano, kXylophone),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A copy of the resources root with note 3 of both instruments taken away
// and a piano file with broken songs.
class BrokenMusicTest : public ::testing::Test, public ::testing::WithParamInterface<Instrument> {
protected:
    // The order matters: the files are damaged before the engine starts, the tunes are reloaded
    // once it can read this root, and the services and games are in place before the start scene
    // is loaded.
    BrokenMusicTest() {
        namespace fs = std::filesystem;
        fs::copy(ACORN_TEST_RESOURCES_DIR, root.path(), fs::copy_options::recursive);
        fs::remove(root / "sound/piano/3.wav");
        fs::remove(root / "xyPiano/se/3.wav");
        // The temporary stream closes at the end of the statement, so the table is complete on
        // disk before the engine starts. Valid notes are 1 to 8: song 1 has one bad note between
        // two good ones, song 2 is empty, song 3 has no valid note, song 4 is not a list, and song
        // 5 is a single good note.
        std::ofstream(root / "table/piano.txt", std::ios::trunc) << R"({
"1": {"nameKey": "piano_song1", "piano": [1, 42, 2]},
"2": {"nameKey": "piano_song2", "piano": []},
"3": {"nameKey": "piano_song3", "piano": [0, 9, -3]},
"4": {"nameKey": "piano_song4", "piano": "not a list"},
"5": {"nameKey": "piano_song5", "piano": [5]}
})";
        engine::EngineOptions o;
        o.headless = true;
        o.virtualTime = true;
        o.dataDir = data.path();
        o.resourcesDir = root.path();
        engine = std::make_unique<engine::Engine>(o);
        engine->Start();
        // The tunes are read once per process; this root has tunes of its own.
        VelkPianoData::ReloadAllDatas();
        engine::Log::SetStderrEnabled(false);
        ShellServices::Install(std::make_unique<shelltest::RecordingServices>());
        RegisterMusicGames();
        engine->world().RegisterScene("Start", [](engine::World& w) {
            w.CreateGameObject("GamePlatform")->AddComponent<GamePlatform>();
        });
        engine->world().RegisterScene("Main", [](engine::World&) {});
        engine->world().LoadScene("Start");
        engine->RunFrames(25);
    }
    ~BrokenMusicTest() override {
        VelkPianoData::ReloadAllDatas();
        ShellServices::Install(nullptr);
        // The log switch outlives this fixture, so it is turned on again for the tests that
        // follow.
        engine::Log::SetStderrEnabled(true);
    }
    PianoPlayWindow* Open() {
        PlatformTool::JumpToGame(GetParam().gameType);
        engine->RunFrames(2);
        // Null when another window, or none, is on top.
        return dynamic_cast<PianoPlayWindow*>(WindowManager::inst().top());
    }
    // Declared before the engine, so both directories exist when it is built and outlive it when
    // the members are destroyed in reverse order.
    testsupport::TempDir root{"acorn-res-copy"}, data{"acorn-data"};
    std::unique_ptr<engine::Engine> engine;
};

TEST_P(BrokenMusicTest, AMissingNoteIsLoggedOnceAndTheOtherKeysPlay) {
    shelltest::LogLines log;
    PianoPlayWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // Key 2 is note 3, whose file was removed. The key is struck twice so that a line logged for
    // each press would give two errors.
    w->playIndexNote(2);
    w->playIndexNote(2);
    engine->RunFrames(1);
    EXPECT_EQ(log.Errors(), 1) << "one line for the missing clip";
    int playing = 0;
    // Counts sources whatever their clip, since the missing note has no clip to compare with.
    for (auto* s : SoundManager::inst().EffectSources()) playing += s->isPlaying();
    EXPECT_EQ(playing, 0);
    w->playIndexNote(3);
    engine->RunFrames(1);
    playing = 0;
    for (auto* s : SoundManager::inst().EffectSources()) playing += s->isPlaying();
    EXPECT_EQ(playing, 1) << "the key next to it still plays";
    // The flash must not depend on the clip having loaded.
    EXPECT_TRUE(w->listKey->GetItem(2)->GetChild("fx2")->activeSelf()) << "a silent key still flashes";
}

TEST_P(BrokenMusicTest, BrokenSongsSkipWhatNamesNoKeyAndEndRatherThanHang) {
    PianoPlayWindow* w = Open();
    ASSERT_NE(w, nullptr);
    {
        shelltest::LogLines log;
        w->OnClickSong(0);  // 1, 42, 2: the 42 is skipped
        EXPECT_EQ(w->markedKey(), 0);
        w->playIndexNote(0);
        EXPECT_EQ(w->markedKey(), 1);
        // Counts lines of all levels, so choosing the song and playing past the 42 may log nothing
        // else.
        EXPECT_EQ(log.lines.size(), 1u) << "one line for the 42";
        // The last note opens the result window within the call itself; no frame is run in
        // between.
        w->playIndexNote(1);
        auto* end = dynamic_cast<EndWindow*>(WindowManager::inst().top());
        ASSERT_NE(end, nullptr);
        end->OnClickReturn();
        engine->RunFrames(2);
    }
    // These are table rows 2, 3 and 4: the empty list, the list with no valid note and the text in
    // place of a list. The previous round returned from its game, so the window is opened and
    // fetched again.
    for (int song : {1, 2, 3}) {
        SCOPED_TRACE(song);
        w = Open();
        ASSERT_NE(w, nullptr);
        w->OnClickSong(song);
        auto* end = dynamic_cast<EndWindow*>(WindowManager::inst().top());
        ASSERT_NE(end, nullptr) << "a song with nothing to play ends at once";
        EXPECT_EQ(end->CurWin.Get(), w);
        EXPECT_EQ(w->markedKey(), -1);
        end->OnClickReturn();
        engine->RunFrames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Instruments, BrokenMusicTest, ::testing::Values(kPiano, kXylophone),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
