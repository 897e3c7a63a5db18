#pragma once
// Textures of sprites for one SDL renderer: procedural shapes rasterised at
// about the size they are drawn (sizes are bucketed so that a tween does not
// rasterise every frame) and pixel images uploaded once. Unused textures are
// released after a while.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>
#include <tuple>

#include "platform/render.h"

namespace lc {

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // A texture for `sprite` drawn at about w x h pixels; null when it cannot be made.
    SDL_Texture* Get(const Sprite& sprite, float w, float h);
    // A texture of exactly w x h pixels, so that it is copied to the screen
    // texel for pixel: shapes are rasterised at that size, pixel images scaled
    // to it once.
    SDL_Texture* GetExact(const Sprite& sprite, int w, int h);
    // `texture` (one of these) with `tint` multiplied into its colour and
    // alpha, for the software renderer: it blends a plain copy many times
    // faster than a colour-modulated one. Null (copy it modulated) for a
    // texture not made here. A copy goes with its texture, after many frames
    // unused, or when the copies are at their bound.
    SDL_Texture* Tinted(SDL_Texture* texture, SDL_Color tint);
    // The rectangle of `texture` (one of these) whose texels are all opaque,
    // about its middle: a copy may set those pixels without blending, which
    // gives the same colours many times faster. Empty for a texture not made
    // here or with no such part worth it.
    SDL_Rect OpaqueCore(SDL_Texture* texture) const;
    // Releases textures unused for many frames.
    void EndFrame();
    size_t size() const { return cache_.size(); }
    size_t tintedCount() const { return tinted_; }

private:
    using Key = std::tuple<int, int, int, int, const void*>;
    struct Entry {
        SDL_Texture* texture;
        uint64_t lastUsed;
    };
    using TintKey = std::pair<SDL_Texture*, uint32_t>;
    struct Tint {
        SDL_Texture* copy = nullptr;
        uint64_t lastUsed = 0;
    };
    SDL_Texture* Upload(const uint8_t* rgba, int w, int h, SDL_Rect& core);
    void Keep(const Key& key, SDL_Texture* texture, const SDL_Rect& core);
    SDL_Texture* Make(const Key& key, const Sprite& sprite);
    SDL_Texture* MakeTinted(SDL_Texture* texture, SDL_Color tint);
    void Forget(SDL_Texture* texture);
    void DropTint(std::map<TintKey, Tint>::iterator it);
    SDL_Renderer* renderer_;
    std::map<Key, Entry> cache_;
    std::map<SDL_Texture*, SDL_Rect> own_;  // with each texture's opaque core
    std::map<TintKey, Tint> tints_;
    size_t tinted_ = 0;
    uint64_t frame_ = 0;
};

// The opaque rectangle about the middle of w x h RGBA texels: the widest run
// of opaque texels through the middle row, grown up and down over the rows
// that are opaque all along it. Empty when the middle texel is not opaque.
SDL_Rect FindOpaqueCore(const uint8_t* rgba, int w, int h);

// Size buckets in pixels for rasterising shapes.
int ShapeBucket(float pixels);

}  // namespace lc
