// Whole lines from a descriptor, as live mode reads standard input.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/ScriptLineReader.h"
#include "support/TempDir.h"

namespace {

struct Got {
    std::vector<std::string> lines;  // "<too long>" for an over-long line
};

// Feeds the bytes through a real file descriptor and collects the lines until the reader reports
// its end.
Got ReadAll(const std::string& bytes, std::size_t maxLine) {
    testsupport::TempDir dir{"acorn-lines"};
    auto file = dir.Write("in.txt", bytes);
    int fd = ::open(file.c_str(), O_RDONLY);
    // ASSERT_GE would not compile here, since gtest's fatal assertions need a function that
    // returns void.
    EXPECT_GE(fd, 0);
    app::ScriptLineReader reader(fd, maxLine);
    Got got;
    // The limit of 1000 rounds keeps a reader that never ends from hanging the test; the check
    // after the loop then reports it.
    for (int guard = 0; guard < 1000 && !reader.ended(); ++guard) {
        reader.Poll(0);
        while (auto l = reader.Next()) got.lines.push_back(l->tooLong ? "<too long>" : l->text);
    }
    EXPECT_TRUE(reader.ended());
    ::close(fd);
    return got;
}

TEST(ScriptLineReader, SplitsWholeLinesAndBoundsTheirLength) {
    struct Row {
        std::string bytes;
        std::size_t max;
        std::vector<std::string> want;
    };
    // Well over the 65536 limit used with it, so the line stays too long however it is split into
    // reads.
    const std::string big(200'000, 'x');
    // The limit is inclusive: with 8, eight characters pass and nine do not, and the line after an
    // over-long one is still read. The last row gives its length, 9, because a plain literal would
    // end at the nul.
    const Row rows[] = {
        {"", 16, {}},
        {"a\nb\n", 16, {"a", "b"}},
        {"a\r\nb", 16, {"a", "b"}},          // CR LF, and a last line without a break
        {"\n\n", 16, {"", ""}},
        {"12345678\n123456789\nok\n", 8, {"12345678", "<too long>", "ok"}},
        {"1234567\r\n", 8, {"1234567"}},      // the CR does not count
        {big + "\nnext\n", 65536, {"<too long>", "next"}},
        {"tail" + big, 65536, {"<too long>"}},
        {std::string("nul\0byte\n", 9), 16, {std::string("nul\0byte", 8)}},  // kept for the runner to refuse
    };
    for (const Row& row : rows) {
        auto got = ReadAll(row.bytes, row.max);
        EXPECT_EQ(got.lines, row.want) << row.bytes.substr(0, 40);
    }
}

// The pipe's write end stays open with nothing written, so a Poll(0) that blocked would hang this
// test.
TEST(ScriptLineReader, WaitsForNothingWhileTheWriterThinks) {
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    app::ScriptLineReader reader(p[0], 64);
    reader.Poll(0);
    EXPECT_FALSE(reader.hasLine());
    EXPECT_FALSE(reader.ended());
    // Nine bytes make up the first line with its break, and the other four begin a line that stays
    // unfinished.
    ASSERT_EQ(::write(p[1], "frames 1\nhalf", 13), 13);
    reader.Poll(0);
    auto line = reader.Next();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "frames 1");
    EXPECT_FALSE(reader.Next()) << "half a line waits for its break";
    ::close(p[1]);
    // Closing the write end gives the reader end of file, which turns the held half line into a
    // last line of its own.
    reader.Poll(0);
    line = reader.Next();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "half");
    EXPECT_TRUE(reader.ended());
    ::close(p[0]);
}

}  // namespace
