#pragma once
// Whole lines from a file descriptor as they arrive, for the automation
// runner's live mode. `Poll` never blocks a frame for longer than it is
// told: it reads only what poll(2) says is waiting, so standard input can
// be a pipe, a terminal or a file. A line longer than the limit is handed
// over as `tooLong` without its text (its bytes are skipped up to the next
// line break), so no driver can make the runner hold unbounded memory.
#include <cstddef>
#include <deque>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

// The text of a script file, read up to its end or up to the first line
// longer than `maxLineBytes`, which then closes the text with one byte more
// than the limit (so the runner refuses that line by its number). A file
// with no line break at all, such as /dev/zero, is read no further.
std::string ReadScriptText(std::istream& in, std::size_t maxLineBytes);

class ScriptLineReader {
public:
    struct Line {
        std::string text;  // without the line break ("\r\n" ends a line too)
        bool tooLong = false;
    };

    ScriptLineReader(int fd, std::size_t maxLineBytes);

    // Reads what is waiting, waiting up to `timeoutMs` for the first bytes.
    // Stops reading while many lines wait untaken, which holds a fast writer
    // back through the pipe.
    void Poll(int timeoutMs);
    std::optional<Line> Next();
    bool hasLine() const { return !lines_.empty(); }
    // The input was closed (or failed) and every line has been taken.
    bool ended() const { return closed_ && lines_.empty(); }

private:
    void Take(const char* bytes, std::size_t n);
    void EndLine();

    int fd_;
    std::size_t max_;
    std::string partial_;
    bool overflow_ = false;
    bool closed_ = false;
    std::deque<Line> lines_;
};

}  // namespace app
