/*
 * Cuts text into lines that fit a pixel width and draws such lines into one surface. BreakLines
 * splits at newlines and passes each paragraph to WrapParagraph, which asks SDL_ttf how many
 * characters fit and then steps back to the last allowed break; the kept lines are measured at the
 * end. RenderLines places its rows by the same skip arithmetic, so its height agrees with
 * BreakLines when font, spacing and lines are the same. No state survives between calls.
 */
#include "toolkit/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace toolkit {
namespace {

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that must not start a line, or must not end one.
bool NoBreakBefore(char32_t c) {
    // ASCII marks are listed too because one CJK neighbour is enough to allow a break, so a comma
    // after an ideograph would otherwise start a line.
    static constexpr char32_t kClosing[] = {U'，', U'。', U'、', U'！', U'？', U'；', U'：', U'）', U'」', U'』',
                                            U'】', U'》', U'…', U',', U'.', U'!', U'?', U';', U':', U')'};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}
bool NoBreakAfter(char32_t c) {
    static constexpr char32_t kOpening[] = {U'（', U'「', U'『', U'【', U'《', U'(', U'“', U'‘'};
    return std::find(std::begin(kOpening), std::end(kOpening), c) != std::end(kOpening);
}

int TextWidth(TTF_Font* font, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

void TrimRight(std::string& s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
}

// Byte offset after `count` code points of `s` starting at `from`.
std::size_t AdvanceCodePoints(const std::string& s, std::size_t from, int count) {
    std::size_t i = from;
    for (int n = 0; n < count && i < s.size(); ++n) NextCodePoint(s, i);
    return i;
}

// Wraps one paragraph (no '\n') into `out`.
void WrapParagraph(TTF_Font* font, const std::string& para, int maxWidth, std::vector<std::string>& out) {
    // An empty paragraph still gives one empty line, which keeps blank lines in the height.
    if (maxWidth <= 0 || para.empty()) {
        out.push_back(para);
        return;
    }
    std::size_t pos = 0;
    while (pos < para.size()) {
        std::string rest = para.substr(pos);
        int extent = 0, count = 0;
        // SDL_ttf counts characters, not bytes, hence the conversion below. A failure becomes 0,
        // and the fallback further down still takes one code point.
        if (TTF_MeasureUTF8(font, rest.c_str(), maxWidth, &extent, &count) != 0) count = 0;
        std::size_t fit = AdvanceCodePoints(para, pos, count);
        if (fit >= para.size()) {
            out.push_back(rest);
            return;
        }
        // The last break opportunity at or before `fit`.
        std::size_t brk = std::string::npos, i = pos;
        char32_t prev = 0;
        while (i < fit) {
            std::size_t at = i;
            char32_t c = NextCodePoint(para, i);
            if (at > pos) {
                bool space = c == U' ' || c == U'\t';
                bool cjk = (IsCjk(c) || IsCjk(prev)) && !NoBreakBefore(c) && !NoBreakAfter(prev);
                // The break goes before `c`, and a later one overwrites it. With "ab cd" and four
                // characters fitting, brk is 2: the line is "ab" and the next starts at 3, past
                // the space.
                if (space || cjk) brk = at;
            }
            prev = c;
        }
        // A break exactly at `fit` is allowed too (the next character starts the line).
        if (fit < para.size()) {
            std::size_t j = fit;
            char32_t next = NextCodePoint(para, j);
            if (next == U' ' || ((IsCjk(next) || IsCjk(prev)) && !NoBreakBefore(next) && !NoBreakAfter(prev)))
                brk = fit;
        }
        // Without a usable break the word is cut at `fit`, or after one code point if nothing
        // fits; pos must grow here or the loop would not end.
        if (brk == std::string::npos || brk <= pos) brk = std::max(fit, AdvanceCodePoints(para, pos, 1));
        std::string line = para.substr(pos, brk - pos);
        TrimRight(line);
        out.push_back(line);
        pos = brk;
        while (pos < para.size() && (para[pos] == ' ' || para[pos] == '\t')) ++pos;
    }
}

}  // namespace

char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The lead byte's high bits give the length; a stray continuation byte gives 0. Callers keep
    // `i` below s.size().
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char cc = byte(i + k);
        // Only the lead byte is skipped, so the byte that broke the sequence is decoded on its own
        // next time.
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // The bytes C3 A9 start as 3 and become 3 * 64 + 41 = 233, U+00E9.
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

TextLines BreakLines(TTF_Font* font, const std::string& text, int maxWidth, int maxLines, int spacing) {
    TextLines result;
    if (!font) return result;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        WrapParagraph(font, para, maxWidth, result.lines);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    // Cut before measuring, so width and height cover only the lines kept.
    if (maxLines > 0 && static_cast<int>(result.lines.size()) > maxLines) {
        result.lines.resize(static_cast<std::size_t>(maxLines));
        result.truncated = true;
    }
    int skip = TTF_FontLineSkip(font) + spacing;
    result.lineSkip = skip;
    for (auto& line : result.lines) result.width = std::max(result.width, TextWidth(font, line));
    int n = static_cast<int>(result.lines.size());
    // The last line adds the font height, not a full skip: height 20, skip 24 and three lines give
    // 20 + 2 * 24 = 68.
    result.height = n > 0 ? TTF_FontHeight(font) + (n - 1) * skip : 0;
    return result;
}

SDL_Surface* RenderLines(TTF_Font* font, const std::vector<std::string>& lines, TextAlign align, int spacing) {
    if (!font || lines.empty()) return nullptr;
    std::vector<SDL_Surface*> rendered;
    rendered.reserve(lines.size());
    int width = 0;
    for (auto& line : lines) {
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        // Empty or failed lines keep a null slot, so the index still gives the row.
        rendered.push_back(s);
        if (s) width = std::max(width, s->w);
    }
    const int skip = TTF_FontLineSkip(font) + spacing;
    const int n = static_cast<int>(lines.size());
    const int height = TTF_FontHeight(font) + (n - 1) * skip;
    SDL_Surface* out = nullptr;
    if (width > 0 && height > 0) out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (out) {
        SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
        for (int i = 0; i < n; ++i) {
            SDL_Surface* s = rendered[static_cast<std::size_t>(i)];
            if (!s) continue;
            int x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? (width - s->w) / 2 : width - s->w;
            SDL_Rect dst{x, i * skip, s->w, s->h};
            // Copy, not blend: lines do not overlap, and blending onto clear
            // pixels would darken the anti-aliased edges.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, out, &dst);
        }
    }
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
    return out;
}

}  // namespace toolkit
