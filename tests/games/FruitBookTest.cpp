/*
 * Plays the fruit book in a headless engine, from the list window to the detail page of a tapped
 * fruit and its spoken names. Most tests jump to game 0, tap real items and buttons, then read the
 * windows, the sound sources and the counted banner calls. The list is also run with a table of
 * 5,000 fruits to see that items are bound only near the view. MissingAssetsTest builds its own
 * engine over a copy of the resources, because files have to be gone before that engine starts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/diagnostics/UtilsApplication.h"
#include "data/tables/TableFruit.h"
#include "engine/AudioSource.h"
#include "engine/HostServices.h"
#include "engine/Texture.h"
#include "games/fruit/FruitGames.h"
#include "games/fruit/FruitItem.h"
#include "games/fruit/FruitShowWindow.h"
#include "games/fruit/FruitWindow.h"
#include "ShellFixture.h"
#include "sound/SoundManager.h"
#include "toolkit/Label.h"
#include "toolkit/ScrollView.h"
#include "toolkit/Texture.h"
#include "ui/components/list/CgListView.h"

namespace {

class FruitBookTest : public shelltest::ShellTest {
protected:
    FruitBookTest() { RegisterFruitGames(); }
    // Null when the window on top is of another type, so a test checks the result before using it.
    FruitWindow* OpenBook() {
        PlatformTool::JumpToGame(0);
        return TopWindow<FruitWindow>();
    }
    const CgVoice& Voice(std::int64_t id) { return SoundManager::inst().VoiceForAssetId(id); }
};

TEST_F(FruitBookTest, TheBookListsEveryFruitInOrder) {
    FruitWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    const int n = static_cast<int>(TableFruit::Inst().AllDataCsBases().size());
    // Without a lower bound an empty table would pass, as the loop below would have nothing to
    // check.
    ASSERT_GE(n, 20);
    EXPECT_EQ(book->countPage, n);
    ASSERT_EQ(book->list->Length(), n);
    for (int i = 0; i < n; ++i) {
        auto* item = book->list->GetItem<FruitItem>(i);
        ASSERT_NE(item, nullptr);
        // List indexes start at 0 and fruit ids at 1, so item 0 carries id 1 and the picture
        // Texture/fruit/small/1.
        EXPECT_EQ(item->id, i + 1);
        ASSERT_NE(item->icon->mainTexture(), nullptr);
        EXPECT_EQ(item->icon->mainTexture()->name, "Texture/fruit/small/" + std::to_string(i + 1));
    }
    EXPECT_EQ(services->Count("banner-show"), 1);
    EXPECT_EQ(e.engine().host().ScreenSleepTimeout(), engine::HostServices::NeverSleep);
}

TEST_F(FruitBookTest, TheFirstItemOpensTheFirstFruit) {
    FruitWindow* book = OpenBook();
    Tap(&book->list->GetItem<FruitItem>(0)->gameObject());
    FruitShowWindow* detail = TopWindow<FruitShowWindow>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->fruitId, 1);
    EXPECT_EQ(detail->LabCN->text(), "苹果");
    EXPECT_EQ(detail->LabEN->text(), "Apple");
    EXPECT_EQ(detail->LabDesc->text(), "");
    ASSERT_NE(detail->picTex->mainTexture(), nullptr);
    EXPECT_EQ(detail->picTex->mainTexture()->name, "Texture/fruit/large/1");
    EXPECT_EQ(services->Count("banner-hide"), 1) << "no banner over the detail page";

    ASSERT_NE(detail->closeBtn.Get(), nullptr);
    Tap(&detail->closeBtn->gameObject());
    EXPECT_EQ(TopWindow<FruitWindow>(), book);
    // The count runs over the whole test: one show when the book opened, one on coming back from
    // the detail page.
    EXPECT_EQ(services->Count("banner-show"), 2) << "the banner comes back over the list";
}

TEST_F(FruitBookTest, ANewNameCutsOffTheOneStillPlaying) {
    FruitWindow* book = OpenBook();
    Tap(&book->list->GetItem<FruitItem>(0)->gameObject());
    FruitShowWindow* detail = TopWindow<FruitShowWindow>();
    // The names share this one source, so starting a name replaces the clip of the one before. A
    // voice id is a base for the language plus the fruit id: 40200000 + 1 is Mandarin for fruit 1,
    // 40300000 + 1 Cantonese and 40400000 + 1 English.
    engine::AudioSource* voice = SoundManager::inst().SeOnce();

    Tap(&detail->GuoBtn->gameObject());
    ASSERT_TRUE(voice->isPlaying());
    EXPECT_EQ(voice->clip(), Voice(40200001).sound);
    e.RunSeconds(0.6);
    Tap(&detail->YueBtn->gameObject());
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_EQ(voice->clip(), Voice(40300001).sound) << "Cantonese now, the Mandarin cut off";
    // The effect sources are separate from the source for names; a name started on one of them
    // would sound over the next.
    for (auto* s : SoundManager::inst().EffectSources()) EXPECT_FALSE(s->isPlaying());
    e.RunSeconds(0.6);
    Tap(&detail->ENBtn->gameObject());
    EXPECT_EQ(voice->clip(), Voice(40400001).sound);
}

TEST_F(FruitBookTest, ReopeningStartsAtTheBeginning) {
    FruitWindow* book = OpenBook();
    auto firstX = [](FruitWindow* w) { return toolkit::ScreenCenterOf(w->list->GetItem<FruitItem>(0)->gameObject())->x; };
    const float start = firstX(book);
    Tap(&book->btnRight->gameObject());
    e.RunSeconds(1);
    // Paging to the right moves the content left, so the first item's x drops.
    EXPECT_LT(firstX(book), start - 200) << "the right button brings in later fruits";
    ASSERT_NE(book->closeBtn.Get(), nullptr);
    // The handle turns false when its window is destroyed. After the tap on the close button the
    // raw pointer must not be used any more, so the check goes through the handle.
    engine::Handle<FruitWindow> old(book);
    Tap(&book->closeBtn->gameObject());
    EXPECT_FALSE(old) << "closing destroys the book";
    EXPECT_EQ(e.engine().host().ScreenSleepTimeout(), engine::HostServices::SystemSetting);
    e.RunSeconds(0.6);

    FruitWindow* again = OpenBook();
    ASSERT_NE(again, nullptr);
    e.RunFrames(2);
    EXPECT_EQ(again->page, 0);
    EXPECT_FLOAT_EQ(firstX(again), start);
}

// A long fruit table (an override of 5,000 fruits) opens with items only for
// the fruits near the view; the right button brings later fruits in, and a
// tap opens the fruit tapped.
TEST_F(FruitBookTest, ALongTableBindsOnlyTheFruitsNearTheView) {
    // Builds one JSON object keyed by id, with a comma before each entry but the first:
    // {"1":{"int_id":1,...},"2":{"int_id":2,...}}. All entries share one picture, so no further
    // picture files are needed.
    std::string text = "{";
    for (int i = 1; i <= 5000; ++i) {
        const std::string id = std::to_string(i);
        text += (i > 1 ? ",\"" : "\"") + id + "\":{\"int_id\":" + id + ",\"str_desc_cn\":\"果" + id +
                "\",\"str_desc_en\":\"Fruit " + id + "\",\"int_pic\":30100001}";
    }
    // The file in the data directory takes the place of the shipped table. Reset has to come after
    // the write and before the book opens, or the book would list the fruits already loaded.
    e.dataDir().Write("table/fruit.txt", text + "}");
    TableFruit::Inst().Reset();
    FruitWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->countPage, 5000);
    EXPECT_EQ(book->list->Length(), 5000);
    EXPECT_LE(book->list->Items_go().size(), 40u);
    for (int i = 0; i < 8; ++i) {
        Tap(&book->btnRight->gameObject());
        e.RunSeconds(0.6);
    }
    std::vector<int> shown;  // past the first column, whose items stay bound as a corner of the block
    // A column holds two items, so the search starts at 2. GetItem gives null for a fruit that has
    // no item bound, and an item without a screen centre is out of view; both are passed over.
    for (int k = 2; k < 200; ++k)
        if (auto* item = book->list->GetItem<FruitItem>(k); item && toolkit::ScreenCenterOf(item->gameObject()))
            shown.push_back(k);
    ASSERT_FALSE(shown.empty());
    // The indexes were collected in rising order, so the last one is the largest.
    EXPECT_GT(shown.back(), 40) << "later fruits came in";
    // The middle one lies away from the edges of the view, where a tap could miss an item that is
    // partly cut off.
    const int k = shown[shown.size() / 2];
    EXPECT_EQ(book->list->GetItem<FruitItem>(k)->id, k + 1);
    Tap(&book->list->GetItem<FruitItem>(k)->gameObject());
    FruitShowWindow* detail = TopWindow<FruitShowWindow>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->fruitId, k + 1);
    EXPECT_EQ(detail->LabEN->text(), "Fruit " + std::to_string(k + 1));
}

TEST_F(FruitBookTest, AFruitWithoutARecordShowsEmptyNames) {
    FruitShowWindow* detail = FruitShowWindow::inst();
    ASSERT_NE(detail, nullptr);
    // Kept before SetData, which must leave the picture alone when it gets no record.
    auto before = detail->picTex->mainTexture();
    detail->SetData(nullptr);
    detail->show();
    EXPECT_EQ(detail->fruitId, 0);
    EXPECT_EQ(detail->LabCN->text(), "");
    EXPECT_EQ(detail->LabEN->text(), "");
    EXPECT_EQ(detail->picTex->mainTexture(), before) << "the picture stays as the template has it";
    Tap(&detail->GuoBtn->gameObject());  // voice 40200000 does not exist: nothing plays
    EXPECT_FALSE(SoundManager::inst().SeOnce()->isPlaying());
}

// A copy of the resources root with one voice and one picture taken away.
class MissingAssetsTest : public ::testing::Test {
protected:
    MissingAssetsTest() {
        namespace fs = std::filesystem;
        // The copy is complete and the two files are removed before the engine is built, so it
        // never sees them. The shipped resources stay untouched.
        fs::copy(ACORN_TEST_RESOURCES_DIR, root.path(), fs::copy_options::recursive);
        fs::remove(root / "voice/cn/1.wav");
        fs::remove(root / "Texture/fruit/large/1.png");
        engine::EngineOptions o;
        o.headless = true;
        o.virtualTime = true;
        o.dataDir = data.path();
        o.resourcesDir = root.path();
        engine = std::make_unique<engine::Engine>(o);
        engine->Start();
    }
    // Members are destroyed in reverse order, so the engine goes first and the directories it
    // works in outlive it. Keep them declared above it.
    testsupport::TempDir root{"acorn-res-copy"}, data{"acorn-data"};
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(MissingAssetsTest, AMissingVoiceOrPictureIsLoggedOnceAndPlaysNothing) {
    engine::Log::SetStderrEnabled(false);
    RegisterFruitGames();
    // This fixture does not derive from ShellTest, so the test registers the two scenes itself:
    // Start holds the GamePlatform, Main stays empty.
    engine->world().RegisterScene("Start", [](engine::World& w) {
        w.CreateGameObject("GamePlatform")->AddComponent<GamePlatform>();
    });
    engine->world().RegisterScene("Main", [](engine::World&) {});
    engine->world().LoadScene("Start");
    engine->RunFrames(25);
    // Counting starts after the start-up frames, so only lines from the book itself are counted.
    shelltest::LogLines log;
    PlatformTool::JumpToGame(0);
    FruitWindow* book = dynamic_cast<FruitWindow*>(WindowManager::inst().top());
    ASSERT_NE(book, nullptr);
    // These 180 frames let the prompt finish; otherwise SeOnce might still be playing it when the
    // silence is checked below.
    engine->RunFrames(30 * 6);  // the game's spoken prompt has ended
    book->ShowFruit(1);
    FruitShowWindow* detail = dynamic_cast<FruitShowWindow*>(WindowManager::inst().top());
    ASSERT_NE(detail, nullptr);
    // Asked for twice on purpose: the second request for the missing clip must not log again.
    detail->PlaySe(GameConfig::VoiceType::CN);
    detail->PlaySe(GameConfig::VoiceType::CN);
    engine->RunFrames(2);
    EXPECT_FALSE(SoundManager::inst().SeOnce()->isPlaying());
    EXPECT_EQ(detail->picTex->mainTexture(), nullptr) << "an empty picture";
    EXPECT_EQ(log.Errors(), 2) << "one line for the voice, one for the picture";
    detail->PlaySe(GameConfig::VoiceType::YUE);
    EXPECT_TRUE(SoundManager::inst().SeOnce()->isPlaying()) << "the other voices still play";
    // The switch is static and would stay off for the tests that run after this one.
    engine::Log::SetStderrEnabled(true);
}

}  // namespace
