// Sharing on the desktop: the share text, its QR code, and the clipboard.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/HostServices.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "services/share/ClipboardManager.h"
#include "services/share/QrCode.h"
#include "services/share/ShareHelper.h"
#include "support/TestEngine.h"

namespace {

// The three finder squares of a QR code: a dark ring 7 modules wide around
// a light ring and a dark 3x3 centre, in three corners.
bool HasFinder(const std::vector<std::vector<bool>>& m, int top, int left) {
    // Compares all 49 modules, light ones included: (0, 3) and (3, 3) must be dark, while (1, 1)
    // lies between ring and centre and must be light. The caller must pass a corner with 7 modules
    // of room to the right and below, as the indexes are not checked.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const bool ring = y == 0 || y == 6 || x == 0 || x == 6;
            const bool centre = y >= 2 && y <= 4 && x >= 2 && x <= 4;
            if (m[top + y][left + x] != (ring || centre)) return false;
        }
    return true;
}

TEST(QrCode, EncodesTheStoreLinkAsAScannableSquare) {
    const std::string link = "https://play.google.com/store/apps/details?id=org.acornplayroom.app";
    const auto m = QrCode::Modules(link);
    ASSERT_FALSE(m.empty());
    const int n = static_cast<int>(m.size());
    // Sizes start at 21 and grow by 4 per version: 21, 25, 29 and so on.
    EXPECT_EQ((n - 21) % 4, 0) << "a QR version's size";
    for (const auto& row : m) EXPECT_EQ(static_cast<int>(row.size()), n);
    EXPECT_TRUE(HasFinder(m, 0, 0));
    EXPECT_TRUE(HasFinder(m, 0, n - 7));
    EXPECT_TRUE(HasFinder(m, n - 7, 0));
    EXPECT_NE(QrCode::Modules(link + "x"), m) << "another text, another code";
    EXPECT_TRUE(QrCode::Modules("").empty());
}

TEST(QrCode, ThePictureHasAQuietZoneAndScaledModules) {
    testsupport::TestEngine e({.sdl = true});
    const auto m = QrCode::Modules("https://example.com/");
    auto picture = QrCode::Picture("https://example.com/", 6);
    ASSERT_NE(picture, nullptr);
    // The 8 is a margin of four light modules on each side. A code of 25 modules at scale 6 gives
    // (25 + 8) * 6 = 198 pixels.
    EXPECT_EQ(picture->Width(), (static_cast<int>(m.size()) + 8) * 6);
    EXPECT_EQ(picture->Height(), picture->Width());
    // Muted just for the call that is meant to fail, then turned on again so that later tests keep
    // their output.
    engine::Log::SetStderrEnabled(false);
    EXPECT_EQ(QrCode::Picture(""), nullptr);
    engine::Log::SetStderrEnabled(true);
}

TEST(Share, TheTextIsTitleTaglineAndLinkOnThreeLines) {
    EXPECT_EQ(ShareHelper::ShareText("Acorn", "play and learn", "https://x.example/"),
              "Acorn\nplay and learn\nhttps://x.example/");
}

TEST(Clipboard, CopiesToTheHostAndWithoutOneOnlyLogs) {
    {
        // The block ends the engine's life, so the second copy below finds no host.
        testsupport::TestEngine e;
        ClipboardManager::CopyToClipboard("橡果乐园");
        EXPECT_EQ(e.engine().host().GetClipboardText(), "橡果乐园");
    }
    engine::Log::SetStderrEnabled(false);
    ClipboardManager::CopyToClipboard("nowhere");  // no engine: logged, nothing else
    engine::Log::SetStderrEnabled(true);
}

}  // namespace
