#pragma once
// The UI's drawing of one frame, held back until all of it is known so that
// what a later opaque copy or fill covers is left out: SDL's software
// renderer pays for every pixel, and a screen-sized backdrop under opaque
// windows is mostly hidden. The screen ends up with the same pixels as
// drawing every command in order.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Damage;
class Texture;
}  // namespace engine

namespace toolkit {

struct DrawStats;

class DrawQueue {
public:
    // The surface SDL's software renderer draws into, or nullptr. With one,
    // plain copies and opaque or blended fills are blitted onto it directly
    // (see-through images coded in runs: engine::Texture::Coded), skipping
    // the renderer's per-call and per-pixel costs; the rest goes through the
    // renderer, in the same order.
    void SetSoftwareTarget(SDL_Surface* target) { target_ = target; }
    bool blitsDirectly() const { return target_ != nullptr; }

    // Clip rectangle, in screen pixels, of the commands that follow.
    void SetClip(const SDL_Rect& clip);
    // `src` of `image` onto `dst`; the image is kept until the queue is drawn.
    void Copy(std::shared_ptr<engine::Texture> image, const SDL_Rect& src, const SDL_Rect& dst, SDL_BlendMode blend,
              SDL_Color mod, SDL_RendererFlip flip = SDL_FLIP_NONE);
    // Turned by `angle` degrees (clockwise) about the centre of `dst`.
    void CopyTurned(std::shared_ptr<engine::Texture> image, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                    SDL_RendererFlip flip, SDL_BlendMode blend, SDL_Color mod);
    void Fill(const SDL_Rect& dst, SDL_Color color, SDL_BlendMode blend);
    // Textured triangles, three vertices each, blended. `imageSerial` names
    // the picture (engine::Texture::serial); 0 counts as changed every frame.
    void Triangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, std::uint64_t imageSerial = 0);

    // Once the whole frame is queued: adds to `damage` the screen
    // rectangles whose pixels may differ from the frame compared before
    // (all of it the first time, or after ForgetLast), and keeps this frame
    // for the next comparison. A draw counts as unchanged when the same
    // draw (picture, place, colour, clip) comes in the same order among the
    // unchanged ones; draws hidden under later opaque ones count for nothing.
    void CompareWithLast(engine::Damage& damage);
    void ForgetLast() { haveLast_ = false; }

    // Draws what is queued, leaving out what later opaque draws hide, then
    // empties the queue and turns clipping off. With `regions`, draws only
    // inside them (each draw clipped to each region it meets): the pixels
    // there come out as a full drawing would make them.
    void Flush(SDL_Renderer* renderer, DrawStats* stats, const std::vector<SDL_Rect>* regions = nullptr);
    // Whether what is queued replaces every pixel of `area` (false when
    // unsure): nothing under it shows.
    bool Covers(const SDL_Rect& area);
    bool empty() const { return commands_.empty(); }

private:
    enum class Kind : std::uint8_t { Copy, Turned, Fill, Triangles };
    struct Command {
        Kind kind;
        SDL_BlendMode blend;
        SDL_RendererFlip flip;
        SDL_Color color;  // modulation of a copy, colour of a fill
        int clip;
        SDL_Rect src;
        SDL_Rect dst;
        SDL_FRect turnedDst;
        double angle;
        SDL_Rect area;  // screen pixels the command can touch, within its clip
        SDL_Texture* texture;  // triangles only; copies ask `image` when drawn
        std::uint64_t imageSerial;  // triangles only: the picture `texture` shows
        std::shared_ptr<engine::Texture> image;
        int firstVertex, vertexCount;
        int firstPart, partCount;  // visible parts when only some are; partCount -1: all of it
        bool hidden;
    };

    // What a command looks like on screen, as one number: equal numbers
    // (and areas) draw equal pixels.
    struct Mark {
        std::uint64_t key;
        SDL_Rect area;
        bool hidden;
    };

    void Push(Command c);
    // Finds what later opaque draws hide, once per frame.
    void Occlude();
    std::uint64_t KeyOf(const Command& c) const;
    // The queued commands within `region` (or all), clipped to it.
    void DrawCommands(SDL_Renderer* renderer, DrawStats* stats, const SDL_Rect* region);
    // Keeps `area` among the occluders (the largest ones when there are too many).
    void AddOccluder(const SDL_Rect& area);
    // Marks what the occluders gathered so far hide of `c`.
    void Cut(Command& c);
    void Issue(SDL_Renderer* renderer, const Command& c, SDL_Texture* texture, const SDL_Rect* part);
    // Straight onto target_, when the command allows it.
    bool CanBlit(const Command& c) const;
    void Blit(const Command& c, const SDL_Rect* part);
    // A see-through fill: blended rows (BlendRows) on a window's format,
    // otherwise a blit of one colour at the fill's alpha, since SDL's
    // surface-alpha blend is several times faster than its blended fill.
    void BlendFill(const SDL_Rect& dst, SDL_Color color);
    // SDL's texture of a copy for the renderer (nullptr: it refused).
    SDL_Texture* TextureOf(SDL_Renderer* renderer, const Command& c) const;

    std::vector<Command> commands_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Rect> parts_;      // visible parts of commands, see Command
    std::vector<SDL_Rect> occluders_;  // opaque areas drawn later than the command at hand
    std::vector<SDL_Rect> scratch_;
    std::vector<SDL_Rect> coverLeft_, coverNext_;  // Covers' pieces
    SDL_Surface* target_ = nullptr;
    // The colour of see-through fills, in the target's format: the top-left
    // `solidFilled_` of it holds `solidColor_`.
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, SurfaceFree> solid_;
    Uint32 solidColor_ = 0;
    SDL_Rect solidFilled_{0, 0, 0, 0};
    bool occluded_ = false;
    std::vector<Mark> last_;  // the frame compared last
    bool haveLast_ = false;
    std::uint64_t unmatchable_ = 0;  // keys of draws that never count as unchanged
};

}  // namespace toolkit
