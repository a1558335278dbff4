// The overlays drawn: each screen renders from its template without a
// missing sprite, texture or font. ACORN_UI_SHOTS=DIR keeps the pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "support/UITestKit.h"
#include "ui/overlay/CgLoadingManager.h"
#include "ui/overlay/MessageBoxManager.h"
#include "ui/transition/WindowTransformManager.h"

namespace {

// Puts an overlay on screen, saves it as a picture and then turns logged errors into failures.
// ExpectNothingMissing() has to follow Shot(), so that errors raised while drawing are counted as
// well.
class ScreensTest : public uitest::UITest {
protected:
    void SetUp() override { uitest::InitUI(); }
    void Shot(const std::string& name) {
        const char* dir = std::getenv("ACORN_UI_SHOTS");
        std::filesystem::path file = (dir ? std::filesystem::path(dir) : e.dataDir().path()) / (name + ".png");
        RunFrames(1);
        EXPECT_TRUE(e.engine().SaveScreenshot(file));
        // The size tells a drawn picture from an empty or cut-off file.
        EXPECT_GT(std::filesystem::file_size(file), 1000u);
    }
    void ExpectNothingMissing() {
        // ADD_FAILURE does not end the test, so each logged error is listed.
        for (const auto& line : errors()) ADD_FAILURE() << line;
    }
};

TEST_F(ScreensTest, MessageBoxesAndAToast) {
    MessageBoxManager::inst().ShowMessageBoxTwoBtn("是否退出游戏", "是", {}, "不", {}, true);
    // 5 s keeps the toast on screen while the picture is taken.
    MessageBoxManager::inst().ShowMessageBoxNoBtn("暂时没有可用视频", 5);
    Shot("messagebox");
    ExpectNothingMissing();
}

TEST_F(ScreensTest, LoadingScreen) {
    CgLoadingManager::inst().ShowLoadingUI();
    CgLoadingManager::inst().SetProgress(50);
    Shot("loading");
    ExpectNothingMissing();
}

TEST_F(ScreensTest, TransitionHalfWayIn) {
    WindowTransformManager::inst().PlayFirstPart({});
    // The last strip starts 0.4 s in and needs 0.3 s, so it has only just begun to move.
    RunSeconds(0.45);
    Shot("transition");
    ExpectNothingMissing();
}

}  // namespace
