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
#include "platform/sdl/mesh_outline.h"

namespace lc {

// One piece of a built shape: corners in pixels, their colours, triangles and outline.
struct ShapePiece {
    std::vector<Vector2> pixels;
    std::vector<SDL_Color> colors;
    std::vector<int> triangles;
    std::vector<OutlineEdge> outline;
    void Clear() {
        pixels.clear();
        colors.clear();
        triangles.clear();
        outline.clear();
    }
};

// A shape as a layer last drew it: which renderer, the signature of what it
// showed, the pixels it may reach (w == 0: none) and its built pieces (the
// mesh or ribbon, then a patterned trail's marks), so that it is drawn again
// without building.
struct ShapeRecord {
    const void* key = nullptr;
    uint64_t signature = 0;
    SDL_Rect bounds{0, 0, 0, 0};
    ShapePiece body, marks;
};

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
    // an opaque layer takes the canvas's ground as its background. With `only`,
    // just those rectangles are replaced: the rest of the layer stays as it was.
    // `view` names the view the layer's shapes were drawn in.
    // Where the texture changed is added to `changed`.
    void Upload(CoverageCanvas& canvas, uint64_t view, const std::vector<SDL_Rect>* only, std::vector<SDL_Rect>& changed);
    // The shapes the claimed layer holds, as last uploaded (the caller keeps them).
    std::vector<ShapeRecord>& shapes() { return layers_[current_].shapes; }
    // Whether the claimed layer holds its shapes drawn in `view` at the frame's
    // size, so that drawing only what changed leaves it right.
    bool HoldsShapesIn(uint64_t view) const;
    // Draws layer `index` of this frame into the renderer's viewport.
    void DrawLayer(size_t index, RenderStats& stats);
    size_t current() const { return current_; }
    bool opaque() const { return layers_[current_].opaque; }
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
        std::vector<ShapeRecord> shapes;
        uint64_t view = 0;
        bool holdsShapes = false;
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
