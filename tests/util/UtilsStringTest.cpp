/*
 * Checks path splitting, lenient number parsing, folder listings, encoding conversion and the
 * resolving of backslash escapes. The shared rule is that bad input gives a quiet default, such as
 * 0 or an empty result, instead of an exception. Folder results are compared in exact order, so
 * the sorting is part of what is tested.
 */
#include "util/UtilsString.h"
#include "util/UtilsUnicode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "support/TempDir.h"

namespace {

TEST(UtilsString, PathParts) {
    // The suffix includes its dot, and both slash and backslash separate folders. GetSuffix and
    // RemoveSuffix search the whole path, while GetFileNameNoSuffix looks at the file name alone;
    // that is why "dir.v2/file" gives "dir" for one and "file" for the other.
    struct Case {
        std::string path, suffix, noSuffix, fileName, fileNoSuffix, folder;
    } cases[] = {
        {"ui/win/Main.txt", ".txt", "ui/win/Main", "Main.txt", "Main", "ui/win"},
        {"a\\b.png", ".png", "a\\b", "b.png", "b", "a"},
        {"README", "", "README", "README", "README", ""},
        // The only "." is in a folder name: the suffix runs from it to the end.
        {"dir.v2/file", ".v2/file", "dir", "file", "file", "dir.v2"},
        // Only the trailing suffix goes, not a same text earlier in the path.
        {"x.txt/y.txt", ".txt", "x.txt/y", "y.txt", "y", "x.txt"},
        {"", "", "", "", "", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(UtilsString::GetSuffix(c.path), c.suffix);
        EXPECT_EQ(UtilsString::RemoveSuffix(c.path), c.noSuffix);
        EXPECT_EQ(UtilsString::GetFileName(c.path), c.fileName);
        EXPECT_EQ(UtilsString::GetFileNameNoSuffix(c.path), c.fileNoSuffix);
        EXPECT_EQ(UtilsString::GetPath(c.path), c.folder);
    }
    EXPECT_EQ(UtilsString::SuffixToOther("a.txt/b.txt", ".json"), "a.txt/b.json");
    // A path without a suffix comes back unchanged; none is appended.
    EXPECT_EQ(UtilsString::SuffixToOther("plain", ".json"), "plain");
}

TEST(UtilsString, LenientNumbers) {
    // Spaces around the number are allowed, but the rest must be a number in full: "12x" gives 0,
    // not 12, and ToInt gives 0 for "1.5", not 1. 99999999999 is above the int limit of 2147483647
    // and gives 0, while the float holds it roughly. "nan" and "inf" are refused as well.
    struct Case {
        const char* text;
        int i;
        float f;
    } cases[] = {
        {"42", 42, 42}, {" -7 ", -7, -7}, {"+3", 3, 3}, {"1.5", 0, 1.5f}, {"abc", 0, 0},
        {"", 0, 0},     {"12x", 0, 0},    {"99999999999", 0, 1e11f}, {"nan", 0, 0}, {"inf", 0, 0},
    };
    for (auto& c : cases) {
        EXPECT_EQ(UtilsString::ToInt(c.text), c.i) << c.text;
        EXPECT_FLOAT_EQ(UtilsString::ToFloat(c.text), c.f) << c.text;
    }
    EXPECT_EQ(UtilsString::ToLong("99999999999"), 99999999999LL);
    EXPECT_TRUE(UtilsString::ToBoolean("TRUE"));
    EXPECT_TRUE(UtilsString::ToBoolean("true"));
    EXPECT_FALSE(UtilsString::ToBoolean("1"));
    // Unlike the numbers, booleans are not trimmed; letter case is ignored.
    EXPECT_FALSE(UtilsString::ToBoolean(" true"));
}

TEST(UtilsString, FolderListings) {
    testsupport::TempDir dir("acorn-util");
    auto root = dir.path();
    std::filesystem::create_directories(root / "b" / "c");
    // z.TXT is written before a.png, so the expected order below does not simply follow creation.
    for (auto* f : {"z.TXT", "a.png", "b/in.txt", "b/c/deep.txt"}) std::ofstream(root / f) << "x";
    const std::string r = root.generic_string();

    EXPECT_EQ(UtilsString::GetDirectoryFiles(r), (std::vector<std::string>{r + "/a.png", r + "/z.TXT"}));
    // A folder's own files come before those of its subfolders, at each depth.
    EXPECT_EQ(UtilsString::GetDirectoryChildrenFiles(r),
              (std::vector<std::string>{r + "/a.png", r + "/z.TXT", r + "/b/in.txt", r + "/b/c/deep.txt"}));
    std::vector<std::string> folders;
    UtilsString::GetDirectoryChildDirectory(r, folders);
    EXPECT_EQ(folders, (std::vector<std::string>{r + "/b", r + "/b/c"}));
    // The suffix is matched without regard to letter case, so ".txt" finds z.TXT.
    EXPECT_EQ(UtilsString::GetDirectoryFilesWithSuffix(r, ".txt"), std::vector<std::string>{r + "/z.TXT"});
    EXPECT_EQ(UtilsString::GetDirectoryFilesWithNotSuffix(r, ".txt"), std::vector<std::string>{r + "/a.png"});
    // An empty suffix matches no file, so the opposite listing below returns both.
    EXPECT_TRUE(UtilsString::GetDirectoryFilesWithSuffix(r, "").empty());
    EXPECT_EQ(UtilsString::GetDirectoryFilesWithNotSuffix(r, "").size(), 2u);
    EXPECT_TRUE(UtilsString::GetDirectoryFiles(r + "/missing").empty());
}

TEST(UtilsString, BytesInOtherEncodings) {
    const std::string text = "苹果 a";
    auto utf16 = UtilsString::ToBytes(text, "UTF-16LE");
    // Four characters at two bytes each; a byte-order mark would make it ten.
    EXPECT_EQ(utf16.size(), 8u);
    EXPECT_EQ(UtilsString::FromBytes(utf16, "UTF-16LE"), text);
    EXPECT_EQ(UtilsString::FromBytes(UtilsString::ToBytes(text)), text);

    // The two failures below are expected, so their log output is kept off the console. EXPECT
    // does not leave the test, so the line that turns it back on is reached.
    engine::Log::SetStderrEnabled(false);
    EXPECT_TRUE(UtilsString::ToBytes(text, "no-such-encoding").empty());
    EXPECT_TRUE(UtilsString::FromBytes({0x41}, "UTF-16LE").empty());  // half a character
    engine::Log::SetStderrEnabled(true);
}

TEST(UtilsUnicode, ResolvesEscapes) {
    // Raw strings hand the backslashes to the function as text. The pair d83c, df4e joins to
    // U+1F34E: 0x10000 + (0x3C << 10) + 0x34E. A lone half becomes U+FFFD, an unknown or too short
    // escape loses just its backslash, and a backslash at the very end stays.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {R"(\u82f9\u679c)", "苹果"},
        {R"(a\nb\tc)", "a\nb\tc"},
        {R"(back\\slash)", "back\\slash"},
        {R"(\q\")", "q\""},
        {R"(\ud83c\udf4e)", "🍎"},
        {R"(\u12)", "u12"},
        {R"(\udf4e)", "\xEF\xBF\xBD"},
        {"end\\", "end\\"},
    };
    for (auto& c : cases) EXPECT_EQ(UtilsUnicode::UnicodeToChinese(c.in), c.out) << c.in;
}

}  // namespace
