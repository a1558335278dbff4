#pragma once
// Line breaking and rasterising of label text with SDL2_ttf. Lines break at
// '\n', at spaces, and between CJK characters (not before closing or after
// opening punctuation); a word longer than the line is cut where it must be.
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace toolkit {

struct TextLines {
    std::vector<std::string> lines;
    int width = 0;       // widest line, pixels of the measuring font
    int height = 0;      // all lines with spacing
    int lineSkip = 0;    // distance between baselines, spacing included
    bool truncated = false;  // lines were dropped by `maxLines`
};

// `maxWidth` 0: no wrapping; `maxLines` 0: no limit; `spacing` pixels
// between lines.
TextLines BreakLines(TTF_Font* font, const std::string& text, int maxWidth, int maxLines, int spacing);

enum class TextAlign { Left, Center, Right };

// White, anti-aliased text of `lines` in an RGBA32 surface, each line aligned
// within the widest. nullptr when there is nothing to draw. The caller owns it.
SDL_Surface* RenderLines(TTF_Font* font, const std::vector<std::string>& lines, TextAlign align, int spacing);

// Decodes one UTF-8 code point at `i` and advances `i` (invalid bytes give
// U+FFFD and advance by one).
char32_t NextCodePoint(const std::string& s, std::size_t& i);

}  // namespace toolkit
