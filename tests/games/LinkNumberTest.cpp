// Link the numbers (game 7) through the launcher and the real input path,
// and the shipped pictures.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "assets/AssetManager.h"
#include "assets/pools/GameObjectPoolManager.h"
#include "data/settings/SettingManager.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Texture.h"
#include "games/numbers/book/NumberBookGames.h"
#include "games/numbers/link/LinkLineUtil.h"
#include "games/numbers/link/LinkNumberWindow.h"
#include "games/numbers/link/LinkPoint.h"
#include "games/numbers/link/LinkPointGame.h"
#include "games/numbers/link/LinkPointManager.h"
#include "ShellFixture.h"
#include "shell/result/CommonNextWindow.h"
#include "sound/SoundManager.h"
#include "toolkit/Texture.h"
#include "toolkit/Tweens.h"
#include "toolkit/Label.h"

#include <nlohmann/json.hpp>

namespace {

// Points are addressed by the number printed on them, counted from 1, while the game's own indexes
// count from 0. Sounds are recognised by comparing the clips on the effect sources with the clip
// loaded for a number or an id.
class LinkNumberTest : public shelltest::ShellTest {
protected:
    LinkNumberTest() {
        // The pictures are read once a run; each test reads the shipped file afresh.
        LinkPointManager::inst().path = "LinkPoint/models";
        // The manager outlives a test, and some tests leave it with a wrong path or a broken list.
        // Clearing the flag makes the next use read the file named above.
        LinkPointManager::inst().isInit = false;
        RegisterNumberBookGames();
        // The checks for spoken numbers and praise need the effects switched on.
        SettingManager::inst().SetIsOpenSe(true);
    }
    LinkNumberWindow* Open() {
        PlatformTool::JumpToGame(7);
        return TopWindow<LinkNumberWindow>();
    }
    LinkPointGame* Game() { return LinkPointGame::inst.Get(); }
    // Number 1 is index 0. Numbers below 1 or above the picture's count are not caught here, and
    // the game has to be open.
    LinkPoint* Point(int number) { return Game()->points[static_cast<std::size_t>(number - 1)].Get(); }
    void TapPoint(int number) { Tap(&Point(number)->gameObject()); }
    bool Playing(const std::shared_ptr<engine::AudioClip>& clip) {
        // A clip that failed to load counts as not playing; it must not match a source that has no
        // clip.
        if (!clip) return false;
        for (auto* s : SoundManager::inst().EffectSources())
            if (s->isPlaying() && s->clip() == clip) return true;
        return false;
    }
    // Number 3 in Mandarin, for example, is the clip number/se/cn/3.
    bool SaysNumber(const char* lang, int n) {
        return Playing(AssetManager::LoadAsset<engine::AudioClip>(std::string("number/se/") + lang + "/" + std::to_string(n)));
    }
    // Covers the Mandarin numbers 1 to 20 only, so it proves silence just for tests with that
    // voice.
    bool SaysAnyNumber() {
        for (int n = 1; n <= 20; ++n)
            if (SaysNumber("cn", n)) return true;
        return false;
    }
    bool Praise(std::int64_t id = 40100111) { return Playing(SoundManager::inst().VoiceForAssetId(id).sound); }
    engine::GameObject* Line(int k) {
        auto& used = GameObjectPoolManager::inst().useds[LinkPointGame::kLinePool];
        int n = 0;
        // The order of the conditions matters: n goes up only for live, active lines. With one
        // inactive entry followed by lines A and B, Line(1) skips the first, compares 0 with 1 for
        // A and returns B.
        for (auto& h : used)
            if (h && h->activeSelf() && n++ == k) return h.Get();
        return nullptr;
    }
    // Adds the idle objects to those in use, which is the number the pool has made and kept under
    // this key.
    int PooledObjects(const char* key) {
        auto& m = GameObjectPoolManager::inst();
        return static_cast<int>(m.pools[key].size() + m.useds[key].size());
    }
    // Links the current picture to its end.
    void LinkAll() {
        // Goes in rising order, because a tap on any point but the marked one is ignored.
        const int count = static_cast<int>(Game()->points.size());
        for (int n = 1; n <= count; ++n) {
            TapPoint(n);
            e.RunSeconds(0.1);
        }
    }
};

TEST_F(LinkNumberTest, OpeningShowsTheFirstPictureWithPointOneMarked) {
    LinkNumberWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(services->launches, std::vector<int>{7});
    EXPECT_EQ(services->Count("banner-show"), 1);
    LinkPointGame* g = Game();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->curId, 0);
    const LinkPoints* first = LinkPointManager::inst().GetCp(0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(g->points.size(), first->points.size());
    for (std::size_t i = 0; i < first->points.size(); ++i) {
        LinkPoint* p = g->points[i].Get();
        // The points are placed at the coordinates of the model file, unscaled and with z 0.
        EXPECT_EQ(p->transform().localPosition(), glm::vec3(first->points[i].x, first->points[i].y, 0));
        EXPECT_EQ(p->txt->text(), std::to_string(i + 1));
        EXPECT_EQ(p->sp->color(), i == 0 ? LinkPoint::kNextColor : LinkPoint::kColor);
    }
    // The marker is compared in world positions, since it need not share a parent with the points.
    EXPECT_EQ(g->curTarget->transform().position(), Point(1)->transform().position());
    EXPECT_EQ(g->curNum->text(), "1");
    EXPECT_EQ(g->Img->mainTexture()->name, first->path);
    EXPECT_FLOAT_EQ(g->Img->alpha(), 0.0f) << "the picture is hidden";
    EXPECT_EQ(g->Img->width(), first->width);
}

TEST_F(LinkNumberTest, OnlyTheMarkedPointLinksAndEachLinkDrawsOneLine) {
    ASSERT_NE(Open(), nullptr);
    LinkPointGame* g = Game();
    TapPoint(1);
    EXPECT_TRUE(SaysNumber("cn", 1)) << "the first tap says 1";
    EXPECT_EQ(g->LineCount(), 0) << "and draws no line";
    EXPECT_EQ(g->curNum->text(), "2");
    // Lets the spoken 1 end; it would otherwise still be heard by the check that the wrong tap
    // says nothing.
    e.RunSeconds(1.5);

    TapPoint(3);  // point 2 is marked
    EXPECT_FALSE(SaysAnyNumber());
    EXPECT_EQ(g->LineCount(), 0);
    // last() counts from 0, so 0 means that point 1 is the last one linked.
    EXPECT_EQ(g->chain().last(), 0);
    EXPECT_EQ(Point(2)->sp->color(), LinkPoint::kNextColor);
    TapPoint(1);  // already linked
    EXPECT_EQ(g->chain().last(), 0);

    TapPoint(2);
    EXPECT_TRUE(SaysNumber("cn", 2));
    ASSERT_EQ(g->LineCount(), 1);
    e.RunSeconds(0.5);  // the line has grown
    auto* line = Line(0)->GetComponent<toolkit::Sprite>();
    // The expected place, angle and width come from the same helper for lines, so this checks that
    // the game applies them to the right pair of points, not the geometry itself.
    auto want = LinkLineUtil::Place(Point(1)->transform().localPosition(), Point(2)->transform().localPosition());
    EXPECT_EQ(line->transform().localPosition(), want.position);
    // Angles may differ by full turns: 350 against -10 is a difference of 360, which remainder
    // brings to 0.
    EXPECT_NEAR(std::remainder(line->transform().localEulerAngles().z - want.degrees, 360.0f), 0.0f, 0.01f);
    EXPECT_EQ(line->width(), want.width);
    EXPECT_EQ(line->height(), 15);
    EXPECT_EQ(Point(2)->sp->color(), LinkPoint::kColor);
    EXPECT_EQ(Point(3)->sp->color(), LinkPoint::kNextColor);
    EXPECT_EQ(g->curTarget->transform().position(), Point(3)->transform().position());
}

TEST_F(LinkNumberTest, TheLastPointFadesThePictureInAndTheContinueWindowFollows) {
    LinkNumberWindow* w = Open();
    ASSERT_NE(w, nullptr);
    LinkPointGame* g = Game();
    const int count = static_cast<int>(g->points.size());
    // Stops one short, so that the last tap can be watched on its own.
    for (int n = 1; n < count; ++n) {
        TapPoint(n);
        e.RunSeconds(0.1);
    }
    // Silences what the earlier taps started; whatever plays after this comes from the last point.
    SoundManager::inst().Stop();
    TapPoint(count);
    EXPECT_TRUE(g->isEnd());
    EXPECT_FALSE(SaysNumber("cn", count)) << "the last number is not said";
    EXPECT_TRUE(Praise());
    // The first point draws no line, so a picture of n points has n - 1.
    EXPECT_EQ(g->LineCount(), count - 1);
    EXPECT_FALSE(g->curTarget->activeSelf()) << "nothing is marked after the last point";

    // Nothing reacts during the end sequence.
    e.RunSeconds(0.6);
    Tap(&w->btn_right->gameObject());
    Tap(&w->btn_left->gameObject());
    EXPECT_EQ(g->curId, 0);
    // If the close button did work, w would dangle. The handle shows that without touching the
    // window, and the ASSERT ends the test before w is used again.
    engine::Handle<LinkNumberWindow> window(w);
    Tap(&w->btnClose->gameObject());
    ASSERT_TRUE(window);

    // With the 0.6 seconds above this is a little over one second after the last tap, so the fade
    // is complete but the continue window is not due yet.
    e.RunSeconds(0.5);
    EXPECT_NEAR(g->Img->alpha(), 1.0f, 1e-4) << "faded in within a second";
    EXPECT_EQ(TopWindow<CommonNextWindow>(), nullptr);
    // 0.6 + 0.5 + 1.9 makes the three seconds after which the window opens.
    e.RunSeconds(1.9);
    CommonNextWindow* next = TopWindow<CommonNextWindow>();
    ASSERT_NE(next, nullptr) << "3 s after the last tap";
    e.RunSeconds(0.5);
    Tap(&next->btn_again->gameObject());
    EXPECT_EQ(TopWindow<LinkNumberWindow>(), w);
    EXPECT_EQ(g->curId, 1);
    EXPECT_FALSE(g->isEnd());
    EXPECT_EQ(g->LineCount(), 0) << "the lines of the last picture are gone";
    EXPECT_FLOAT_EQ(g->Img->alpha(), 0.0f);
}

TEST_F(LinkNumberTest, TheArrowsWrapInBothDirections) {
    LinkNumberWindow* w = Open();
    ASSERT_NE(w, nullptr);
    const int count = LinkPointManager::inst().Count();
    ASSERT_GE(count, 8);
    Tap(&w->btn_left->gameObject());
    EXPECT_EQ(Game()->curId, count - 1) << "before the first, the last";
    // Waits out the cool-down of the arrows; a tap that comes too early is dropped and the index
    // would not move.
    e.RunSeconds(0.6);
    Tap(&w->btn_right->gameObject());
    EXPECT_EQ(Game()->curId, 0) << "after the last, the first";
    e.RunSeconds(0.6);
    Tap(&w->btn_right->gameObject());
    EXPECT_EQ(Game()->curId, 1);
    EXPECT_EQ(Game()->points.size(), LinkPointManager::inst().GetCp(1)->points.size());
}

// A tap 0.2 seconds after the first is dropped, not queued: the index is still 1 and goes to 2
// only with the third tap, 0.6 seconds later.
TEST_F(LinkNumberTest, ASecondArrowTapWithinTheCoolDownIsDropped) {
    LinkNumberWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Tap(&w->btn_right->gameObject());
    e.RunSeconds(0.2);
    Tap(&w->btn_right->gameObject());
    EXPECT_EQ(Game()->curId, 1);
    e.RunSeconds(0.6);
    Tap(&w->btn_right->gameObject());
    EXPECT_EQ(Game()->curId, 2);
}

TEST_F(LinkNumberTest, PointsAndLinesGoBackToTheirPoolsPictureAfterPicture) {
    ASSERT_NE(Open(), nullptr);
    std::size_t most = 0;
    // The picture with the most points decides how many objects the pools ever need at one time.
    for (auto& lps : LinkPointManager::inst().lk_lvs) most = std::max(most, lps.points.size());
    // Fifty pictures go round the whole list several times, so the largest one is certain to come
    // up and a leak of even one object per picture would show.
    for (int k = 0; k < 50; ++k) {
        LinkAll();
        ASSERT_TRUE(Game()->isEnd()) << "picture " << k;
        // Called directly, while the end sequence of the linked picture is still waiting, so each
        // round leaves one to be cancelled.
        Game()->OnNext();
    }
    EXPECT_EQ(PooledObjects(LinkPointGame::kPointPool), static_cast<int>(most));
    EXPECT_EQ(PooledObjects(LinkPointGame::kLinePool), static_cast<int>(most) - 1);
    // Longer than the three seconds of the end sequence, so a wait that was not cancelled would
    // have opened its window by now.
    e.RunSeconds(3.5);
    EXPECT_EQ(TopWindow<CommonNextWindow>(), nullptr) << "no continue window left over from the last picture";
}

TEST_F(LinkNumberTest, ACantoneseVoiceSettingSpeaksCantonese) {
    // Set before the game opens, so that the first number is already spoken in Cantonese.
    SettingManager::inst().VoiceType = static_cast<int>(GameConfig::VoiceType::YUE);
    ASSERT_NE(Open(), nullptr);
    TapPoint(1);
    EXPECT_TRUE(SaysNumber("yue", 1));
    EXPECT_FALSE(SaysNumber("cn", 1));
    e.RunSeconds(0.1);
    const int count = static_cast<int>(Game()->points.size());
    for (int n = 2; n <= count; ++n) {
        TapPoint(n);
        e.RunSeconds(0.1);
    }
    // The praise changes with the voice too: 40100112 here, 40100111 with Mandarin.
    EXPECT_TRUE(Praise(40100112));
}

TEST_F(LinkNumberTest, WithoutAnyPlayablePictureTheWindowSaysSoAndCloses) {
    // Text that does not parse leaves an empty list. The window works with that list and does not
    // go back to the shipped file.
    LinkPointManager::inst().InitFromText("this is not json", {});
    LinkNumberWindow* w = Open();
    ASSERT_NE(w, nullptr);
    engine::Handle<LinkNumberWindow> window(w);
    e.RunFrames(3);
    EXPECT_FALSE(window) << "back to the menu";
    bool said = false;
    // Searches the whole world, because the window has closed and the message stands in a box
    // outside it.
    for (auto* label : world().FindObjectsOfType<toolkit::Label>()) said |= label->text() == LinkNumberWindow::NO_PICTURES;
    EXPECT_TRUE(said) << "the box says why";
    // Even this short visit has to hide the banner as often as it showed it.
    EXPECT_EQ(services->Count("banner-show"), services->Count("banner-hide"));
}

// A copy of the resources root whose model file has broken pictures.
class BrokenModelsTest : public LinkNumberTest {
protected:
    // Breaks the first three pictures, each in a different way, and leaves the others as shipped.
    // The fourth is then the first that can be played.
    static std::string Broken() {
        std::ifstream in(std::string(ACORN_TEST_RESOURCES_DIR) + "/LinkPoint/models.txt");
        nlohmann::ordered_json models = nlohmann::ordered_json::parse(in);
        auto& list = models["models"];
        list[0]["path"] = "LinkPoint/pic/no_such_picture";  // a picture with no texture
        list[1]["points"] = nlohmann::ordered_json::array();  // no points
        list[2]["points"][3].erase("y");                      // a point without y
        return models.dump(1);
    }
};

TEST_F(BrokenModelsTest, BrokenPicturesAreLeftOutWithOneLineEachAndTheRestPlay) {
    shelltest::LogLines log;
    const auto lines = [&] { return log.testsupport::LogCapture::Count("LinkPoint/models: picture"); };
    // Tells the parser whether a picture has its file, which is how the renamed path of the first
    // picture is found out.
    LinkPointManager::inst().InitFromText(Broken(), [](const std::string& path) {
        return std::ifstream(std::string(ACORN_TEST_RESOURCES_DIR) + "/" + path + ".png").good();
    });
    EXPECT_EQ(lines(), 3);
    // Ten shipped pictures less the three broken ones.
    EXPECT_EQ(LinkPointManager::inst().Count(), 7);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Game()->lps->path, "LinkPoint/pic/house") << "the first good picture opens";
    LinkAll();
    EXPECT_TRUE(Game()->isEnd());
    EXPECT_EQ(lines(), 3) << "nothing more is logged while playing";
}

TEST_F(LinkNumberTest, TheModelFileIsReadFromTheResourcesAndMissingPicturesAreLeftOut) {
    shelltest::LogLines log;
    LinkPointManager& m = LinkPointManager::inst();
    // Init is expected to read the file again, which it does only with the flag cleared.
    m.isInit = false;
    m.Init();
    EXPECT_EQ(m.Count(), 10);
    EXPECT_EQ(log.Errors(), 0);
    // A wrong path must give an empty list, not keep the ten pictures read just before. The
    // fixture sets the path back for the next test.
    m.path = "LinkPoint/no_such_file";
    m.isInit = false;
    m.Init();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(log.Errors(), 2) << "the loader's line and ours";
}

// --- the shipped pictures ---

// The pictures' outlines run through their points: every segment between
// consecutive points (and the closing one) lies on the drawn shape.
TEST(LinkPictures, EachPictureIsDrawnAlongItsDots) {
    const std::string root = ACORN_TEST_RESOURCES_DIR;
    std::ifstream in(root + "/LinkPoint/models.txt");
    std::stringstream text;
    text << in.rdbuf();
    auto pics = LinkModelFile::Parse(text.str(), [&](const std::string& p) {
        return std::ifstream(root + "/" + p + ".png").good();
    });
    ASSERT_GE(pics.size(), 8u);
    for (const LinkPoints& lps : pics) {
        SDL_Surface* loaded = IMG_Load((root + "/" + lps.path + ".png").c_str());
        ASSERT_NE(loaded, nullptr) << lps.path;
        // RGBA32 means the byte order R, G, B, A on any machine, so alpha is the fourth byte of
        // each pixel. The converted surface is a copy, and the loaded one can be freed at once.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(s->w, lps.width);
        ASSERT_EQ(s->h, lps.height);
        // Points count from the centre of the picture with y upwards, pixels from the top left
        // corner with y downwards. In a picture of 400 by 300, the point (-50, 100) is pixel 150,
        // 50.
        auto alphaAt = [&](float x, float y) {
            const int px = static_cast<int>(std::lround(s->w / 2.0f + x));
            const int py = static_cast<int>(std::lround(s->h / 2.0f - y));
            // Outside the picture counts as fully transparent, so a point beyond the edge fails
            // the test and does not read past the pixels.
            if (px < 0 || py < 0 || px >= s->w || py >= s->h) return 0;
            // Rows are pitch bytes apart, which can be more than four times the width.
            return static_cast<int>(static_cast<const Uint8*>(s->pixels)[py * s->pitch + px * 4 + 3]);
        };
        const auto& pts = lps.points;
        ASSERT_GE(pts.size(), 4u) << lps.path;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const auto& a = pts[i];
            // The modulo joins the last point to the first, so the closing segment is checked as
            // well.
            const auto& b = pts[(i + 1) % pts.size()];
            // Points closer than this are refused, whether or not the drawing runs through them.
            EXPECT_GE(std::hypot(b.x - a.x, b.y - a.y), 70.0f) << lps.path << " points " << i + 1 << " apart";
            // Samples the segment in steps of a tenth. Should rounding leave out the far end, it
            // is still covered, since it is the start of the next segment.
            for (float t = 0; t <= 1.0f; t += 0.1f)
                EXPECT_GT(alphaAt(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t), 128)
                    << lps.path << ": segment " << i + 1 << " at " << t << " leaves the drawing";
        }
        SDL_FreeSurface(s);
    }
}

}  // namespace
