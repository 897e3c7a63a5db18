#pragma once
// Interface drawings that hold still over an opaque one, kept as one picture.
//
// A stage slot or a shop card is a dozen copies on top of each other: a frame,
// a face, an inset, a picture, badges, stars, text. Where the first of them is
// opaque (its texture's opaque core), nothing under it shows and what the
// others draw over it does not depend on what lay beneath: those pixels are
// drawn once into a texture of the core's size, in the same order and with
// the same copies, and while the group moves that texture is set in one
// copy without blending. Around the core every drawing is still copied as
// before, clipped to what lies outside it. The pixels are those of drawing
// each copy on its own, on a software renderer whose target keeps its picture
// (offscreen, or a window's kept picture), in whose pixel format they blend.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace lc {

class SpriteTextures;

// One upright copy texel for pixel: what a drawing puts on the screen.
struct UiPiece {
    const void* key = nullptr;  // what draws it
    SDL_Texture* texture = nullptr;
    uint64_t identity = 0;  // what the texture shows
    SDL_Rect dst{0, 0, 0, 0};
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    SDL_Color color{255, 255, 255, 255};
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
};

class UiComposites {
public:
    UiComposites() = default;
    ~UiComposites();
    UiComposites(const UiComposites&) = delete;
    UiComposites& operator=(const UiComposites&) = delete;

    // For a screen of w x h pixels: the pictures together hold at most two
    // screens' worth of pixels.
    void Attach(SDL_Renderer* renderer, SpriteTextures* sprites, int w, int h);
    // The picture of `run` inside `core` (screen pixels, where the run's first
    // piece is opaque), or null: the run is drawn copy by copy this frame. A
    // run gets one once it has shown the same for a few frames, so what
    // changes all the time is not drawn twice; a few are made a frame.
    SDL_Texture* Get(const std::vector<UiPiece>& run, const SDL_Rect& core, uint64_t signature);
    // Once a frame: pictures unused for a while go.
    void EndFrame();
    size_t size() const { return held_.size(); }
    size_t bytes() const;

    // Held at most, the one unused longest giving way: two pages of slots.
    static constexpr size_t kMaxHeld = 64;
    static constexpr size_t kScreensHeld = 2;

private:
    struct Held {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t signature = 0;  // of what it shows
        uint64_t seen = 0;       // the run's signature last frame
        int steady = 0;          // frames it has kept that signature
        uint64_t lastUsed = 0;
    };
    bool Draw(const std::vector<UiPiece>& run, const SDL_Rect& core, Held& held);
    bool MakeRoom(size_t pixels);
    Uint32 TargetFormat() const;
    void Drop(std::unordered_map<const void*, Held>::iterator it);

    SDL_Renderer* renderer_ = nullptr;
    SpriteTextures* sprites_ = nullptr;
    std::unordered_map<const void*, Held> held_;
    uint64_t frame_ = 0;
    size_t builtPixels_ = 0;  // this frame
    size_t maxPixels_ = 0;
};

// Where a run over `first` can keep a picture: its texture's opaque core on
// the screen; empty when it has none worth it.
SDL_Rect CompositeCore(const UiPiece& first, const SpriteTextures& sprites, int screenW, int screenH);
uint64_t RunSignature(const std::vector<UiPiece>& run, const SDL_Rect& core);

}  // namespace lc
