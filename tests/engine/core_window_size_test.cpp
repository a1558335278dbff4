// Window sizes the display cannot offer: a start size or a later one past
// the largest headless screen shrinks, shape kept, and says so; every size
// within it is kept as asked.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

TEST(WindowSize, SizesPastTheLargestHeadlessScreenShrinkShapeKept) {
    testsupport::LogCapture log(engine::LogLevel::Warning);
    testsupport::TempDir data{"acorn-window-size"};
    engine::EngineOptions o;
    o.headless = true;
    o.virtualTime = true;
    o.dataDir = data.path();
    o.width = o.height = 16384;
    engine::Engine e(o);
    ASSERT_TRUE(e.Start());
    EXPECT_EQ(e.screenSize(), std::make_pair(4320, 4320));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "window 16384x16384 is larger than the largest headless screen (7680x4320); using 4320x4320");

    struct Row {
        int w, h, wantW, wantH;
    };
    for (Row row : {Row{1280, 720, 1280, 720}, Row{720, 1280, 720, 1280}, Row{2560, 1440, 2560, 1440},
                    Row{7680, 4320, 7680, 4320}, Row{16384, 720, 7680, 337}, Row{1000, 9000, 480, 4320}}) {
        log.lines.clear();
        e.SetWindowSize(row.w, row.h);
        EXPECT_EQ(e.screenSize(), std::make_pair(row.wantW, row.wantH)) << row.w << "x" << row.h;
        EXPECT_EQ(log.lines.size(), row.w == row.wantW && row.h == row.wantH ? 0u : 1u) << row.w << "x" << row.h;
    }
    // A screenshot is taken at the size in use.
    const auto shot = data.path() / "shot.png";
    ASSERT_TRUE(e.SaveScreenshot(shot));
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 480);
    EXPECT_EQ(png->h, 4320);
    SDL_FreeSurface(png);
}

// The start names an empty compose table for X while SDL starts; what the
// program starts later (a browser for a link) must see the user's own.
TEST(WindowSize, TheComposeTableNamedForTheStartIsNotLeftToOtherPrograms) {
    for (const char* users : {static_cast<const char*>(nullptr), "/home/someone/.XCompose"}) {
        SCOPED_TRACE(users ? users : "(none)");
        if (users) setenv("XCOMPOSEFILE", users, 1);
        else unsetenv("XCOMPOSEFILE");
        testsupport::TempDir data{"acorn-compose"};
        engine::EngineOptions o;
        o.headless = true;
        o.virtualTime = true;
        o.dataDir = data.path();
        engine::Engine e(o);
        ASSERT_TRUE(e.Start());
        const char* now = std::getenv("XCOMPOSEFILE");
        if (users) {
            ASSERT_NE(now, nullptr);
            EXPECT_STREQ(now, users);
        } else {
            EXPECT_EQ(now, nullptr);
        }
    }
    unsetenv("XCOMPOSEFILE");
}

}  // namespace
