/*
 * Escapes log messages and delivers them to stderr and to subscribers. The level functions all go
 * through Write, which runs Printable only when NeedsEscape finds something beyond plain ASCII,
 * then prints and calls the subscribers with the same text. The subscriber list and stderr
 * settings live in one Sink shared by the static methods; the stderr settings do not affect
 * subscribers.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Sink {
    std::vector<std::pair<int, Log::Subscriber>> subscribers;
    int nextId = 1;
    LogLevel stderrLevel = LogLevel::Info;
    bool stderrEnabled = true;
};

// Built on first use, so logging also works from the initialisers of other statics.
Sink& TheSink() {
    static Sink sink;
    return sink;
}

// Length of the well-formed UTF-8 sequence at s[i] and its code point, or 0.
std::size_t Utf8At(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return cp = c, 1;
    std::size_t n;
    unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // Lead bytes C0, C1 and F5 upward are never valid. The narrowed second-byte ranges reject
    // overlong forms (after E0 and F0), surrogates (after ED) and code points above 10FFFF (after
    // F4).
    if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F, lo = c == 0xE0 ? 0xA0 : lo, hi = c == 0xED ? 0x9F : hi;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07, lo = c == 0xF0 ? 0x90 : lo, hi = c == 0xF4 ? 0x8F : hi;
    else return 0;
    if (i + n > s.size() || b(i + 1) < lo || b(i + 1) > hi) return 0;
    // Each further byte adds six bits: C3 A9 starts with 3 and becomes 3 * 64 + 0x29 = 0xE9. On
    // failure cp may be half built, so callers test the length first.
    for (std::size_t k = 1; k < n; ++k) {
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    return n;
}

bool IsControl(char32_t cp) { return (cp < 0x20 && cp != '\n' && cp != '\t') || (cp >= 0x7F && cp <= 0x9F); }

bool NeedsEscape(std::string_view s) {
    for (unsigned char c : s)
        if (c < 0x20 || c >= 0x7F) return true;  // checked closely by Printable
    return false;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "info";
}

void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }
void Log::Exception(std::string_view m) { Write(LogLevel::Exception, m); }

std::string Log::Printable(std::string_view message) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(message.size());
    for (std::size_t i = 0; i < message.size();) {
        char32_t cp = 0;
        const std::size_t n = Utf8At(message, i, cp);
        // A bad byte is escaped alone and decoding resumes at the next one, so valid text after it
        // survives.
        if (n == 0 || (n == 1 && IsControl(cp))) {
            const auto byte = static_cast<unsigned char>(message[i]);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
            ++i;
        } else if (IsControl(cp)) {
            out += "\\u00";
            out += kHex[cp >> 4];
            out += kHex[cp & 15];
            i += n;
        } else {
            out.append(message, i, n);
            i += n;
        }
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view raw) {
    Sink& sink = TheSink();
    // Most lines are plain text and pass as they are.
    std::string escaped;
    if (NeedsEscape(raw)) escaped = Printable(raw);
    // Empty means not escaped, since Printable returns at least one character for any non-empty
    // input. The view may point into the local string, so subscribers must copy text they keep.
    const std::string_view message = escaped.empty() ? raw : std::string_view(escaped);
    if (sink.stderrEnabled && level >= sink.stderrLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
    // Snapshot: a subscriber may subscribe or unsubscribe from inside the call.
    auto snapshot = sink.subscribers;
    for (auto& [id, fn] : snapshot) {
        if (fn) fn(level, message);
    }
}

// Ids count up and are not reused after Unsubscribe, so a stale id does not remove a later
// subscriber.
int Log::Subscribe(Subscriber subscriber) {
    Sink& sink = TheSink();
    int id = sink.nextId++;
    sink.subscribers.emplace_back(id, std::move(subscriber));
    return id;
}

void Log::Unsubscribe(int id) {
    auto& subs = TheSink().subscribers;
    std::erase_if(subs, [id](const auto& s) { return s.first == id; });
}

void Log::SetStderrLevel(LogLevel level) { TheSink().stderrLevel = level; }
void Log::SetStderrEnabled(bool enabled) { TheSink().stderrEnabled = enabled; }

}  // namespace engine
