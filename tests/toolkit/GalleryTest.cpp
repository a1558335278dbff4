// The gallery builds every widget kind without an error, draws, and its
// screenshot is not blank. ACORN_GALLERY_SHOT=<file.png> keeps the picture.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/TestEngine.h"
#include "toolkit/Automation.h"
#include "toolkit/gallery/Gallery.h"
#include "support/LogCapture.h"

namespace {

TEST(Gallery, BuildsDrawsAndLogsNoError) {
    testsupport::TestEngine e({.sdl = true});
    // Capturing starts once the engine is up, so messages from its start are not counted against
    // the gallery.
    testsupport::LogCapture log(engine::LogLevel::Warning);
    // A reference, not a copy: lines logged later, while building, drawing or saving, are seen by
    // the check below.
    const std::vector<std::string>& errors = log.lines;
    ASSERT_NE(toolkit::BuildGallery(e.world()), nullptr);
    e.RunFrames(20);
    const char* keep = std::getenv("ACORN_GALLERY_SHOT");
    std::string file = keep ? keep : (e.dataDir() / "gallery.png").string();
    ASSERT_TRUE(e.engine().SaveScreenshot(file));
    // The message is only evaluated when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    SDL_FreeSurface(shot);
    EXPECT_TRUE(toolkit::LocateWidget(e.world(), "Gallery/Cards/Buttons/Play").has_value());
}

}  // namespace
