#pragma once
// A frame as a list of drawing commands, recorded before anything is drawn:
// the background, the shape layers, and one command for each sprite, particle
// effect, image and text, with its texture, triangles, clip, the pixels it
// reaches and a signature of all that. Comparing two frames' lists says where
// the picture changed; drawing the list inside a rectangle draws that part of
// the frame as drawing all of it would.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace lc {

class DrawBatch;
class ShapeLayers;
struct RenderStats;

struct DrawCommand {
    enum class Type { Fill, Layer, Triangles };
    Type type = Type::Triangles;
    const void* key = nullptr;  // what drew it: a component, or the layer's number
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    SDL_Color color{0, 0, 0, 255};  // Fill
    size_t layer = 0;               // Layer
    size_t firstVertex = 0, vertexEnd = 0, firstIndex = 0, indexEnd = 0;
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
    SDL_Rect bounds{0, 0, 0, 0};  // pixels it may reach (w == 0: none)
    SDL_Rect cover{0, 0, 0, 0};   // pixels it sets whatever lies under them (w == 0: none)
    uint64_t signature = 0;
};

class DisplayList {
public:
    void Clear(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Commands, in drawing order.
    void Fill(SDL_Color color);
    void Layer(size_t layer, uint64_t signature, bool opaque);
    // Starts the triangles of one drawing (`key`: what draws them); `identity`
    // says what the texture shows when its address alone may not.
    void Begin(const void* key, SDL_Texture* texture, bool opaque, uint64_t identity = 0);
    int AddVertex(Vector2 p, SDL_Color c, Vector2 uv = {});
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    // Corners: lower left, lower right, upper right, upper left (as seen, y up).
    void AddQuad(const Vector2 (&p)[4], SDL_Color c, const Vector2 (&uv)[4]);
    void AddQuad(const Vector2 (&p)[4], SDL_Color c);
    // The clip of the commands that follow (none: the whole frame).
    void SetClip(const SDL_Rect* clip);
    // The pixels the open command sets opaque, whatever lies under them (an
    // upright copy texel for pixel over its texture's opaque core): what came
    // before it there is not drawn.
    void SetCover(const SDL_Rect& cover);

    // Ends the last command: its bounds and signature.
    void Finish();
    const std::vector<DrawCommand>& commands() const { return commands_; }

    // Draws the commands that reach `area` (null: all of them, unclipped),
    // clipped to it; the layers come from `layers`.
    void Draw(SDL_Renderer* r, DrawBatch& batch, ShapeLayers& layers, RenderStats& stats, const SDL_Rect* area) const;

private:
    void EndCommand();
    // The first command to draw inside `area`: the last one whose cover holds it.
    size_t FirstShown(const SDL_Rect& area) const;

    int width_ = 0, height_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCommand> commands_;
    bool open_ = false;
    bool clipped_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
};

// Whether `inner` lies wholly inside `outer`.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner);

}  // namespace lc
