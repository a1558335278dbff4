/*
 * Builds atlases from JSON and finds out which parts of a sprite can be drawn without blending or
 * without the image. Parse checks entries against their image's size and leaves out bad ones, so
 * one faulty sprite does not cost the whole atlas. Pixel analysis needs a texture, so it runs in
 * AddSprite when there is one and otherwise in GetDecodedSprite after the first decode. The
 * lookups are const but write to mutable members, so they count as writes where threads are
 * concerned.
 */
#include "toolkit/Atlas.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceLoader.h"
#include "engine/Texture.h"
#include "toolkit/AssetTypes.h"
#include "toolkit/AtlasImage.h"

namespace toolkit {
namespace {
using json = nlohmann::ordered_json;

// Accepts exactly n numbers and cuts fractions off, so 3.7 becomes 3. The limit of a million keeps
// the cast defined and later sums such as x + w within an int. After a failure `out` may be partly
// filled, so callers use it only on true.
bool ReadInts(const json& j, int* out, std::size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        double v = j[i].get<double>();
        if (!(v >= -1e6 && v <= 1e6)) return false;
        out[i] = static_cast<int>(v);
    }
    return true;
}
}  // namespace

std::shared_ptr<Atlas> Atlas::Load(std::string_view path) {
    auto* e = engine::Engine::Current();
    if (!e) return nullptr;
    // The loader needs the parser for atlases before it is asked for one.
    EnsureAssetTypes(e->resources());
    return e->resources().Load<Atlas>(path);
}

std::shared_ptr<Atlas> Atlas::Parse(const std::string& text, const std::string& path, engine::ResourceLoader& loader) {
    // With exceptions off, malformed text comes back as a discarded value, which the next test has
    // to catch.
    json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        engine::Log::Error("atlas " + path + ": not an atlas (a JSON object with \"sprites\" is expected)");
        return nullptr;
    }
    auto atlas = std::make_shared<Atlas>(path);
    // One image object per file, shared by its sprites, so it is decoded once.
    std::map<std::string, std::shared_ptr<AtlasImage>> images;
    auto open = [&](const std::string& image) {
        // A failed open stays in the map as null, so an image named by many sprites is tried only
        // once.
        auto [it, fresh] = images.try_emplace(image);
        if (fresh) it->second = AtlasImage::Open(loader, image);
        return it->second;
    };
    std::shared_ptr<AtlasImage> sheet;
    if (auto it = doc.find("sheet"); it != doc.end() && it->is_string()) {
        sheet = open(it->get<std::string>());
        if (!sheet) engine::Log::Error("atlas " + path + ": sheet image '" + it->get<std::string>() + "' is missing");
    }
    for (auto& [name, entry] : doc["sprites"].items()) {
        AtlasSprite s;
        s.name = name;
        if (!entry.is_object()) {
            engine::Log::Error("atlas " + path + ": sprite '" + name + "' is not an object");
            continue;
        }
        // An entry's own image wins over the sheet. Its rectangle is optional here: without four
        // usable numbers the sprite covers the whole image.
        if (auto img = entry.find("image"); img != entry.end() && img->is_string()) {
            s.image = open(img->get<std::string>());
            if (!s.image) {
                engine::Log::Error("atlas " + path + ": image of sprite '" + name + "' is missing");
                continue;
            }
            s.rect = {0, 0, s.image->size().x, s.image->size().y};
            int r[4];
            if (auto rect = entry.find("rect"); rect != entry.end() && ReadInts(*rect, r, 4))
                s.rect = {r[0], r[1], r[2], r[3]};
        } else if (auto rect = entry.find("rect"); rect != entry.end()) {
            int r[4];
            if (!sheet || !ReadInts(*rect, r, 4)) {
                engine::Log::Error("atlas " + path + ": sprite '" + name + "' has no image and no usable sheet rectangle");
                continue;
            }
            s.image = sheet;
            s.rect = {r[0], r[1], r[2], r[3]};
        } else {
            engine::Log::Error("atlas " + path + ": sprite '" + name + "' has neither \"image\" nor \"rect\"");
            continue;
        }
        const int tw = s.image->size().x, th = s.image->size().y;
        // Uses the size known before decoding. In an image 64 wide, x = 60 with w = 10 reaches 70
        // and the sprite is left out.
        if (s.rect.w <= 0 || s.rect.h <= 0 || s.rect.x < 0 || s.rect.y < 0 || s.rect.x + s.rect.w > tw ||
            s.rect.y + s.rect.h > th) {
            engine::Log::Error("atlas " + path + ": rectangle of sprite '" + name + "' lies outside its image");
            continue;
        }
        int b[4];
        if (auto border = entry.find("border"); border != entry.end()) {
            // Opposite borders may meet but not overlap, or the middle slice would get a negative
            // size. A sprite 20 wide takes left 8 with right 12, but not 13. A bad border is
            // dropped and the sprite stays.
            if (ReadInts(*border, b, 4) && b[0] >= 0 && b[1] >= 0 && b[2] >= 0 && b[3] >= 0 &&
                b[0] + b[2] <= s.rect.w && b[1] + b[3] <= s.rect.h)
                s.border = {b[0], b[1], b[2], b[3]};
            else
                engine::Log::Warning("atlas " + path + ": border of sprite '" + name + "' ignored (4 pixel sizes within the sprite expected)");
        }
        // Images decoded already (formats other than PNG) are taken as they are.
        if (s.image->decoded()) s.texture = s.image->Get();
        atlas->AddSprite(std::move(s));
    }
    return atlas;
}

namespace {

constexpr int kMinCoreArea = 1024;  // smaller parts blend whole: each extra copy has its own cost

// The opaque run of row `y` through column `cx`, as [first, last]; false
// when the pixel at `cx` is not opaque.
bool OpaqueRun(const SDL_Surface& s, const SDL_Rect& r, int y, int cx, int& first, int& last) {
    const auto* row = static_cast<const unsigned char*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
    auto alpha = [row](int x) { return row[static_cast<std::ptrdiff_t>(x) * 4 + 3]; };
    if (alpha(cx) != 255) return false;
    first = last = cx;
    while (first > r.x && alpha(first - 1) == 255) --first;
    while (last + 1 < r.x + r.w && alpha(last + 1) == 255) ++last;
    return true;
}

// Grows a band of rows from the middle one, a row at a time up or down,
// while that makes the opaque rectangle (the rows' common run) larger.
SDL_Rect OpaqueCore(const SDL_Surface& s, const SDL_Rect& r) {
    const int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    int lo = 0, hi = 0;
    // The search grows from the centre pixel, so a ring with a clear middle gets no core.
    if (!OpaqueRun(s, r, cy, cx, lo, hi)) return {0, 0, 0, 0};
    int top = cy, bottom = cy;
    auto area = [&](int t, int b, int l, int h) { return std::int64_t{b - t + 1} * (h - l + 1); };
    for (;;) {
        // An area of -1 marks a direction that is blocked by the edge or by a pixel at `cx` that
        // is not opaque. Otherwise the new row's run is cut to the common columns, which still
        // include `cx`, so the band stays opaque throughout.
        int ul = 0, uh = -1, dl = 0, dh = -1;
        std::int64_t up = -1, down = -1;
        if (top > r.y && OpaqueRun(s, r, top - 1, cx, ul, uh)) {
            ul = std::max(ul, lo);
            uh = std::min(uh, hi);
            up = area(top - 1, bottom, ul, uh);
        }
        if (bottom + 1 < r.y + r.h && OpaqueRun(s, r, bottom + 1, cx, dl, dh)) {
            dl = std::max(dl, lo);
            dh = std::min(dh, hi);
            down = area(top, bottom + 1, dl, dh);
        }
        const std::int64_t now = area(top, bottom, lo, hi);
        // Each step must enlarge the area, so the loop ends. Three rows of 40 make 120: a fourth
        // that narrows the band to 31 gives 124 and is taken, one that narrows it to 30 gives 120
        // and is not.
        if (up <= now && down <= now) break;
        if (up >= down) {
            --top;
            lo = ul;
            hi = uh;
        } else {
            ++bottom;
            lo = dl;
            hi = dh;
        }
    }
    SDL_Rect core{lo, top, hi - lo + 1, bottom - top + 1};
    return std::int64_t{core.w} * core.h >= kMinCoreArea ? core : SDL_Rect{0, 0, 0, 0};
}

}  // namespace

PixelInfo AnalysePixels(const engine::Texture& texture, const SDL_Rect& r) {
    return AnalysePixels(*texture.Surface(), r);
}

const PixelInfo& WholeImageInfo(const engine::Texture& texture) {
    return texture.Derived<PixelInfo>(
        [](const engine::Texture& t) { return AnalysePixels(t, {0, 0, t.Width(), t.Height()}); });
}

// Ands all pixels to learn whether every alpha is 255, and ors their differences from the first
// pixel to learn whether any differs. An empty or outside rectangle returns the defaults, which
// promise no shortcut.
PixelInfo AnalysePixels(const SDL_Surface& s, const SDL_Rect& r) {
    PixelInfo info;
    // 64-bit sums and offsets: a large image's byte offsets pass what an int holds.
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || std::int64_t{r.x} + r.w > s.w || std::int64_t{r.y} + r.h > s.h)
        return info;
    // RGBA32: bytes R, G, B, A, so alpha is the high byte of a little-endian word.
    constexpr std::uint32_t kAlpha = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0xff000000u : 0x000000ffu;
    const auto* base = static_cast<const unsigned char*>(s.pixels);
    const unsigned char* first = base + static_cast<std::ptrdiff_t>(r.y) * s.pitch + static_cast<std::ptrdiff_t>(r.x) * 4;
    std::uint32_t firstPixel;
    std::memcpy(&firstPixel, first, 4);
    // Whole rows at a time, in loops the compiler turns into vector code.
    std::uint32_t all = ~0u, differs = 0;
    for (int y = 0; y < r.h; ++y) {
        const auto* p =
            reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(r.y + y) * s.pitch) + r.x;
        std::uint32_t rowAll = ~0u, rowDiffers = 0;
        for (int x = 0; x < r.w; ++x) {
            rowAll &= p[x];
            rowDiffers |= p[x] ^ firstPixel;
        }
        all &= rowAll;
        differs |= rowDiffers;
        // Stops only when both answers are no, so an opaque photo is read to its last row.
        if ((all & kAlpha) != kAlpha && differs != 0) break;  // neither can come back
    }
    info.opaque = (all & kAlpha) == kAlpha;
    info.uniform = differs == 0;
    // Stands for the whole rectangle only when `uniform` is set.
    info.color = {first[0], first[1], first[2], first[3]};
    // A core helps only where neither shortcut holds. A part of exactly kMinCoreArea pixels could
    // reach that size only by being wholly opaque, so it needs no search.
    if (!info.opaque && !info.uniform && std::int64_t{r.w} * r.h > kMinCoreArea) info.core = OpaqueCore(s, r);
    return info;
}

namespace {
void AnalyseSprite(AtlasSprite& sprite) {
    sprite.whole = AnalysePixels(*sprite.texture, sprite.rect);
    const SDL_Rect& r = sprite.rect;
    // Cut lines between the slices. A zero border makes two lines equal, and the empty slice
    // between them keeps the default PixelInfo.
    const int xs[4] = {r.x, r.x + sprite.border.x, r.x + r.w - sprite.border.z, r.x + r.w};
    // Rows run downwards, so the top border (w) comes first and the bottom one (y) last: y = 10, h
    // = 30, top 4 and bottom 6 cut at 10, 14, 34 and 40.
    const int ys[4] = {r.y, r.y + sprite.border.w, r.y + r.h - sprite.border.y, r.y + r.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            sprite.slices[row * 3 + col] =
                AnalysePixels(*sprite.texture, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]});
}
}  // namespace

void Atlas::AddSprite(AtlasSprite sprite) {
    if (sprite.texture) AnalyseSprite(sprite);
    // A replaced sprite keeps its first place in the order and is not listed twice.
    if (!sprites_.count(sprite.name)) order_.push_back(sprite.name);
    std::string key = sprite.name;
    // Map entries do not move, so pointers handed out earlier stay valid, but replacing a name
    // changes the sprite behind them.
    sprites_[key] = std::move(sprite);
}

const AtlasSprite* Atlas::GetDecodedSprite(std::string_view name) const {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) return GetSprite(name);  // logs the missing name once
    AtlasSprite& s = it->second;
    // Sprites added with a texture skip this step, as their analysis was done in AddSprite.
    if (!s.texture && s.image) {
        // A failed image gives null every time and logs only the first.
        s.texture = s.image->Get();
        if (s.texture) AnalyseSprite(s);
    }
    return s.texture ? &s : nullptr;
}

const AtlasSprite* Atlas::GetSprite(std::string_view name) const {
    if (auto it = sprites_.find(name); it != sprites_.end()) return &it->second;
    // An empty name gives nullptr without a warning. The insert succeeds only for a new name,
    // which limits the log to one line each.
    if (!name.empty() && reportedMissing_.insert(std::string(name)).second)
        engine::Log::Warning("atlas " + name_ + ": no sprite named '" + std::string(name) + "'");
    return nullptr;
}

bool Atlas::HasSprite(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

}  // namespace toolkit
