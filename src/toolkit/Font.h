#pragma once
// A font face opened by SDL2_ttf at each pixel size, outline width and style
// that is asked for. Fonts of the resources folder are kept in memory;
// files (the system CJK font is 5 MB) are mapped into memory, so glyphs
// are read from pages the system shares and loads as needed, without a
// seek and a read per glyph (labels rasterised during a zoom would pay
// them on every frame), or read as SDL2_ttf needs them where mapping
// fails. Fonts belong to the engine run:
// hold them through labels (which live in the world), not past the engine.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;
struct SDL_RWops;

namespace toolkit {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

class Font {
public:
    // The first font of the fallback list that opens; nullptr (logged once)
    // when none does.
    static std::shared_ptr<Font> Default();
    // The font to draw `text` with: `preferred` when it has every glyph of
    // the text, else the first font of the fallback list that has them all,
    // else `preferred` or the default, whichever opens. A damaged font thus
    // gives way to the next one that covers the text.
    static std::shared_ptr<Font> ForText(std::string_view text, const std::shared_ptr<Font>& preferred = nullptr);
    // The fallback list of this run: the system's CJK fonts (WenQuanYi Micro
    // Hei first), then DejaVu Sans. Files that do not exist are left out.
    static std::vector<std::filesystem::path> SystemFallbacks();
    // Replaces this run's list (tests).
    static void SetFallbacks(std::vector<std::filesystem::path> files);
    // nullptr (with a log line) when the file cannot be read.
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& file);
    // From the bytes of a .ttf/.ttc/.otf file; `name` is for logs.
    static std::shared_ptr<Font> FromBytes(std::string bytes, std::string name);
    // A font of the resources folder (path without extension); the default
    // font, after one log line, when it is missing.
    static std::shared_ptr<Font> Load(std::string_view path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // At most this many faces stay open; the least recently asked for is
    // closed to open another (each holds ~0.4 MB of face and glyphs, and a
    // label being scaled asks for many sizes). Room for a whole window's
    // sizes (the parent center uses 22): opening a face again makes
    // FreeType survey the whole CJK character map, ~1 ms each.
    static constexpr std::size_t kMaxFaces = 32;

    // The face at a pixel size (clamped to 1..512); nullptr when SDL2_ttf is
    // not running or refuses the face (logged once per font). Use it within
    // the call that asked: it may be closed once other faces are opened.
    TTF_Font* Get(int pixelSize, int outline = 0, FontStyle style = FontStyle::Normal);
    std::size_t openFaces() const { return faces_.size(); }
    const std::string& name() const { return name_; }
    // A face opens.
    bool Opens();
    // Every character of the text (spaces and control characters aside) has
    // a glyph that loads.
    bool Covers(std::string_view text);

private:
    Font(std::string bytes, std::string name) : bytes_(std::move(bytes)), name_(std::move(name)) {}
    // A new stream over the face's bytes or file, for one opened face.
    SDL_RWops* OpenStream() const;

    std::string bytes_;  // empty for a font read from its file
    std::filesystem::path file_;
    const void* mapped_ = nullptr;  // the whole of file_, when mapped
    std::size_t mappedSize_ = 0;
    std::string name_;
    struct Face {
        TTF_Font* face;
        std::uint64_t lastUse;
    };
    std::map<std::tuple<int, int, int>, Face> faces_;
    std::uint64_t uses_ = 0;
    bool failureLogged_ = false;
};

}  // namespace toolkit
