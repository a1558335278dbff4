/*
 * Resolves backslash escapes in a single pass over the text and returns UTF-8. Text outside
 * escapes is copied byte by byte, so UTF-8 already in the input passes through unchanged. Unicode
 * escapes are read by Hex4, joined when they form a surrogate pair, and encoded by AppendUtf8.
 */
#include "util/UtilsUnicode.h"

#include <cstdint>
#include <optional>

namespace {

// Exactly four hex digits starting at `at`, in either letter case; nullopt when the text ends
// sooner or another character turns up.
std::optional<std::uint32_t> Hex4(std::string_view s, std::size_t at) {
    if (at + 4 > s.size()) return std::nullopt;
    std::uint32_t v = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        char c = s[i];
        v <<= 4;
        if (c >= '0' && c <= '9') v |= c - '0';
        else if (c >= 'a' && c <= 'f') v |= c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') v |= c - 'A' + 10;
        else return std::nullopt;
    }
    return v;
}

// Writes one to four bytes depending on the size of cp: 0xE9 becomes C3 A9, and 0x4E2D becomes E4
// B8 AD. It does not check for surrogates, so the caller replaces lone ones first.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr std::uint32_t kReplacement = 0xFFFD;

}  // namespace

std::string UtilsUnicode::UnicodeToChinese(std::string_view s) {
    std::string out;
    // No escape grows when resolved (six characters give at most three bytes, a pair of twelve
    // gives four), so this one allocation is enough.
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        char next = s[++i];
        if (next == 'n') {
            out += '\n';
        } else if (next == 't') {
            out += '\t';
        } else if (next == 'u' && Hex4(s, i + 1)) {
            std::uint32_t cp = *Hex4(s, i + 1);
            // Leaves i on the last hex digit; the loop's own ++i then steps past it.
            i += 4;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                // A high surrogate combines with a following \uDC00-\uDFFF.
                auto low = (i + 2 < s.size() && s[i + 1] == '\\' && s[i + 2] == 'u') ? Hex4(s, i + 3) : std::nullopt;
                if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
                    i += 6;
                } else {
                    // Only the high half has been consumed here, so whatever follows it, even
                    // another escape, is still read on its own in the next rounds.
                    cp = kReplacement;
                }
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                cp = kReplacement;
            }
            AppendUtf8(out, cp);
        } else {
            out += next;  // "\\" gives one backslash, "\x" gives "x"
        }
    }
    return out;
}
