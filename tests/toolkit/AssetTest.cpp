// Atlas files, fonts and text layout.
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fstream>

#include "ToolkitTestSupport.h"
#include "toolkit/AtlasImage.h"
#include "toolkit/Font.h"
#include "toolkit/Label.h"
#include "toolkit/TextLayout.h"

namespace {
using namespace tktest;
using namespace toolkit;

// Adds image files and a log capture to UiTest. The capture begins after the base has been
// constructed, so lines logged during that construction stay out of the counts.
struct Assets : UiTest {
    LogCapture log;
    // Takes the path without its extension, just as atlas files name images, and appends .png. The
    // folder is created first because saving does not do so. The pixels stay blank, as only the
    // size matters to these tests.
    void Png(const std::string& path, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        std::filesystem::create_directories((e.resourcesDir() / path).parent_path());
        IMG_SavePNG(s, (e.resourcesDir() / (path + ".png")).c_str());
        SDL_FreeSurface(s);
    }
};

TEST_F(Assets, AtlasNamesRectanglesOfASheetOrWholeImagesWithBorders) {
    Png("ui/sheet", 64, 64);
    Png("ui/star", 20, 10);
    // Two entries are wrong by their numbers: 'outside' reaches 50 + 30 = 80 on a 64 pixel sheet,
    // and the borders of 'bad_border' need 9 + 9 = 18 of its 10 pixels.
    e.resourcesDir().Write("ui/common.atlas", R"({"sheet": "ui/sheet", "sprites": {
        "btn": {"rect": [0, 0, 40, 20], "border": [5, 6, 7, 8]},
        "star": {"image": "ui/star"},
        "outside": {"rect": [50, 50, 30, 30]},
        "bad_border": {"rect": [0, 20, 10, 10], "border": [9, 0, 9, 0]},
        "nothing": {},
        "gone": {"image": "ui/missing"}}})");
    auto atlas = Atlas::Load("ui/common");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas, Atlas::Load("ui/common"));  // cached
    // Entries without a usable image or rectangle are left out and the rest keep the order of the
    // file. 'bad_border' stays because its rectangle is good; it only loses the border.
    EXPECT_EQ(atlas->GetListOfSprites(), (std::vector<std::string>{"btn", "star", "bad_border"}));
    const AtlasSprite* btn = atlas->GetSprite("btn");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->rect.w, 40);
    EXPECT_EQ(btn->border, glm::ivec4(5, 6, 7, 8));
    const AtlasSprite* star = atlas->GetSprite("star");
    EXPECT_EQ(star->rect.w, 20);
    EXPECT_EQ(star->rect.h, 10);
    EXPECT_FALSE(atlas->GetSprite("bad_border")->hasBorder());
    EXPECT_EQ(log.Count("'outside' lies outside"), 1);
    EXPECT_EQ(log.Count("'nothing' has neither"), 1);
    EXPECT_EQ(log.Count("sprite 'gone' is missing"), 1);
    EXPECT_EQ(log.Count("border of sprite 'bad_border'"), 1);
    EXPECT_EQ(atlas->GetSprite("unknown"), nullptr);
    // Asked a second time on purpose: the count below allows one warning per unknown name, not one
    // per lookup.
    EXPECT_EQ(atlas->GetSprite("unknown"), nullptr);
    EXPECT_EQ(log.Count("no sprite named 'unknown'"), 1);
}

// Follows the decoded flag through loading, layout, drawing and an explicit request. Loading and
// layout must leave it false, and a draw may set it only for the image it shows.
TEST_F(Assets, AtlasImagesDecodeOnFirstDrawAndSizesNeedNoPixels) {
    Png("ui/sheet", 64, 32);
    Png("ui/icon", 24, 12);
    e.resourcesDir().Write("ui/lazy.atlas", R"({"sheet": "ui/sheet", "sprites": {
        "a": {"rect": [0, 0, 32, 32], "border": [4, 4, 4, 4]}, "b": {"rect": [32, 0, 32, 32]},
        "icon": {"image": "ui/icon"}}})");
    auto atlas = Atlas::Load("ui/lazy");
    ASSERT_NE(atlas, nullptr);
    const AtlasSprite* a = atlas->GetSprite("a");
    const AtlasSprite* icon = atlas->GetSprite("icon");
    ASSERT_TRUE(a && icon && a->image && icon->image);
    EXPECT_EQ(a->image, atlas->GetSprite("b")->image);  // one image per file
    EXPECT_FALSE(a->image->decoded());
    EXPECT_FALSE(icon->image->decoded());

    // Layout reads the size from the file's header.
    Sprite* sprite = Make("S")->AddComponent<Sprite>();
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("icon");
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->width(), 24);
    EXPECT_EQ(sprite->height(), 12);
    EXPECT_FALSE(icon->image->decoded());

    Canvas canvas;
    canvas.Draw();
    EXPECT_TRUE(icon->image->decoded());
    EXPECT_FALSE(a->image->decoded());  // nothing showed the sheet
    // Asking for the decoded sprite is the other way to get pixels, without any draw. The texture
    // is 64 wide because it holds the whole sheet and not just the 32 pixels of 'a'.
    ASSERT_NE(atlas->GetDecodedSprite("a"), nullptr);
    EXPECT_TRUE(a->image->decoded());
    EXPECT_EQ(a->texture->Width(), 64);
    // The message is evaluated only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(Assets, AnAtlasImageThatCannotBeDecodedDrawsNothingAndSaysSoOnce) {
    Png("ui/good", 16, 16);
    // A PNG header promising 16 x 16 with nothing after it.
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length is given because the text contains zero bytes that would otherwise end it. The 16
    // bytes are the chunk length 13, the name IHDR, then width and height of 16 each.
    bytes += std::string("\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10", 16);
    e.resourcesDir().Write("ui/cut.png", bytes);
    e.resourcesDir().Write("ui/broken.atlas", R"({"sprites": {"cut": {"image": "ui/cut"}, "good": {"image": "ui/good"}}})");
    auto atlas = Atlas::Load("ui/broken");
    ASSERT_NE(atlas, nullptr);
    ASSERT_NE(atlas->GetSprite("cut"), nullptr);  // known by its header
    Sprite* sprite = Make("S")->AddComponent<Sprite>();
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("cut");
    sprite->SetDimensions(16, 16);
    Canvas canvas;
    // Draws repeatedly so that a decode retried on each frame would show up as more than one log
    // line.
    for (int i = 0; i < 3; ++i) canvas.Draw();
    EXPECT_EQ(atlas->GetDecodedSprite("cut"), nullptr);
    EXPECT_NE(atlas->GetDecodedSprite("good"), nullptr);
    // No line at all fails this check as well, hence the test for an empty list before front().
    EXPECT_EQ(log.Count("ui/cut"), 1) << (log.lines.empty() ? "" : log.lines.front());
}

// Each bad file fails at a different point: 'short' stops before the size, 'no_png' has another
// signature, 'zero_wide' has width 0, and 'huge' claims 0x7f000000, over two billion pixels. All
// must give no size rather than a wrong one.
TEST_F(Assets, PngSizeComesFromTheHeaderOrNotAtAll) {
    Png("ok", 300, 7);
    const std::string sig = "\x89PNG\r\n\x1a\n";
    const std::string ihdr("\0\0\0\x0dIHDR", 8);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"short", sig + ihdr},
        {"no_png", "GIF89a" + std::string(30, '\0')},
        {"zero_wide", sig + ihdr + std::string("\0\0\0\0\0\0\0\x10", 8)},
        {"huge", sig + ihdr + std::string("\x7f\0\0\0\0\0\0\x10", 8)},
    };
    EXPECT_EQ(PngSize(e.resourcesDir() / "ok.png"), glm::ivec2(300, 7));
    EXPECT_EQ(PngSize(e.resourcesDir() / "none.png"), std::nullopt);
    for (const Case& c : cases) EXPECT_EQ(PngSize(e.resourcesDir().Write(c.name, c.bytes)), std::nullopt) << c.name;
}

TEST_F(Assets, TextThatIsNoAtlasGivesNothing) {
    // The text is valid JSON, but 'sprites' is an array where names are needed, so the failure
    // lies in its shape and not in parsing.
    e.resourcesDir().Write("ui/bad.atlas", R"({"sprites": [1, 2]})");
    EXPECT_EQ(Atlas::Load("ui/bad"), nullptr);
    EXPECT_EQ(log.Count("atlas ui/bad: not an atlas"), 1);
}

TEST_F(Assets, FontsComeFromTheResourcesFolderOrFallBackToTheDefault) {
    auto def = Font::Default();
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def, Font::Default());
    // A missing font gives the shared default itself, not a null and not a second copy.
    EXPECT_EQ(Font::Load("fonts/none"), def);
    EXPECT_EQ(log.Count("fonts/none"), 1);
    auto* label = Make("L")->AddComponent<Label>();
    label->SetText("你好 Hello");
    label->ProcessText();
    EXPECT_GT(label->width(), 80);
    EXPECT_GT(label->height(), 20);
}

// A damaged font gives way to the next font of the list that has the
// label's characters, with one line for the broken one.
TEST_F(Assets, ADamagedFontFallsBackToTheNextThatCoversTheText) {
    const std::filesystem::path cjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    const std::filesystem::path latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The paths are those of a particular Linux font setup, so the test is skipped where either
    // file is absent.
    if (!std::filesystem::exists(cjk) || !std::filesystem::exists(latin)) GTEST_SKIP() << "needs both system fonts";
    // Damaged copies of the CJK font: cut short, and overwritten with zeros.
    std::ifstream in(cjk, std::ios::binary);
    std::string head(256 * 1024, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    const auto cut = e.dataDir().Write("cut.ttc", head);
    const auto zeros = e.dataDir().Write("zeros.ttc", std::string(head.size(), '\0'));
    struct Row {
        std::vector<std::filesystem::path> fonts;
        std::string text;
        std::filesystem::path drawnWith;
    };
    // In the first row both damaged files fail, the Latin font opens but lacks the Chinese
    // characters, and the CJK font is used: two errors. Empty text asks for no characters, so the
    // first font that opens will do.
    for (const Row& row : {Row{{cut, zeros, latin, cjk}, "苹果 Apple", cjk}, Row{{cut, latin, cjk}, "Apple", latin},
                           Row{{zeros, cjk}, "", cjk}, Row{{cjk, latin}, "苹果", cjk}}) {
        SCOPED_TRACE(row.text);
        // Earlier rows have already tried the same damaged files, yet each row expects its errors
        // afresh. Setting the list must therefore also forget past failures.
        Font::SetFallbacks(row.fonts);
        log.lines.clear();
        auto* label = Make("L")->AddComponent<Label>();
        label->SetText(row.text);
        label->ProcessText();
        // A second label with the same text must find the remembered result and add no log line.
        auto* second = Make("L2")->AddComponent<Label>();
        second->SetText(row.text);
        second->ProcessText();
        ASSERT_NE(Font::ForText(row.text), nullptr);
        EXPECT_EQ(Font::ForText(row.text)->name(), row.drawnWith.string());
        if (!row.text.empty()) {
            EXPECT_GT(label->printedSize().x, 40);
            EXPECT_GT(second->printedSize().y, 10);
        }
        // One line for each broken font that was tried, however many labels.
        int broken = 0;
        for (const auto& f : row.fonts) broken += f == cut || f == zeros;
        const int tried = row.fonts.front() == cjk ? 0 : broken;
        EXPECT_EQ(log.Count("font: cannot open"), tried) << log.All();
        EXPECT_EQ(log.Count("falls back to the next font"), tried);
    }
    // A font the template names gives way as well.
    Font::SetFallbacks({latin, cjk});
    auto* named = Make("N")->AddComponent<Label>();
    // The damaged font is set on the label itself. The first fallback cannot draw these
    // characters, so the text has to pass on to the CJK font.
    named->SetFont(Font::FromFile(cut));
    named->SetText("苹果");
    named->ProcessText();
    EXPECT_GT(named->printedSize().x, 20);
}

// Widths are measured with the font in use, so the cases do not depend on its metrics. One pixel
// less than 'aa aa' forces a break at the space, and one pixel more lets both words stay together.
TEST_F(UiTest, LinesBreakAtSpacesAndBetweenChineseCharacters) {
    TTF_Font* f = Font::Default()->Get(20);
    ASSERT_NE(f, nullptr);
    int spaceW = 0, h = 0, oneW = 0, twoWordsW = 0;
    TTF_SizeUTF8(f, "the ", &spaceW, &h);
    TTF_SizeUTF8(f, "aa aa", &twoWordsW, &h);
    TTF_SizeUTF8(f, "一二三四", &oneW, &h);
    // Width 0 means no wrapping, so only newlines break. An empty list of lines leaves the exact
    // split open and checks the widths alone. In the comma case three characters fit, but the
    // comma would then start a line, so the third character moves down with it.
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"aa aa aa", twoWordsW - 1, {"aa", "aa", "aa"}},
        {"aa aa aa", twoWordsW + 1, {"aa aa", "aa"}},
        {"一二三四五六七八", oneW + 2, {"一二三四", "五六七八"}},
        {"一二三，四五六", oneW - 2, {"一二", "三，四", "五六"}},  // "，" never starts a line
        {"line one\nline two", 0, {"line one", "line two"}},
        {"abcdefghijklmnopqrstuvwxyz", spaceW, {}},  // cut where it must be
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        TextLines t = BreakLines(f, c.text, c.width, 0, 0);
        if (!c.lines.empty()) {
            EXPECT_EQ(t.lines, c.lines) << c.text;
        }
        for (auto& line : t.lines) {
            int w = 0;
            TTF_SizeUTF8(f, line.c_str(), &w, &h);
            // Lines of up to three bytes are exempt, since one Chinese character takes three bytes
            // in UTF-8 and cannot be split however narrow the limit.
            if (c.width > 0 && line.size() > 3) {
                EXPECT_LE(w, c.width) << line;
            }
        }
    }
    // Four lines of text with a limit of two must come back as two.
    EXPECT_EQ(BreakLines(f, "a\nb\nc\nd", 0, 2, 0).lines.size(), 2u);
}

TEST(TextUtf8, BrokenBytesDecodeAsReplacementAndNeverOverrun) {
    std::string s = "a\xE4\xBD\xA0\xFF\xE4\xBD";  // 'a', 你, a bad byte, a cut sequence
    std::vector<char32_t> got;
    // NextCodePoint moves `i` itself and has to advance on bad bytes too, or this loop would not
    // end.
    for (std::size_t i = 0; i < s.size();) got.push_back(NextCodePoint(s, i));
    // The stray byte gives one replacement, and the cut sequence gives one for each of its two
    // bytes, which makes three.
    EXPECT_EQ(got, (std::vector<char32_t>{U'a', U'你', 0xFFFD, 0xFFFD, 0xFFFD}));
}

}  // namespace
