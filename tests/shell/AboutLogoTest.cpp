/*
 * Covers the logo sequence and the about window's copy button. The logo test samples the picture
 * shown in each virtual frame and compares the run of names, while the copy test taps the QR code
 * and reads the host clipboard and the message boxes.
 */
#include <gtest/gtest.h>

#include "data/settings/SettingManager.h"
#include "engine/HostServices.h"
#include "engine/Texture.h"
#include "shell/about/AboutUsWindow.h"
#include "shell/about/LogoWindow.h"
#include "ShellFixture.h"
#include "toolkit/Texture.h"
#include "ui/overlay/MessageBoxManager.h"

namespace {

using AboutLogoTest = shelltest::ShellTest;

TEST_F(AboutLogoTest, TheLogoPlaysItsPicturesAndReportsEachPass) {
    ASSERT_EQ(SettingManager::inst().LogoCount, 5);
    LogoWindow* logo = LogoWindow::inst();
    ASSERT_NE(logo, nullptr);
    int passes = 0;
    logo->LogoPlayFinish = [&] { ++passes; };
    logo->show();
    auto* tex = logo->GetChild<toolkit::Texture>("LOGO");
    ASSERT_NE(tex, nullptr);
    std::vector<std::string> shown;
    // 14 seconds at 30 frames each: long enough for one pass of five pictures and the start of the
    // next, which is why logo_1 appears twice but one pass is reported.
    for (int frame = 0; frame < 14 * 30; ++frame) {
        const std::string name = tex->mainTexture() ? tex->mainTexture()->name : "";
        // Stores changes, not frames. A blank gap between two pictures would add an empty name and
        // fail the comparison.
        if (shown.empty() || shown.back() != name) shown.push_back(name);
        e.RunFrames(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Logo/logo_1", "Logo/logo_2", "Logo/logo_3", "Logo/logo_4", "Logo/logo_5", "Logo/logo_1"}));
    EXPECT_EQ(passes, 1);
}

TEST_F(AboutLogoTest, ALogoWithoutItsPictureChildPlaysNothing) {
    auto* go = world().CreateGameObject("bare");
    go->AddComponent<toolkit::Panel>();
    auto* logo = go->AddComponent<LogoWindow>();
    int passes = 0;
    logo->LogoPlayFinish = [&] { ++passes; };
    logo->show();
    // Longer than the 14 seconds in which a complete logo finishes a pass, so zero passes cannot
    // just mean that it is slow.
    e.RunSeconds(15);
    EXPECT_EQ(passes, 0);
}

TEST_F(AboutLogoTest, CopyingPutsTheAccountOnTheClipboardOncePerTap) {
    AboutUsWindow* about = AboutUsWindow::inst();
    ASSERT_NE(about, nullptr);
    about->show();
    ASSERT_NE(about->btnBarCode.Get(), nullptr);
    ASSERT_NE(about->btnBarCode->mainTexture(), nullptr) << "the QR code";
    Tap(&about->btnBarCode->gameObject());
    Tap(&about->btnBarCode->gameObject());  // inside the cool-down
    EXPECT_EQ(e.engine().host().GetClipboardText(), "橡果乐园");
    MessageBoxManager& boxes = MessageBoxManager::inst();
    ASSERT_NE(boxes.CurrentMsgBox(), nullptr);
    EXPECT_EQ(boxes.CurrentMsgBox()->type, CgMessagerBox::MsgType::OneBtn);
    // A second accepted tap would have left another box waiting in this queue.
    EXPECT_TRUE(boxes.msgs.empty()) << "copied and confirmed once";
}

}  // namespace
