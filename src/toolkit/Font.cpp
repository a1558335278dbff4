/*
 * Chooses a font that can draw a text, and opens its faces through SDL2_ttf. ForText tries the
 * preferred font, then the run's fallback list, asking Covers of each; Covers and Opens do their
 * tests on a small face obtained from Get. Get keeps a cache of faces per font, keyed by size,
 * outline and style, and opens new ones on a stream from OpenStream. That stream reads the mapped
 * file, the file itself or the bytes in memory, which therefore have to outlast the faces.
 */
#include "toolkit/Font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceLoader.h"
#include "engine/RunInstances.h"
#include "toolkit/AssetTypes.h"

namespace toolkit {
namespace {
// In order of preference: ForText takes the first one that covers the text.
constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
// The size coverage is asked at; glyph tables do not depend on it.
constexpr int kProbeSize = 16;

// The fallback fonts of one run, opened on first use and kept for the run,
// so labels coming and going do not reopen them.
struct Fallbacks {
    std::vector<std::filesystem::path> files = Font::SystemFallbacks();
    std::vector<std::shared_ptr<Font>> fonts;  // by file; null when unreadable
    bool opened = false;
    bool noneLogged = false;

    const std::vector<std::shared_ptr<Font>>& Fonts() {
        if (!opened) {
            opened = true;
            // Drops the fonts of an earlier list after SetFallbacks; labels that still share one
            // keep it alive.
            fonts.clear();
            for (const auto& file : files) fonts.push_back(Font::FromFile(file));
        }
        return fonts;
    }
};

Fallbacks& TheFallbacks() { return engine::RunInstance<Fallbacks>(); }

// The next code point of UTF-8 text; a byte that starts no sequence counts alone.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    // Needs i < text.size(), and moves i by at least one byte, so loops over a text end.
    const auto c = static_cast<unsigned char>(text[i++]);
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = more == 3 ? c & 0x07 : more == 2 ? c & 0x0F : more == 1 ? c & 0x1F : c;
    // Stops at the end of the text or at a byte that is no continuation, leaving that byte for the
    // next call. For "一" (E4 B8 80), the lead byte gives 4, then 4 << 6 | 0x38 = 0x138, then 0x138
    // << 6 | 0 = 0x4E00.
    for (; more > 0 && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; --more)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return cp;
}

}  // namespace

std::vector<std::filesystem::path> Font::SystemFallbacks() {
    std::vector<std::filesystem::path> out;
    for (const char* path : kSystemFonts) {
        std::error_code ec;
        // The error_code form reports a path that cannot be examined as absent instead of
        // throwing.
        if (std::filesystem::exists(path, ec)) out.emplace_back(path);
    }
    return out;
}

void Font::SetFallbacks(std::vector<std::filesystem::path> files) {
    Fallbacks& f = TheFallbacks();
    f.files = std::move(files);
    // The new files are opened at the next lookup, not here.
    f.opened = false;
}

// Empty text is covered by any font that opens, so this gives the first such font.
std::shared_ptr<Font> Font::Default() { return ForText({}); }

std::shared_ptr<Font> Font::ForText(std::string_view text, const std::shared_ptr<Font>& preferred) {
    if (preferred && preferred->Covers(text)) return preferred;
    Fallbacks& f = TheFallbacks();
    std::shared_ptr<Font> first;
    for (const auto& font : f.Fonts()) {
        // The preferred font has already failed Covers above, so it is not asked twice.
        if (!font || font == preferred || !font->Opens()) continue;
        if (!first) first = font;
        if (font->Covers(text)) return font;
    }
    // No font has the whole text: a preferred font that opens still draws the characters it has,
    // ahead of the first fallback.
    if (preferred && preferred->Opens()) return preferred;
    if (!first && !f.noneLogged) {
        f.noneLogged = true;
        engine::Log::Error("font: no font opens (WenQuanYi Micro Hei, another CJK font or DejaVu Sans is needed); "
                           "labels draw nothing");
    }
    return first;
}

bool Font::Opens() {
    TTF_Font* face = Get(kProbeSize);
    if (!face) return false;
    // Every font of ours has "A" or "一": one with neither has a damaged character map.
    if (TTF_GlyphIsProvided32(face, 'A') || TTF_GlyphIsProvided32(face, 0x4E00)) return true;
    if (!failureLogged_) {
        engine::Log::Error("font: " + name_ + " opens but maps no characters (damaged?); text falls back to the "
                           "next font that covers it");
        failureLogged_ = true;
    }
    return false;
}

bool Font::Covers(std::string_view text) {
    if (!Opens()) return false;
    // Opens has just fetched this face at the same size, so it comes from the cache and is not
    // null.
    TTF_Font* face = Get(kProbeSize);
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        // Control characters and spaces, the ideographic space 0x3000 included, need no glyph.
        if (cp <= 0x20 || cp == 0x7F || cp == 0x3000) continue;
        if (!TTF_GlyphIsProvided32(face, static_cast<Uint32>(cp))) return false;
        // Loading the glyph finds a font whose tables open but whose glyphs are damaged.
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(face, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) {
            if (!failureLogged_) {
                engine::Log::Error("font: cannot open the glyphs of " + name_ + ": " + TTF_GetError() +
                                   "; text falls back to the next font that covers it");
                failureLogged_ = true;
            }
            return false;
        }
    }
    return true;
}

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // An empty file is refused here too: it holds no font, and a mapping of length 0 fails.
    SDL_RWops* probe = ec || size == 0 ? nullptr : SDL_RWFromFile(file.c_str(), "rb");
    if (!probe) {
        engine::Log::Error("font: cannot read " + file.string());
        return nullptr;
    }
    SDL_RWclose(probe);
    auto font = std::shared_ptr<Font>(new Font({}, file.string()));
    font->file_ = file;
    // A failed open or mapping is no error: mapped_ stays null and OpenStream reads the file
    // instead.
    if (int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        void* p = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        close(fd);  // the mapping stays
        if (p != MAP_FAILED) {
            font->mapped_ = p;
            font->mappedSize_ = size;
        }
    }
    return font;
}

std::shared_ptr<Font> Font::FromBytes(std::string bytes, std::string name) {
    if (bytes.empty()) return nullptr;
    return std::shared_ptr<Font>(new Font(std::move(bytes), std::move(name)));
}

std::shared_ptr<Font> Font::Load(std::string_view path) {
    auto* engine = engine::Engine::Current();
    // Without a running engine there is no resource loader to ask.
    if (!engine) return Default();
    auto& loader = engine->resources();
    EnsureAssetTypes(loader);
    if (auto f = loader.Load<Font>(path)) return f;
    return Default();  // the loader logged the missing name once
}

Font::~Font() {
    // After TTF_Quit the faces are gone with the library.
    if (TTF_WasInit())
        for (auto& [key, face] : faces_)
            if (face.face) TTF_CloseFont(face.face);
    // Faces read the mapping until closed; without the library they are gone.
    if (mapped_) munmap(const_cast<void*>(mapped_), mappedSize_);
}

// The memory streams do not copy: the mapping or bytes_ must stay in place, unchanged, while a
// face is open. Each face gets its own stream, because a stream has a single read position.
SDL_RWops* Font::OpenStream() const {
    if (mapped_) return SDL_RWFromConstMem(mapped_, static_cast<int>(mappedSize_));
    if (!file_.empty()) return SDL_RWFromFile(file_.c_str(), "rb");
    return SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
}

TTF_Font* Font::Get(int pixelSize, int outline, FontStyle style) {
    if (!TTF_WasInit()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 64);
    // The key uses the clamped values, so sizes 600 and 512 share one face.
    auto key = std::make_tuple(pixelSize, outline, static_cast<int>(style));
    if (auto it = faces_.find(key); it != faces_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.face;
    }
    // Makes room before opening, so the count never passes kMaxFaces. Closing a face invalidates
    // pointers to it that callers got earlier. The search is linear, over 32 entries at most.
    if (faces_.size() >= kMaxFaces) {
        auto oldest = std::min_element(faces_.begin(), faces_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        if (oldest->second.face) TTF_CloseFont(oldest->second.face);
        faces_.erase(oldest);
    }
    SDL_RWops* rw = OpenStream();
    // The 1 hands the stream to SDL2_ttf, which closes it with the face, or at once when opening
    // fails. The last 0 picks the first face of a .ttc collection.
    TTF_Font* face = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, 0) : nullptr;
    if (!face) {
        if (!failureLogged_) {
            engine::Log::Error("font: cannot open " + name_ + ": " + TTF_GetError() +
                               "; text falls back to the next font that covers it");
            failureLogged_ = true;
        }
    } else {
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(face, outline);
        int s = TTF_STYLE_NORMAL;
        if (style == FontStyle::Bold || style == FontStyle::BoldItalic) s |= TTF_STYLE_BOLD;
        if (style == FontStyle::Italic || style == FontStyle::BoldItalic) s |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(face, s);
    }
    // A refusal is stored too, as a null face, so the same request does not open the file again
    // until its entry is evicted.
    faces_[key] = {face, ++uses_};
    return face;
}

}  // namespace toolkit
