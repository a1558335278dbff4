// Every touch answers: a pressed tile, card, key or answer button gives way
// under the finger and clicks when let go; an arrow that could not move its
// list is dimmed and takes no press. All through the real input path, as the
// dump shows it to an outside program.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "AppRun.h"
#include "engine/Log.h"
#include "support/TempDir.h"

namespace {

using e2e::AppRun;
using Json = nlohmann::json;

// The paths below are built from this one, so it has to be defined first: strings at this level
// are initialized in the order they stand in the file. It ends in a slash, ready for a child's
// path.
const std::string kMenu = "AllUI/Windows/mainScene/";
const std::string kTile0 = kMenu + "listObj/Scroll View/Grid/0";
const std::string kLeft = kMenu + "mainParent/leftBtn";
const std::string kRight = kMenu + "mainParent/rightBtn";

// Gives each test a data folder and a folder for its dumps. A test writes a script that dumps the
// scene at chosen moments, runs it to the end with RunScript, and only then reads the dumps back
// and compares them.
class TouchFeedbackTest : public ::testing::Test {
protected:
    TouchFeedbackTest() { engine::Log::SetStderrLevel(engine::LogLevel::Warning); }

    // Runs `script` with its "@/" files in a fresh folder; the exit code.
    int RunScript(std::string script) {
        // Turns "dump @/menu.json" into a dump to that file in the output folder. The search
        // starts from the front again after each replacement, so it ends only if the folder's own
        // path brings in no new "@/".
        for (std::size_t at = script.find("@/"); at != std::string::npos; at = script.find("@/"))
            script.replace(at, 2, out.path().string() + "/");
        // The application is gone once this function returns, so the tests have nothing but the
        // dump files to judge by.
        AppRun run(data.path());
        return run.RunFile(out.Write("script.txt", script));
    }
    // A missing or broken file makes the parse throw, so the tests first assert that the script
    // ran to its end.
    Json Dump(const std::string& name) {
        std::ifstream in(out / name);
        return Json::parse(in);
    }
    static const Json* Object(const Json& dump, const std::string& path) {
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return &o;
        return nullptr;
    }
    // The pointer leads into the dump given, so keep that dump in a variable for as long as the
    // result is used.
    static const Json* Component(const Json& dump, const std::string& path, const std::string& kind) {
        if (const Json* o = Object(dump, path))
            for (const auto& c : (*o)["components"])
                if (c["kind"] == kind) return &c;
        return nullptr;
    }
    // Gives -1 when the object or its rectangle is missing. ExpectGaveWay turns that into a
    // failure on either side: a resting width must be above 0, and a pressed one above 0.8 of it.
    static int Width(const Json& dump, const std::string& path) {
        const Json* o = Object(dump, path);
        return o && o->contains("rect") ? (*o)["rect"]["w"].get<int>() : -1;
    }
    // Unlike a width, a left edge can be negative once the list has scrolled, so a missing one is
    // an empty result and not -1.
    static std::optional<int> Left(const Json& dump, const std::string& path) {
        const Json* o = Object(dump, path);
        if (!o || !o->contains("rect")) return std::nullopt;
        return (*o)["rect"]["x"].get<int>();
    }
    // Lit: takes presses and shows at full strength; dimmed: neither.
    static bool Lit(const Json& dump, const std::string& arrow) {
        const Json* button = Component(dump, arrow, "Button");
        const Json* sprite = Component(dump, arrow, "Sprite");
        // Recorded as a failure here because the false returned next would satisfy a caller that
        // expects the arrow to be dimmed.
        EXPECT_TRUE(button && sprite) << arrow;
        if (!button || !sprite) return false;
        const bool enabled = (*button)["enabled"].get<bool>();
        const bool strong = (*sprite)["alpha"].get<double>() > 0.9;
        // Half a state, enabled but faint or disabled but strong, fails here whatever the caller
        // expects.
        EXPECT_EQ(enabled, strong) << arrow << ": a dimmed arrow takes no press, a lit one does";
        return enabled && strong;
    }
    // Looks at the sounds listed at the moment of the dump, so the result depends on when the
    // script took it.
    static bool Clicking(const Json& dump) {
        for (const auto& s : dump["sounds"])
            if (s["clip"] == "sound/click1") return true;
        return false;
    }

    testsupport::TempDir data{"acorn-e2e"}, out{"acorn-e2e-out"};
};

// What a pressed thing must do: shrink a little while held (not vanish),
// and click on release.
void ExpectGaveWay(int rest, int pressed, const std::string& what) {
    // A resting width of 200 asks for a pressed width between 160 and 194, both excluded. A failed
    // assertion leaves only this function; the calling test goes on.
    ASSERT_GT(rest, 0) << what;
    EXPECT_LT(pressed, rest * 0.97) << what << " gives way under the finger";
    EXPECT_GT(pressed, rest * 0.8) << what << " stays under the finger";
}

TEST_F(TouchFeedbackTest, AMenuTileAndAFruitCardGiveWayAndClick) {
    const std::string card = "AllUI/Windows/FruitsWindow/list/Scroll View/Grid/0";
    // Each dump of a held control is taken a few frames after the press and before the release, so
    // that the shrinking has time to show. The dump before the press gives the width at rest.
    ASSERT_EQ(RunScript("wait 0.6\n"
                        "dump @/menu.json\n"
                        "press \"" + kTile0 + "\"\n"
                        "frames 6\n"
                        "dump @/tile.json\n"
                        "release\n"
                        "expect-sound sound/click1\n"
                        "wait 0.6\n"
                        "expect-window FruitsWindow\n"
                        "dump @/book.json\n"
                        "press \"" + card + "\"\n"
                        "frames 6\n"
                        "dump @/card.json\n"
                        "release\n"
                        "expect-sound sound/click1\n"
                        "wait 0.6\n"
                        "expect-window FruitShowWindow\n"),
              0);
    ExpectGaveWay(Width(Dump("menu.json"), kTile0), Width(Dump("tile.json"), kTile0), "the menu tile");
    ExpectGaveWay(Width(Dump("book.json"), card), Width(Dump("card.json"), card), "the fruit card");
    EXPECT_FALSE(Clicking(Dump("tile.json"))) << "the click comes with the release, once the press is a tap";
}

TEST_F(TouchFeedbackTest, TheMenuArrowsDimWhereTheListEnds) {
    std::string script = "wait 0.6\ndump @/start.json\n";
    // Six nudges bring the last games in; each one clicks.
    for (int i = 0; i < 6; ++i) script += "tap \"" + kRight + "\"\nexpect-sound sound/click1\nwait 0.7\n";
    // The end state is dumped before one more tap on the same arrow, so the two last dumps differ
    // only by what that tap and the wait did.
    script += "wait 1\ndump @/end.json\n"
              "tap \"" + kRight + "\"\n"
              "wait 1\ndump @/again.json\n";
    ASSERT_EQ(RunScript(script), 0);

    const Json start = Dump("start.json"), end = Dump("end.json"), again = Dump("again.json");
    EXPECT_FALSE(Lit(start, kLeft)) << "nothing lies to the left of the first game";
    EXPECT_TRUE(Lit(start, kRight));
    EXPECT_TRUE(Lit(end, kLeft));
    EXPECT_FALSE(Lit(end, kRight)) << "the last game is in";

    // A press on the dimmed arrow moves nothing and says nothing.
    ASSERT_TRUE(Left(end, kTile0).has_value());
    // Two empty results would compare equal; the assertion above keeps a missing tile from
    // passing.
    EXPECT_EQ(Left(again, kTile0), Left(end, kTile0));
    EXPECT_FALSE(Clicking(again));
    EXPECT_FALSE(Lit(again, kRight));
}

TEST_F(TouchFeedbackTest, TheParentGateKeysAndACountingAnswerClick) {
    const std::string key = "AllUI/Windows/parentcenterenterwindow/Sprite/Grid/btn_3";
    const std::string answer = "AllUI/Windows/ShuCandyWindow/content/anw1";
    // One run covers both controls. The gate has to be closed again before the menu's arrow can be
    // tapped further on.
    std::string script = "wait 0.6\n"
                         "tap \"" + kMenu + "mainParent/setBtn\"\n"
                         "expect-sound sound/click1\n"
                         "wait 0.8\n"
                         "expect-window ParentCenterEnterWindow\n"
                         "dump @/gate.json\n"
                         "press \"" + key + "\"\n"
                         "frames 6\n"
                         "dump @/key.json\n"
                         "release\n"
                         "expect-sound sound/click1\n"
                         "wait 0.6\n"
                         "tap \"AllUI/Windows/parentcenterenterwindow/btn_Close\"\n"
                         "wait 0.8\n"
                         "expect-no-window ParentCenterEnterWindow\n";
    // Moves the menu to its end, as the arrow test does, so that tile 12 can be tapped.
    for (int i = 0; i < 6; ++i) script += "tap \"" + kRight + "\"\nwait 0.7\n";
    script += "wait 1.2\n"
              "tap \"" + kMenu + "listObj/Scroll View/Grid/12\"\n"
              "wait 0.8\n"
              "expect-window ShuCandyWindow\n"
              "dump @/candy.json\n"
              "press \"" + answer + "\"\n"
              "frames 6\n"
              "dump @/answer.json\n"
              "release\n"
              "expect-sound sound/click1\n";
    ASSERT_EQ(RunScript(script), 0);
    ExpectGaveWay(Width(Dump("gate.json"), key), Width(Dump("key.json"), key), "the gate's key");
    ExpectGaveWay(Width(Dump("candy.json"), answer), Width(Dump("answer.json"), answer), "the answer button");
}

// A key of the instruments answers with its own note, not a click on top of
// it, and goes down under the finger.
TEST_F(TouchFeedbackTest, APianoKeyGoesDownAndPlaysItsNote) {
    const std::string key = "AllUI/Windows/PianoWindow/svKey/Scroll View/Grid/0";
    std::string script = "wait 0.6\n";
    for (int i = 0; i < 6; ++i) script += "tap \"" + kRight + "\"\nwait 0.7\n";
    // Both the width and the sounds are read from down.json, taken while the key is still held, so
    // the note must start with the press and not with the release.
    script += "wait 1.2\n"
              "tap \"" + kMenu + "listObj/Scroll View/Grid/13\"\n"
              "wait 0.8\n"
              "expect-window PianoWindow\n"
              "dump @/piano.json\n"
              "press \"" + key + "\"\n"
              "frames 4\n"
              "dump @/down.json\n"
              "release\n";
    ASSERT_EQ(RunScript(script), 0);
    const Json down = Dump("down.json");
    ExpectGaveWay(Width(Dump("piano.json"), key), Width(down, key), "the piano key");
    EXPECT_FALSE(Clicking(down));
    bool note = false;
    // Any sound from the "effect" source counts as the note; which clip it plays is not compared.
    // The check above has already ruled out the click.
    for (const auto& s : down["sounds"]) note |= s["source"] == "effect";
    EXPECT_TRUE(note) << down["sounds"].dump();
}

}  // namespace
