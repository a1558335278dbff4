// The engine log writes outside text (paths, file contents) without letting
// it drive the terminal: control characters and broken UTF-8 come out escaped.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Log.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

TEST(Log, ControlCharactersAndBrokenUtf8AreEscaped) {
    using namespace std::string_literals;
    // Both are std::string, so the row with a zero byte keeps the text after it; a plain char
    // pointer would end at "nul".
    struct Row {
        std::string message, written;
    };
    for (const Row& row : {
             Row{"plain path UI/AllUI", "plain path UI/AllUI"},
             Row{"苹果 ok", "苹果 ok"},
             Row{"two\nlines\tand a tab", "two\nlines\tand a tab"},
             Row{"\x1b]0;owned\x07title", "\\x1B]0;owned\\x07title"},
             Row{"red \x1b[31mtext\r", "red \\x1B[31mtext\\x0D"},
             Row{"nul\0byte"s, "nul\\x00byte"},
             Row{"del\x7f", "del\\x7F"},
             Row{"c1 csi \xc2\x9b" "2J", "c1 csi \\u009B2J"},
             Row{"lone \x9b" "2J and \xff", "lone \\x9B2J and \\xFF"},
             Row{"cut \xe8\x8b", "cut \\xE8\\x8B"},
         }) {
        EXPECT_EQ(engine::Log::Printable(row.message), row.written) << row.written;
        testsupport::LogCapture log;
        engine::Log::Warning(row.message);
        ASSERT_EQ(log.lines.size(), 1u);
        // The captured line has no level prefix, unlike the stderr text in the next test.
        EXPECT_EQ(log.lines[0], row.written);
    }
}

TEST(Log, TheTerminalNeverSeesAnEscapeSequence) {
    testsupport::TempDir dir;
    const auto file = dir / "stderr.txt";
    // Flushed before descriptor 2 is switched, so that earlier buffered text does not land in the
    // file.
    std::fflush(stderr);
    const int saved = ::dup(2);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ::dup2(fd, 2);
    ::close(fd);
    engine::Log::SetStderrEnabled(true);
    engine::Log::Error("resources: refused path \"\x1b[2J\x1b[31mboo\"");
    // Flushed again while descriptor 2 still points at the file, or buffered output could go to
    // the restored stderr and be missing below.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::ifstream in(file, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "[error] resources: refused path \"\\x1B[2J\\x1B[31mboo\"\n");
}

}  // namespace
