#pragma once
// The textures that carry the CPU-drawn shapes to the renderer. Each run of
// shapes between other world drawings (sprites, particles) is one layer of the
// frame. A layer whose contents are described by the same signature as in the
// last frame is drawn again as it is, without drawing or uploading anything:
// a still screen costs next to nothing. The first layer of a frame that starts
// with shapes is opaque, with the background in it, so that it is copied to the
// screen rather than blended (far cheaper in software).

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/coverage_canvas.h"
#include "platform/sdl/draw_batch.h"

namespace lc {

class ShapeLayers {
public:
    explicit ShapeLayers(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ShapeLayers();
    ShapeLayers(const ShapeLayers&) = delete;
    ShapeLayers& operator=(const ShapeLayers&) = delete;

    // Starts a frame of width x height pixels.
    void BeginFrame(int width, int height);
    // Claims the frame's next layer; true when it already holds what `signature` describes.
    bool Next(uint64_t signature, bool opaque);
    // Replaces the claimed layer's contents with the canvas (which it then clears);
    // an opaque layer takes the canvas's ground as its background.
    void Upload(CoverageCanvas& canvas);
    // Draws the claimed layer into the renderer's viewport.
    void Draw(RenderStats& stats);
    // Releases layers unused for a while.
    void EndFrame();
    size_t size() const { return layers_.size(); }

private:
    struct Layer {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t signature = 0;
        bool holdsSignature = false;
        bool opaque = false;
        SDL_Color ground{0, 0, 0, 0};
        SDL_Rect content{0, 0, 0, 0};  // where the texture differs from the ground
        uint64_t lastUsed = 0;
    };
    bool Prepare(Layer& layer);

    SDL_Renderer* renderer_;
    std::vector<Layer> layers_;
    size_t current_ = 0, used_ = 0;
    int width_ = 0, height_ = 0;
    uint64_t frame_ = 0;
};

// FNV-1a over the values that decide what a layer shows.
class SignatureHash {
public:
    void Add(uint64_t v) {
        for (int i = 0; i < 8; ++i) h_ = (h_ ^ ((v >> (8 * i)) & 0xffu)) * 1099511628211ull;
    }
    void Add(float v);
    void Add(const void* p) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;
};

}  // namespace lc
