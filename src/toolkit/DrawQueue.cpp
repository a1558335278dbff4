/*
 * Collects the draws of a frame as commands, leaves out pixels that later opaque draws cover,
 * finds what changed since the last frame, and then draws. Callers set a clip, queue draws back to
 * front, may ask Covers or CompareWithLast, and end with Flush, which empties the queue. Occlude
 * runs once between flushes, on first need, so draws queued after that are neither cut nor used to
 * hide others. Commands refer to clips, vertices and parts by index into shared lists, which
 * therefore live exactly as long as the commands. Drawing goes straight to the target surface
 * where CanBlit allows it and through the renderer otherwise, with flushes between the two to keep
 * the order.
 */
#include "toolkit/DrawQueue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "engine/Damage.h"
#include "engine/RunCodedImage.h"
#include "engine/Texture.h"
#include "toolkit/DrawContext.h"
#include "toolkit/SurfaceRows.h"

namespace toolkit {
namespace {

// Opaque draws smaller than this hide too little to be worth checking against.
constexpr long kMinOccluderArea = 4096;
// Each command is tested against the whole list, so this bounds the work per command.
constexpr std::size_t kMaxOccluders = 64;
// Beyond this many parts a command is drawn with what is left as it is.
constexpr std::size_t kMaxParts = 24;
// Pixels that cost the software renderer as much as one more copy call.
constexpr long kCallPixelsCopied = 400;
// A blended pixel costs more than a copied one, so fewer hidden pixels already pay for an extra
// call.
constexpr long kCallPixelsBlended = 180;

// Zero when either side is zero or negative, so leftover pieces can be tested for emptiness with
// this alone.
long Area(const SDL_Rect& r) { return r.w > 0 && r.h > 0 ? static_cast<long>(r.w) * r.h : 0; }

// Edges that only touch don't overlap: x 0 to 10 and x 10 to 20 share no pixel.
bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Equal rectangles contain each other, so an opaque draw hides an earlier one of exactly the same
// area.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Within(const SDL_Rect& r, const SDL_Rect& clip) {
    SDL_Rect out;
    return SDL_IntersectRect(&r, &clip, &out) ? out : SDL_Rect{0, 0, 0, 0};
}

// Whole pixels that a float rectangle can touch.
SDL_Rect Covering(float x0, float y0, float x1, float y1) {
    // Floor, not a plain cast, because a cast rounds negative values towards zero: -0.5 to 2.2
    // must start at -1 and be 4 wide.
    const int l = static_cast<int>(std::floor(x0)), t = static_cast<int>(std::floor(y0));
    return {l, t, static_cast<int>(std::ceil(x1)) - l, static_cast<int>(std::ceil(y1)) - t};
}

}  // namespace

// Only a clip equal to the latest is reused; A, B, A stores three entries. Commands keep the index
// of their clip, and DrawCommands compares indices to avoid setting the same clip again.
void DrawQueue::SetClip(const SDL_Rect& clip) {
    if (clips_.empty() || std::memcmp(&clips_.back(), &clip, sizeof clip) != 0) clips_.push_back(clip);
}

// The common end of all queueing calls. The area is trimmed to the clip while dst stays whole,
// because Issue and Blit work out source positions from dst. A draw with no pixel inside the clip
// is dropped here.
void DrawQueue::Push(Command c) {
    if (clips_.empty()) return;  // nothing to draw into
    c.clip = static_cast<int>(clips_.size()) - 1;
    c.area = Within(c.area, clips_.back());
    if (Area(c.area) == 0) return;
    c.firstPart = 0;
    // -1 means uncut and drawn whole. Cut replaces it with a count of at least 1.
    c.partCount = -1;
    c.hidden = false;
    commands_.push_back(std::move(c));
}

// The command shares ownership of the image, so it stays alive until Flush clears the queue even
// if the caller lets go of it.
void DrawQueue::Copy(std::shared_ptr<engine::Texture> image, const SDL_Rect& src, const SDL_Rect& dst,
                     SDL_BlendMode blend, SDL_Color mod, SDL_RendererFlip flip) {
    Command c{};
    c.kind = Kind::Copy;
    c.blend = blend;
    c.flip = flip;
    c.color = mod;
    c.src = src;
    c.dst = dst;
    c.area = dst;
    c.image = std::move(image);
    if (!c.image) return;
    Push(std::move(c));
}

void DrawQueue::CopyTurned(std::shared_ptr<engine::Texture> image, const SDL_Rect& src, const SDL_FRect& dst,
                           double angle, SDL_RendererFlip flip, SDL_BlendMode blend, SDL_Color mod) {
    Command c{};
    c.kind = Kind::Turned;
    c.blend = blend;
    c.flip = flip;
    c.color = mod;
    c.src = src;
    c.turnedDst = dst;
    c.angle = angle;
    // Whatever the angle, it stays within half the diagonal of the centre.
    const float r = 0.5f * std::sqrt(dst.w * dst.w + dst.h * dst.h) + 1;
    // A dst of 6 by 8 has a diagonal of 10, so r is 5 + 1 = 6 and the area reaches 6 pixels each
    // way from the centre, whatever the angle.
    const float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
    c.area = Covering(cx - r, cy - r, cx + r, cy + r);
    c.image = std::move(image);
    if (!c.image) return;
    Push(std::move(c));
}

void DrawQueue::Fill(const SDL_Rect& dst, SDL_Color color, SDL_BlendMode blend) {
    Command c{};
    c.kind = Kind::Fill;
    c.blend = blend;
    c.color = color;
    c.dst = dst;
    c.area = dst;
    Push(std::move(c));
}

// The vertices are copied, but the texture is a plain pointer and must stay valid until Flush.
// Serial 0 marks contents that can't be compared between frames: KeyOf then gives the draw a key
// of its own.
void DrawQueue::Triangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, std::uint64_t imageSerial) {
    if (vertices.empty()) return;
    Command c{};
    c.kind = Kind::Triangles;
    c.imageSerial = imageSerial;
    c.blend = SDL_BLENDMODE_BLEND;
    c.color = {255, 255, 255, 255};  // the vertices carry the colour
    c.texture = texture;
    float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    c.area = Covering(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
    // The place the vertices will take if Push keeps the command. They are appended only
    // afterwards, so a dropped command leaves no unused vertices behind.
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = static_cast<int>(vertices.size());
    const std::size_t before = commands_.size();
    Push(std::move(c));
    if (commands_.size() > before) vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

// Keeps at most kMaxOccluders areas. Losing one only means that less is hidden, never that a
// visible pixel is left out.
void DrawQueue::AddOccluder(const SDL_Rect& area) {
    if (occluders_.size() < kMaxOccluders) {
        occluders_.push_back(area);
        return;
    }
    // Full: the largest areas hide the most (a screen-sized backdrop under
    // a window of many small opaque parts must still count).
    auto smallest = std::min_element(occluders_.begin(), occluders_.end(),
                                     [](const SDL_Rect& a, const SDL_Rect& b) { return Area(a) < Area(b); });
    // On a tie the stored area stays.
    if (Area(*smallest) < Area(area)) *smallest = area;
}

// Works out what is left of a command under the opaque draws that follow it. The outcome is one of
// three: hidden, a run of rectangles in parts_, or unchanged. Occlude calls it from the last
// command to the first, so occluders_ holds only draws that come later than c.
void DrawQueue::Cut(Command& c) {
    // Only pixel-for-pixel copies and fills can be drawn in parts.
    const bool partable = c.kind == Kind::Fill || (c.kind == Kind::Copy && c.flip == SDL_FLIP_NONE &&
                                                   c.src.w == c.dst.w && c.src.h == c.dst.h);
    const long callPixels = c.blend == SDL_BLENDMODE_NONE ? kCallPixelsCopied : kCallPixelsBlended;
    std::vector<SDL_Rect>& left = scratch_;
    left.assign(1, c.area);
    bool cut = false;
    for (const SDL_Rect& o : occluders_) {
        if (!Overlaps(o, c.area)) continue;
        // One area covering everything hides a draw of any kind, even one that can't be drawn in
        // parts.
        if (Contains(o, c.area)) {
            c.hidden = true;
            return;
        }
        if (!partable) continue;
        // The count is fixed before the loop: pieces added during it already lie outside o and
        // need no second look.
        const std::size_t n = left.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Copied, because push_back below may move the list.
            const SDL_Rect p = left[i];
            SDL_Rect x;
            if (Area(p) == 0 || !SDL_IntersectRect(&p, &o, &x)) continue;
            // What is left of p around x: full-width bands above and below, then the sides.
            const SDL_Rect rest[4] = {{p.x, p.y, p.w, x.y - p.y},
                                      {p.x, x.y + x.h, p.w, p.y + p.h - (x.y + x.h)},
                                      {p.x, x.y, x.x - p.x, x.h},
                                      {x.x + x.w, x.y, p.x + p.w - (x.x + x.w), x.h}};
            long pieces = 0;
            for (const SDL_Rect& r : rest) pieces += Area(r) > 0;
            // A hole in the middle leaves 4 pieces, so 3 extra calls. For a blended draw that is 3
            // * 180 = 540 pixels: a hole of 20 by 20 (400) is ignored, one of 30 by 30 (900) is
            // cut out. With one piece or none the limit is zero or less, so the cut is always
            // made.
            if (Area(x) < (pieces - 1) * callPixels) continue;  // the extra calls would cost more
            // Emptied in place rather than erased, so the positions still to be visited don't
            // shift.
            left[i] = {0, 0, 0, 0};
            for (const SDL_Rect& r : rest)
                if (Area(r) > 0) left.push_back(r);
            cut = true;
        }
        left.erase(std::remove_if(left.begin(), left.end(), [](const SDL_Rect& r) { return Area(r) == 0; }),
                   left.end());
        // Several areas together can hide a draw that none of them contains alone.
        if (left.empty()) {
            c.hidden = true;
            return;
        }
        // Stopping early is harmless: the pieces so far still include every visible pixel, just
        // with some hidden ones among them.
        if (left.size() > kMaxParts) break;
    }
    if (!cut) return;
    // The parts of one command lie next to each other in parts_, so a start and a count describe
    // them.
    c.firstPart = static_cast<int>(parts_.size());
    c.partCount = static_cast<int>(left.size());
    parts_.insert(parts_.end(), left.begin(), left.end());
}

// Not for fills, which hold no image; DrawCommands checks the kind before calling. The result may
// be null.
SDL_Texture* DrawQueue::TextureOf(SDL_Renderer* renderer, const Command& c) const {
    return c.kind == Kind::Triangles ? c.texture : c.image->GetFor(renderer);
}

// Draws a command, or one part of it, through the renderer. Clip, blend mode and colour must
// already be set, which DrawCommands does.
void DrawQueue::Issue(SDL_Renderer* renderer, const Command& c, SDL_Texture* texture, const SDL_Rect* part) {
    switch (c.kind) {
        case Kind::Copy: {
            SDL_Rect src = c.src;
            const SDL_Rect* dst = &c.dst;
            if (part) {
                // Moves the source by the part's offset within dst: with src.x 10, dst.x 100 and a
                // part at x 130, reading starts at 40. This holds because Cut splits only copies
                // of equal source and target size.
                src = {c.src.x + part->x - c.dst.x, c.src.y + part->y - c.dst.y, part->w, part->h};
                dst = part;
            }
            if (c.flip == SDL_FLIP_NONE)
                SDL_RenderCopy(renderer, texture, &src, dst);
            else
                SDL_RenderCopyEx(renderer, texture, &src, dst, 0, nullptr, c.flip);
            break;
        }
        case Kind::Turned:
            // A null centre turns the image about the middle of turnedDst, the same point
            // CopyTurned measured its area from.
            SDL_RenderCopyExF(renderer, texture, &c.src, &c.turnedDst, c.angle, nullptr, c.flip);
            break;
        case Kind::Fill:
            SDL_RenderFillRect(renderer, part ? part : &c.dst);
            break;
        case Kind::Triangles:
            // Without an index list, each three vertices in a row form one triangle.
            SDL_RenderGeometry(renderer, texture, vertices_.data() + c.firstVertex, c.vertexCount, nullptr, 0);
            break;
    }
}

// Decides which path a command takes. With no target surface everything goes through the renderer,
// as do turned images and triangles.
bool DrawQueue::CanBlit(const Command& c) const {
    if (!target_) return false;
    if (c.kind == Kind::Fill) return c.blend == SDL_BLENDMODE_NONE || c.blend == SDL_BLENDMODE_BLEND;
    // Tinted, stretched or mirrored copies stay with the renderer; the UI
    // draws prepared copies instead of those, so they are rare.
    const SDL_Color& m = c.color;
    return c.kind == Kind::Copy && c.flip == SDL_FLIP_NONE && c.src.w == c.dst.w && c.src.h == c.dst.h &&
           m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255;
}

// Writes a command, or one part of it, straight into target_. The clip must already be set on the
// surface. For images the sources are tried in order: row colours, the run-coded form, then a
// surface to blit from.
void DrawQueue::Blit(const Command& c, const SDL_Rect* part) {
    SDL_Rect dst = part ? *part : c.dst;
    if (c.kind == Kind::Fill) {
        // Blending a colour of alpha 255 gives the colour itself, so that case takes the plain
        // fill.
        if (c.blend == SDL_BLENDMODE_BLEND && c.color.a < 255)
            BlendFill(dst, c.color);
        else
            FillRows(target_, dst, SDL_MapRGBA(target_->format, c.color.r, c.color.g, c.color.b, c.color.a));
        return;
    }
    SDL_Rect src = c.src;
    if (part) src = {c.src.x + part->x - c.dst.x, c.src.y + part->y - c.dst.y, part->w, part->h};
    if (const std::vector<Uint32>& rows = c.image->RowColours(); !rows.empty()) {
        FillFromRows(target_, rows, c.image->Width(), src, dst);
        return;
    }
    // See-through images on a window's format; opaque ones are copies below.
    if (const engine::RunCodedImage* coded = c.image->Coded(target_->format->format)) {
        coded->Draw(target_, src, dst);
        return;
    }
    SDL_Surface* source = c.image->BlitSource(target_->format->format);
    // Without a source surface the draw is skipped.
    if (!source) return;
    // An opaque image's copy is in the target's format; any other blends.
    if (c.image->Opaque() && CopyRows(source, src, target_, dst)) return;
    SDL_BlitSurface(source, &src, target_, &dst);  // clips `dst` in place
}

// Tries BlendRows first. If that declines, a kept surface of one solid colour is blitted with the
// wanted alpha, so neither the surface nor its pixels need to be made anew for each fill.
void DrawQueue::BlendFill(const SDL_Rect& dst, SDL_Color color) {
    if (color.a == 0 || dst.w <= 0 || dst.h <= 0) return;
    if (BlendRows(target_, dst, color)) return;
    const Uint32 format = target_->format->format;
    if (!solid_ || solid_->format->format != format || solid_->w < dst.w || solid_->h < dst.h) {
        // Each side only grows while the format stays the same: 100 by 20 followed by 50 by 40
        // gives 100 by 40. Alternating wide and tall fills then stop causing new surfaces. A
        // change of format starts from the size asked for.
        const int w = std::max(dst.w, solid_ && solid_->format->format == format ? solid_->w : 0);
        const int h = std::max(dst.h, solid_ && solid_->format->format == format ? solid_->h : 0);
        solid_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
        // The new surface has nothing painted yet, so the check below must not trust the old
        // record even when the colour is the same.
        solidFilled_ = {0, 0, 0, 0};
        if (!solid_) return;
        SDL_SetSurfaceBlendMode(solid_.get(), SDL_BLENDMODE_BLEND);
    }
    const Uint32 pixel = SDL_MapRGB(solid_->format, color.r, color.g, color.b);
    // solidFilled_ is the corner of the surface already painted in solidColor_. The same colour
    // extends it to the larger of both sizes; another colour starts over with just the size
    // needed.
    if (pixel != solidColor_ || solidFilled_.w < dst.w || solidFilled_.h < dst.h) {
        solidFilled_ = {0, 0, pixel == solidColor_ ? std::max(dst.w, solidFilled_.w) : dst.w,
                        pixel == solidColor_ ? std::max(dst.h, solidFilled_.h) : dst.h};
        SDL_FillRect(solid_.get(), &solidFilled_, pixel);
        solidColor_ = pixel;
    }
    // Alpha is applied during the blit, so one painted colour serves fills of any transparency.
    SDL_SetSurfaceAlphaMod(solid_.get(), color.a);
    SDL_Rect src{0, 0, dst.w, dst.h};
    SDL_Rect to = dst;
    SDL_BlitSurface(solid_.get(), &src, target_, &to);  // clips `to` in place
}

// True when opaque draws are known to replace all of the area. False can also mean not proven,
// since small opaque draws are not recorded and the search gives up when it splinters.
bool DrawQueue::Covers(const SDL_Rect& area) {
    Occlude();
    // What is left of `area` once every opaque area is taken away (asked
    // for each damaged region of each frame: the lists are kept).
    std::vector<SDL_Rect>& left = coverLeft_;
    std::vector<SDL_Rect>& next = coverNext_;
    left.assign(1, area);
    for (const SDL_Rect& o : occluders_) {
        // Each pass takes one opaque area away from all pieces. Unlike in Cut, the splits have no
        // cost limit, because nothing is drawn from them.
        next.clear();
        for (const SDL_Rect& p : left) {
            SDL_Rect x;
            if (!SDL_IntersectRect(&p, &o, &x)) {
                next.push_back(p);
                continue;
            }
            const SDL_Rect rest[4] = {{p.x, p.y, p.w, x.y - p.y},
                                      {p.x, x.y + x.h, p.w, p.y + p.h - (x.y + x.h)},
                                      {p.x, x.y, x.x - p.x, x.h},
                                      {x.x + x.w, x.y, p.x + p.w - (x.x + x.w), x.h}};
            for (const SDL_Rect& r : rest)
                if (Area(r) > 0) next.push_back(r);
        }
        left.swap(next);
        if (left.empty()) return true;
        if (left.size() > kMaxParts) return false;
    }
    // An empty area intersects nothing and so is never used up; it counts as covered. Any other
    // area that gets here still has an uncovered piece.
    return Area(area) == 0;
}

// Covers, CompareWithLast and Flush all call this, and the first call does the work. Flush resets
// the flag for the next frame.
void DrawQueue::Occlude() {
    if (occluded_) return;
    occluded_ = true;
    // Back to front: each command against the opaque areas drawn after it.
    occluders_.clear();
    parts_.clear();
    for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
        Command& c = *it;
        // Cut comes before the command joins the occluders, or it would hide itself.
        Cut(c);
        // Every pixel of its area replaced, whatever was there.
        const bool opaque = (c.kind == Kind::Fill || (c.kind == Kind::Copy && c.flip == SDL_FLIP_NONE)) &&
                            c.blend == SDL_BLENDMODE_NONE;
        // The whole area counts even if the command was cut: the missing pieces are covered by
        // opaque draws that come later still. An area of 64 by 64 is just large enough.
        if (opaque && !c.hidden && Area(c.area) >= kMinOccluderArea) AddOccluder(c.area);
    }
}

// Gives equal keys to draws that would put down the same pixels, so two frames can be compared
// without keeping the old commands. Hiding and parts are left out, because they depend on other
// draws, which have their own keys.
std::uint64_t DrawQueue::KeyOf(const Command& c) const {
    // Each such draw gets a different value as CompareWithLast raises unmatchable_, so it matches
    // neither the last frame nor its neighbours.
    if (c.kind == Kind::Triangles && c.imageSerial == 0) return ~0ull - unmatchable_;
    // FNV-1a over the fields that decide the pixels, then a final mix.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    auto mixRect = [&mix](const SDL_Rect& r) { mix(&r, sizeof r); };
    const std::uint8_t head[4] = {static_cast<std::uint8_t>(c.kind), static_cast<std::uint8_t>(c.blend),
                                  static_cast<std::uint8_t>(c.flip), 0};
    mix(head, sizeof head);
    mix(&c.color, sizeof c.color);
    // The rectangle is hashed rather than its index, as the same clip can have another index in
    // the next frame.
    mixRect(clips_[static_cast<std::size_t>(c.clip)]);
    mixRect(c.area);
    switch (c.kind) {
        case Kind::Fill: mixRect(c.dst); break;
        case Kind::Copy: {
            const std::uint64_t serial = c.image->serial();
            mix(&serial, sizeof serial);
            mixRect(c.src);
            mixRect(c.dst);
            break;
        }
        case Kind::Turned: {
            const std::uint64_t serial = c.image->serial();
            mix(&serial, sizeof serial);
            mixRect(c.src);
            mix(&c.turnedDst, sizeof c.turnedDst);
            mix(&c.angle, sizeof c.angle);
            break;
        }
        case Kind::Triangles:
            // The serial stands for the texture's contents; the texture pointer itself is not part
            // of the key.
            mix(&c.imageSerial, sizeof c.imageSerial);
            // The vertices are read from vertices_, so keys must be taken before Flush clears it.
            for (int i = 0; i < c.vertexCount; ++i) {
                const SDL_Vertex& v = vertices_[static_cast<std::size_t>(c.firstVertex + i)];
                mix(&v.position, sizeof v.position);
                mix(&v.color, sizeof v.color);
                mix(&v.tex_coord, sizeof v.tex_coord);
            }
            break;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

// Adds to damage the areas that differ from the last frame, then stores this frame's marks for the
// next call. Must run before Flush, which empties the commands.
void DrawQueue::CompareWithLast(engine::Damage& damage) {
    Occlude();
    std::vector<Mark> now;
    now.reserve(commands_.size());
    for (const Command& c : commands_) {
        // The key is taken before the counter goes up, so the next draw of unknown contents gets a
        // new one.
        now.push_back({KeyOf(c), c.area, c.hidden});
        if (c.kind == Kind::Triangles && c.imageSerial == 0) ++unmatchable_;
    }
    // With nothing to compare against, the whole view must be drawn.
    if (!haveLast_) {
        damage.AddAll();
    } else {
        // Matched in order: each draw to the first equal one of the last
        // frame after the previous match. A match that would pass over many
        // draws (one draw moved far back) is left unmatched instead, so the
        // draws it would pass stay matched.
        constexpr std::size_t kMaxPassedOver = 32;
        // Positions under each key are in rising order, which lets the cursor in next move forward
        // only.
        std::unordered_map<std::uint64_t, std::vector<std::size_t>> where;
        where.reserve(last_.size());
        for (std::size_t j = 0; j < last_.size(); ++j) where[last_[j].key].push_back(j);
        std::unordered_map<std::uint64_t, std::size_t> next;  // first unused position in where[key]
        std::vector<bool> lastMatched(last_.size(), false);
        std::size_t after = 0;  // matches come from last_[after...]
        for (const Mark& m : now) {
            bool matched = false;
            if (auto w = where.find(m.key); w != where.end()) {
                std::size_t& k = next[m.key];
                const std::vector<std::size_t>& at = w->second;
                while (k < at.size() && at[k] < after) ++k;
                // With after at 10, a match at 42 passes over 32 draws and is taken, one at 43 is
                // not. The area is compared as well, as a second check besides the hash.
                if (k < at.size() && at[k] - after <= kMaxPassedOver &&
                    std::memcmp(&last_[at[k]].area, &m.area, sizeof m.area) == 0) {
                    lastMatched[at[k]] = true;
                    // Matches never go backwards, so a change of order is noticed: if A, B becomes
                    // B, A, then B matches and A doesn't, and A's area is drawn again.
                    after = at[k] + 1;
                    ++k;
                    matched = true;
                }
            }
            // A hidden draw shows nothing; what hides it is matched or damaged itself.
            if (!matched && !m.hidden) damage.Add(m.area);
        }
        // Draws that vanished or moved leave their old area to be repainted. One that was hidden
        // had no pixels on screen.
        for (std::size_t j = 0; j < last_.size(); ++j)
            if (!lastMatched[j] && !last_[j].hidden) damage.Add(last_[j].area);
    }
    last_ = std::move(now);
    haveLast_ = true;
}

// Draws the commands in order, limited to one region if given. Blits write at once while the
// renderer may hold its calls back, so rendererHolds records when a flush is due before the next
// blit.
void DrawQueue::DrawCommands(SDL_Renderer* renderer, DrawStats* stats, const SDL_Rect* region) {
    bool rendererHolds = false;
    // The surface and the renderer each have a clip of their own, so the last one set is
    // remembered separately.
    int rendererClip = -1, blitClip = -1;
    SDL_Rect clip{0, 0, 0, 0};
    // The clip of command `c` within the region; false when nothing is left.
    auto clipOf = [&](const Command& c, SDL_Rect& out) {
        const SDL_Rect& own = clips_[static_cast<std::size_t>(c.clip)];
        if (!region) {
            out = own;
            return true;
        }
        return Overlaps(c.area, *region) && SDL_IntersectRect(&own, region, &out) == SDL_TRUE;
    };
    for (const Command& c : commands_) {
        // Counted only for a full draw; with regions the same command would be counted once per
        // region. An area of 1000 with parts adding up to 700 counts 300 hidden, a hidden command
        // all 1000.
        if (stats && region == nullptr) {
            long shown = 0;
            if (c.partCount < 0) shown = Area(c.area);
            for (int i = 0; i < c.partCount; ++i) shown += Area(parts_[static_cast<std::size_t>(c.firstPart + i)]);
            stats->pixelsHidden += Area(c.area) - (c.hidden ? 0 : shown);
        }
        // Skips commands outside the region before any state is changed for them.
        if (c.hidden || !clipOf(c, clip)) continue;
        const int calls = c.partCount < 0 ? 1 : c.partCount;
        if (CanBlit(c)) {
            // Earlier renderer calls must reach the surface first, or they would later land on top
            // of this blit.
            if (rendererHolds) {
                SDL_RenderFlush(renderer);
                rendererHolds = false;
            }
            if (c.clip != blitClip || region) {
                blitClip = c.clip;
                SDL_SetClipRect(target_, &clip);
            }
            // With a part count of -1 the loop below doesn't run, so a command is drawn either
            // whole or in parts. The clip trims whatever reaches past the region.
            if (c.partCount < 0) Blit(c, nullptr);
            for (int i = 0; i < c.partCount; ++i) Blit(c, &parts_[static_cast<std::size_t>(c.firstPart + i)]);
            if (stats) stats->calls += calls;
            continue;
        }
        SDL_Texture* texture = c.kind == Kind::Fill ? nullptr : TextureOf(renderer, c);
        // A texture that can't be had skips the command, including triangles queued with a null
        // texture.
        if (c.kind != Kind::Fill && !texture) continue;
        if (c.clip != rendererClip || region) {
            rendererClip = c.clip;
            SDL_RenderSetClipRect(renderer, &clip);
        }
        if (c.kind == Kind::Fill) {
            SDL_SetRenderDrawBlendMode(renderer, c.blend);
            SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        } else {
            // Set for each command because a texture keeps these values between draws and may be
            // shared by commands with different tints.
            SDL_SetTextureBlendMode(texture, c.blend);
            SDL_SetTextureColorMod(texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(texture, c.color.a);
        }
        if (c.partCount < 0) Issue(renderer, c, texture, nullptr);
        for (int i = 0; i < c.partCount; ++i) Issue(renderer, c, texture, &parts_[static_cast<std::size_t>(c.firstPart + i)]);
        if (stats) stats->calls += calls;
        rendererHolds = true;
        // Others drawing these textures expect SDL's defaults.
        if (c.kind == Kind::Fill)
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        else if (c.blend != SDL_BLENDMODE_BLEND)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // The next region's (or the caller's) blits must land after these.
    if (rendererHolds && target_) SDL_RenderFlush(renderer);
}

// Null regions draw everything. Otherwise the full command list is run once per region, and an
// empty list draws nothing, but the queue is emptied all the same.
void DrawQueue::Flush(SDL_Renderer* renderer, DrawStats* stats, const std::vector<SDL_Rect>* regions) {
    Occlude();
    // Blits must land after what the renderer still holds, and the other way round.
    if (target_) SDL_RenderFlush(renderer);
    if (!regions) {
        DrawCommands(renderer, stats, nullptr);
    } else {
        for (const SDL_Rect& r : *regions) DrawCommands(renderer, stats, &r);
    }
    // Clips are lifted from both the renderer and the surface, so they don't limit whoever draws
    // next.
    SDL_RenderSetClipRect(renderer, nullptr);
    if (target_) SDL_SetClipRect(target_, nullptr);
    // The marks in last_ stay, as the next CompareWithLast needs them. With clips_ empty, draws
    // are ignored until SetClip is called again.
    commands_.clear();
    clips_.clear();
    vertices_.clear();
    parts_.clear();
    occluded_ = false;
}

}  // namespace toolkit
