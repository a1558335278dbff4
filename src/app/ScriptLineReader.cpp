/*
 * Reads script text in two ways, both with a limit on line length. ReadScriptText takes a whole
 * stream at once and stops at the first line over the limit. ScriptLineReader serves live input:
 * Poll reads what the descriptor has, Take cuts it into lines, EndLine queues them and Next hands
 * them out in order. A line split between reads waits in `partial_` until its break arrives.
 */
#include "app/ScriptLineReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>

#include "engine/Log.h"

namespace app {
namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr int kReadsPerPoll = 16;          // at most 1 MiB a frame
constexpr std::size_t kMaxWaitingLines = 4096;

}  // namespace

std::string ReadScriptText(std::istream& in, std::size_t maxLineBytes) {
    std::string text;
    std::size_t lineStart = 0;  // where the line being read starts in `text`
    char buf[kChunk];
    // A short last block makes read() fail but still leaves its bytes, which gcount() reports;
    // without that check the end of the text would be lost.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        const std::size_t n = static_cast<std::size_t>(in.gcount());
        const std::size_t at = text.size();
        text.append(buf, n);
        // A byte-order mark is not part of the first line.
        if (at == 0 && text.starts_with("\xEF\xBB\xBF")) lineStart = 3;
        for (std::size_t i = at; i < text.size(); ++i) {
            if (text[i] == '\n') {
                lineStart = i + 1;
            } else if (i >= lineStart && i - lineStart > maxLineBytes) {  // one more than the limit, besides a '\r'
                // With a limit of 10, a line is cut at its twelfth character. What is kept is
                // still over the limit even if that character is a '\r', so the line can be
                // recognised as too long.
                text.resize(i + 1);
                return text;
            }
        }
    }
    return text;
}

ScriptLineReader::ScriptLineReader(int fd, std::size_t maxLineBytes) : fd_(fd), max_(maxLineBytes) {}

void ScriptLineReader::Poll(int timeoutMs) {
    char buf[kChunk];
    // Only the first pass may wait; later ones take what is already there. The line count is
    // checked between reads, so one block of short lines can push the queue past 4096.
    for (int i = 0; i < kReadsPerPoll && !closed_ && lines_.size() < kMaxWaitingLines; ++i) {
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, i == 0 ? timeoutMs : 0);
        if (ready < 0) {
            // An interrupted wait is not the end of the input: `closed_` stays false and the next
            // Poll tries again.
            if (errno == EINTR) return;
            engine::Log::Error(std::string("script input: poll failed: ") + std::strerror(errno));
            closed_ = true;
            break;
        }
        if (ready == 0) return;
        if (p.revents & POLLNVAL) {
            closed_ = true;
            break;
        }
        // POLLHUP with bytes still buffered reads them first, then 0.
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) return;
            engine::Log::Error(std::string("script input: read failed: ") + std::strerror(errno));
            closed_ = true;
            break;
        }
        if (n == 0) {
            // Leaves the loop instead of returning, so that an unfinished last line is still
            // queued below.
            closed_ = true;
            break;
        }
        Take(buf, static_cast<std::size_t>(n));
    }
    // A last line without a line break still counts.
    if (closed_ && (!partial_.empty() || overflow_)) EndLine();
}

void ScriptLineReader::Take(const char* bytes, std::size_t n) {
    while (n > 0) {
        const char* nl = static_cast<const char*>(std::memchr(bytes, '\n', n));
        const std::size_t len = nl ? static_cast<std::size_t>(nl - bytes) : n;
        if (!overflow_) {
            // Once a line is too long its bytes are dropped up to the next break, so `partial_`
            // never holds more than `max_` + 1 bytes.
            if (partial_.size() + len > max_ + 1) {  // +1: room for a '\r' before the break
                overflow_ = true;
                partial_.clear();
                partial_.shrink_to_fit();
            } else {
                partial_.append(bytes, len);
            }
        }
        if (!nl) return;
        EndLine();
        bytes += len + 1;
        n -= len + 1;
    }
}

void ScriptLineReader::EndLine() {
    Line line;
    if (overflow_) {
        line.tooLong = true;
    } else {
        if (!partial_.empty() && partial_.back() == '\r') partial_.pop_back();
        // With a limit of 10, eleven bytes pass Take; they are accepted only if the last was a
        // '\r'. A line that is too long is still queued, without text, and so keeps its place in
        // the order.
        if (partial_.size() > max_) line.tooLong = true;
        else line.text = std::move(partial_);
    }
    // Needed after the move as well, since a moved-from string has no guaranteed content.
    partial_.clear();
    overflow_ = false;
    lines_.push_back(std::move(line));
}

// An empty result means no line is waiting now, not that the input has ended.
std::optional<ScriptLineReader::Line> ScriptLineReader::Next() {
    if (lines_.empty()) return std::nullopt;
    Line l = std::move(lines_.front());
    lines_.pop_front();
    return l;
}

}  // namespace app
