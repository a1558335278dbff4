// Every screen shape from a portrait phone to 21:9, with the ads banner up
// and down: the menu, the fruit book and the exit box keep every control
// inside the window and on top where it is drawn, and the corner controls
// answer taps through the real input path.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "AppRun.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/ads/AdsManager.h"
#include "shell/PlatformTool.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"
#include "support/TempDir.h"
#include "toolkit/Automation.h"
#include "toolkit/UICamera.h"
#include "toolkit/UISystem.h"

namespace {

using e2e::AppRun;
using Json = nlohmann::ordered_json;

// One window size to test. The name appears in failure messages only; the names of the test cases
// are built from the numbers.
struct Shape {
    const char* name;
    int width, height;
};
// GoogleTest finds this function by its name and argument type and uses it to print the parameter
// readably instead of as raw bytes.
void PrintTo(const Shape& s, std::ostream* out) { *out << s.name << " " << s.width << "x" << s.height; }

// 4:3, 5:4, 16:10, 16:9, 21:9 and portrait phones.
const Shape kShapes[] = {{"4:3", 1024, 768},  {"4:3 small", 800, 600}, {"5:4", 1280, 1024},
                         {"16:10", 1280, 800}, {"16:9", 1280, 720},    {"16:9 large", 1920, 1080},
                         {"21:9", 2560, 1080}, {"portrait", 720, 1280}, {"portrait tall", 1080, 2400}};

// Returns the first component of the kind, or null when there is none. The pointer leads into the
// caller's JSON, so it is good only as long as that dump lives.
const Json* Component(const Json& object, const std::string& kind) {
    for (const auto& c : object["components"])
        if (c.value("kind", "") == kind) return &c;
    return nullptr;
}

// A control is what a finger can act on.
bool IsControl(const Json& object) {
    for (const char* kind : {"Button", "CgButton", "Toggle", "ScrollView"})
        if (Component(object, kind)) return true;
    return false;
}

// Items of a clipping list scroll in and out of its window by design; the
// list itself is checked instead.
bool InsideAList(const Json& object, const std::map<std::string, const Json*>& byPath) {
    // Each component may name the panel that draws it. An object that is its own panel is the list
    // itself and stays in the check; one drawn by another object's panel is left out, but only if
    // that panel has a clip entry. A panel that does not clip excuses nothing.
    for (const auto& c : object["components"]) {
        if (!c.contains("panel")) continue;
        const std::string panel = c["panel"];
        if (panel == object["path"]) continue;
        auto it = byPath.find(panel);
        if (it == byPath.end()) continue;
        if (const Json* p = Component(*it->second, "Panel"); p && p->contains("clip")) return true;
    }
    return false;
}

// Every control below `prefix`: its rectangle inside the window, and the
// topmost collider under its centre its own. Empty when all hold.
std::string ControlsOffScreen(app::ScriptRunner::Context& ctx, const std::string& prefix, int* checked) {
    // Layout has to run before the dump and the raycasts, so that both see the positions for the
    // present window size and banner.
    toolkit::UISystem::Get().Layout();
    // The path map below and the component pointers all lead into this dump, so it must stay alive
    // and unchanged until the function returns.
    const Json dump = ctx.runner.sceneDump().Dump(ctx.engine.world());
    const auto [w, h] = ctx.engine.screenSize();
    std::map<std::string, const Json*> byPath;
    for (const auto& o : dump["objects"]) byPath[o["path"]] = &o;
    std::ostringstream bad;
    *checked = 0;
    for (const auto& o : dump["objects"]) {
        const std::string path = o["path"];
        // With position 0, rfind is a test for "starts with". The added slash keeps a prefix such
        // as "A/Box" from matching "A/Box2/Btn", and it also leaves out the prefix object itself.
        if (!o.value("active", false) || path.rfind(prefix + "/", 0) != 0 || !IsControl(o)) continue;
        if (InsideAList(o, byPath)) continue;
        // Counted before the checks, so a control that fails one still counts. The callers treat a
        // count of zero as a failure of its own.
        ++*checked;
        if (!o.contains("rect")) {
            bad << "\n  " << path << ": no rectangle";
            continue;
        }
        const Json& r = o["rect"];
        // In a window 1024 wide, a control at x 0 passes with a width of 1025 and fails with 1026.
        const int x = r["x"], y = r["y"], rw = r["w"], rh = r["h"];
        // A pixel of rounding either way.
        if (x < -1 || y < -1 || x + rw > w + 1 || y + rh > h + 1) {
            bad << "\n  " << path << ": " << x << "," << y << " " << rw << "x" << rh << " outside " << w << "x" << h;
            continue;
        }
        // A switched-off button (an arrow at the end of its list) takes no tap.
        if (const Json* b = Component(o, "Button"); b && !b->value("enabled", true)) continue;
        engine::GameObject* go = toolkit::FindByPath(ctx.engine.world(), path);
        // Probes the centre: a control at x 100 with a width of 50 is hit at 125. The collider
        // found may belong to the control or to something below it in the tree, since a child's
        // collider still counts as the control's own.
        auto hit = toolkit::UICamera::Raycast({x + rw * 0.5f, y + rh * 0.5f});
        if (!go || !hit || !hit->object || !(hit->object == go || hit->object->IsChildOf(go)))
            bad << "\n  " << path << ": covered by " << (hit && hit->object ? app::SceneDump::PathOf(*hit->object) : "nothing");
    }
    return bad.str();
}

// Finds an object by its exact path, or gives null. As with Component, the result points into the
// dump passed in.
const Json* DumpedObject(const Json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

// Teaches a runner the extra commands the shape scripts use, so it has to be called before the
// script runs. The commands run after this function has returned, which is why they capture the
// banner setting by value and share the scroll position through a shared pointer.
void AddShapeCommands(app::ScriptRunner& runner, bool bannerOn) {
    // Puts the banner up or down, as the test's setting says.
    runner.RegisterCommand("banner", 0, 0, [bannerOn](app::ScriptRunner::Context& ctx) {
        ctx.Then([bannerOn] {
            if (bannerOn)
                AdsManager::inst().ShowBanner(AdsManager::AdsType::Admob);
            else
                AdsManager::inst().HideBanner(AdsManager::AdsType::Admob);
            return true;
        });
    });
    runner.RegisterCommand("expect-controls-on-screen", 1, 1, [](app::ScriptRunner::Context& ctx) {
        int checked = 0;
        const std::string prefix = ctx.command.args[0];
        // Finding nothing to check is a failure too; otherwise a misspelt prefix would pass every
        // time.
        if (std::string bad = ControlsOffScreen(ctx, prefix, &checked); !bad.empty())
            ctx.Fail("controls not on screen below " + prefix + ":" + bad);
        else if (checked == 0)
            ctx.Fail("no controls below " + prefix);
    });
    // Opens a game as the menu's tile does, and checks the game window's controls.
    runner.RegisterCommand("open-game", 1, 1, [](app::ScriptRunner::Context& ctx) {
        PlatformTool::JumpToGame(std::stoi(ctx.command.args[0]));
    });
    runner.RegisterCommand("expect-game-controls-on-screen", 0, 0, [](app::ScriptRunner::Context& ctx) {
        // Takes whatever window is on top instead of a path, so one command serves every game
        // without knowing the name of its window.
        Window* game = WindowManager::inst().top();
        if (!game || !game->DisplayObject) return ctx.Fail("no game window");
        int checked = 0;
        const std::string prefix = app::SceneDump::PathOf(*game->DisplayObject);
        if (std::string bad = ControlsOffScreen(ctx, prefix, &checked); !bad.empty())
            ctx.Fail("controls not on screen below " + prefix + ":" + bad);
        else if (checked == 0)
            ctx.Fail("no controls below " + prefix);
    });
    // Only the word "on" asks for a set toggle; any other second argument asks for an unset one. A
    // missing object and an object without a Toggle give the same failure.
    runner.RegisterCommand("expect-toggle", 2, 2, [](app::ScriptRunner::Context& ctx) {
        const Json dump = ctx.runner.sceneDump().Dump(ctx.engine.world());
        const Json* o = DumpedObject(dump, ctx.command.args[0]);
        const Json* t = o ? Component(*o, "Toggle") : nullptr;
        if (!t) return ctx.Fail("no toggle at " + ctx.command.args[0]);
        if ((*t)["value"].get<bool>() != (ctx.command.args[1] == "on")) ctx.Fail("the toggle is not " + ctx.command.args[1]);
    });
    // The clip window of a list moves right when its content scrolls left.
    auto scrolledTo = std::make_shared<float>(0);
    // Reads the first number of the panel's clip entry as its horizontal position. An empty result
    // means that the object, its panel or the clip entry is missing, which the two commands below
    // report as a failure.
    auto clipX = [](app::ScriptRunner::Context& ctx) -> std::optional<float> {
        const Json dump = ctx.runner.sceneDump().Dump(ctx.engine.world());
        const Json* o = DumpedObject(dump, ctx.command.args[0]);
        const Json* p = o ? Component(*o, "Panel") : nullptr;
        if (!p || !p->contains("clip")) return std::nullopt;
        return (*p)["clip"][0].get<float>();
    };
    // Stores the position for a later expect-scrolled. There is one stored value for all lists, so
    // remembering a second list overwrites the first.
    runner.RegisterCommand("remember-scroll", 1, 1, [scrolledTo, clipX](app::ScriptRunner::Context& ctx) {
        auto x = clipX(ctx);
        if (!x) return ctx.Fail("no clipping list at " + ctx.command.args[0]);
        *scrolledTo = *x;
    });
    // Compares with the stored position and asks for a move of more than one unit: from 300,
    // "right" needs a value above 301 and any other word one below 299. The new position is then
    // stored, so that several expectations in a row each measure from the one before.
    runner.RegisterCommand("expect-scrolled", 2, 2, [scrolledTo, clipX](app::ScriptRunner::Context& ctx) {
        auto x = clipX(ctx);
        if (!x) return ctx.Fail("no clipping list at " + ctx.command.args[0]);
        const bool right = ctx.command.args[1] == "right";
        if (right ? *x <= *scrolledTo + 1 : *x >= *scrolledTo - 1)
            ctx.Fail("the list did not scroll " + ctx.command.args[1]);
        *scrolledTo = *x;
    });
}

class ScreenShapesTest : public ::testing::TestWithParam<std::tuple<Shape, bool>> {
protected:
    ScreenShapesTest() { engine::Log::SetStderrLevel(engine::LogLevel::Warning); }
    testsupport::TempDir data{"acorn-e2e-shapes"};
};

TEST_P(ScreenShapesTest, EveryControlIsOnScreenAndAnswersATap) {
    const auto [shape, bannerOn] = GetParam();
    AppRun run(data.path(), {"--window", std::to_string(shape.width) + "x" + std::to_string(shape.height)});
    // The commands must be registered before RunFile, because the script uses them.
    run.SetUp([bannerOn](app::ScriptRunner& r) { AddShapeCommands(r, bannerOn); });
    EXPECT_EQ(run.RunFile(std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/shapes/every_shape.txt"), 0)
        << shape.name << (bannerOn ? " with" : " without") << " the banner";
}

// Each of the fifteen games, opened from the menu, on each shape.
TEST_P(ScreenShapesTest, EveryGameKeepsItsControlsOnScreen) {
    const auto [shape, bannerOn] = GetParam();
    std::ostringstream script;
    script << "wait 0.6\n";
    // Each game is opened without closing the one before it, so the new window has to come out on
    // top for the check to look at the right one. The banner command is given again after every
    // opening, so that each check runs with the banner in the state under test.
    for (int game = 0; game < 15; ++game)
        script << "open-game " << game << "\nwait 0.8\nbanner\nexpect-game-controls-on-screen\n";
    script << "quit\n";
    const auto file = data.path() / "games.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before RunFile reads it.
    std::ofstream(file) << script.str();
    AppRun run(data.path(), {"--window", std::to_string(shape.width) + "x" + std::to_string(shape.height)});
    run.SetUp([bannerOn](app::ScriptRunner& r) { AddShapeCommands(r, bannerOn); });
    EXPECT_EQ(run.RunFile(file), 0) << shape.name << (bannerOn ? " with" : " without") << " the banner";
}

// Pictures of the shell on a 4:3, a 21:9 and a portrait screen, for
// scripts/screens.
TEST(Screens, ShootShapes) {
    const std::filesystem::path out = e2e::EnterScreensDir();
    if (out.empty()) GTEST_SKIP() << "set ACORN_SCREENS_DIR to write the screens";
    const char* shots[] = {"loading", "menu", "fruit_list", "fruit_detail", "exit_box", "parent_gate"};
    // Every size gets a fresh data folder and a run of its own, so nothing stored at one size
    // changes the pictures of the next.
    for (const char* size : {"1024x768", "2560x1080", "720x1280"}) {
        testsupport::TempDir data{"acorn-screens-shapes"};
        // Puts the size into the file names, as in shape_1024x768_menu.png, so the three runs
        // don't overwrite each other's pictures.
        const std::string at = std::string("shape_") + size + "_";
        std::ostringstream script;
        // The first picture is taken after two frames, while the loading screen is still expected,
        // and the menu's after a further wait. Paths with a space in them are quoted so that they
        // stay one argument.
        script << "frames 2\nscreenshot " << at << "loading.png\nwait 0.6\nscreenshot " << at << "menu.png\n"
               << "tap \"AllUI/Windows/mainScene/listObj/Scroll View/Grid/0\"\nwait 0.5\n"
               << "screenshot " << at << "fruit_list.png\n"
               << "tap \"AllUI/Windows/FruitsWindow/list/Scroll View/Grid/0\"\nwait 0.5\n"
               << "screenshot " << at << "fruit_detail.png\n"
               << "tap AllUI/Windows/fruitshowwindow/closeBtn\nwait 0.3\nkey Escape\nwait 0.5\n"
               << "screenshot " << at << "exit_box.png\n"
               << "tap \"AllUI/MessageBox/MessageBox/HasBtnWidget/Box/Btn2\"\nwait 0.3\n"
               << "tap AllUI/Windows/FruitsWindow/closeBtn\nwait 0.6\n"
               << "tap AllUI/Windows/mainScene/mainParent/setBtn\nwait 0.5\n"
               << "screenshot " << at << "parent_gate.png\nquit\n";
        const auto file = data.path() / "shapes.txt";
        std::ofstream(file) << script.str();
        e2e::AppRun run(data.path(), {"--window", size});
        EXPECT_EQ(run.RunFile(file), 0) << size;
        // These names are relative, so they are looked up in the current directory.
        for (const char* name : shots) EXPECT_TRUE(std::filesystem::exists(at + name + ".png")) << at << name;
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each one
// unique. A ratio such as "4:3" would be refused, hence 1024x768Banner and 1024x768NoBanner.
std::string ShapeName(const ::testing::TestParamInfo<std::tuple<Shape, bool>>& info) {
    const auto& [shape, bannerOn] = info.param;
    return std::to_string(shape.width) + "x" + std::to_string(shape.height) + (bannerOn ? "Banner" : "NoBanner");
}

// Nine shapes with the banner on and off make 18 cases for each of the two parameterized tests.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::Bool()), ShapeName);

}  // namespace
