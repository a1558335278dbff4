#include "toolkit/Font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceLoader.h"
#include "toolkit/AssetTypes.h"

namespace toolkit {
namespace {
constexpr const char* kDefaultFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

}  // namespace

std::shared_ptr<Font> Font::Default() {
    // Shared while any label holds it; reopened after all are gone (one engine
    // run after another in tests).
    static std::weak_ptr<Font> current;
    static bool missingLogged = false;
    if (auto f = current.lock()) return f;
    for (const char* path : kDefaultFonts) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        if (auto f = FromFile(path)) {
            current = f;
            return f;
        }
    }
    if (!missingLogged) {
        engine::Log::Error("font: neither WenQuanYi Micro Hei nor DejaVu Sans is installed; labels draw nothing");
        missingLogged = true;
    }
    return nullptr;
}

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    SDL_RWops* probe = ec || size == 0 ? nullptr : SDL_RWFromFile(file.c_str(), "rb");
    if (!probe) {
        engine::Log::Error("font: cannot read " + file.string());
        return nullptr;
    }
    SDL_RWclose(probe);
    auto font = std::shared_ptr<Font>(new Font({}, file.string()));
    font->file_ = file;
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

SDL_RWops* Font::OpenStream() const {
    if (mapped_) return SDL_RWFromConstMem(mapped_, static_cast<int>(mappedSize_));
    if (!file_.empty()) return SDL_RWFromFile(file_.c_str(), "rb");
    return SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
}

TTF_Font* Font::Get(int pixelSize, int outline, FontStyle style) {
    if (!TTF_WasInit()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 64);
    auto key = std::make_tuple(pixelSize, outline, static_cast<int>(style));
    if (auto it = faces_.find(key); it != faces_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.face;
    }
    if (faces_.size() >= kMaxFaces) {
        auto oldest = std::min_element(faces_.begin(), faces_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        if (oldest->second.face) TTF_CloseFont(oldest->second.face);
        faces_.erase(oldest);
    }
    SDL_RWops* rw = OpenStream();
    TTF_Font* face = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, 0) : nullptr;
    if (!face) {
        if (!failureLogged_) {
            engine::Log::Error("font: cannot open " + name_ + ": " + TTF_GetError());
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
    faces_[key] = {face, ++uses_};
    return face;
}

}  // namespace toolkit
