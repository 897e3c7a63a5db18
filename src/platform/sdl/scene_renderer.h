#pragma once
// Draws the world and the UI of the current frame through an SDL renderer:
// the camera's background, world renderers by sorting order (then far to near,
// then hierarchy order), then the canvases. The same code serves the window and
// the offscreen software renderer, so screenshots show exactly what the window does.
//
// Solid shapes (meshes, trails, lines) are drawn on the CPU with smooth edges
// (CoverageCanvas) and reach the renderer as layers; sprites, particles and the
// UI go out as SDL_RenderGeometry batches.

#include <SDL.h>

#include <vector>

#include "platform/math.h"
#include "platform/sdl/coverage_canvas.h"
#include "platform/sdl/draw_batch.h"
#include "platform/sdl/mesh_outline.h"
#include "platform/sdl/shape_layers.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/text_textures.h"
#include "platform/ui/ui_draw_list.h"

namespace lc {

class Camera;
class Component;

// The main camera's background colour (black without a camera): what the
// bands around the play area show.
SDL_Color SceneBackground();

class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);

    // Draws into the renderer's current viewport, which is `width` x `height`
    // pixels (the play area); Screen must have the same size.
    void Render(int width, int height);
    const RenderStats& lastStats() const { return stats_; }
    TextTextures& texts() { return texts_; }

private:
    struct View {
        Vector3 centre;
        float halfW = 1, halfH = 1, ppu = 1;
        int width = 1, height = 1;
        Vector2 ToPixels(Vector3 world) const {
            return {((world.x - centre.x) / halfW + 1.0f) * 0.5f * static_cast<float>(width),
                    static_cast<float>(height) - ((world.y - centre.y) / halfH + 1.0f) * 0.5f * static_cast<float>(height)};
        }
    };
    enum class Kind { Mesh, Trail, Line, Sprite, Particles };
    struct WorldItem {
        Component* component;
        Kind kind;
        int sortingOrder;
        float z;
    };

    void FillBackground(SDL_Color background);
    void DrawWorld(const Camera& cam, SDL_Color background);
    void CollectWorld(std::vector<WorldItem>& out) const;
    void DrawSprite(Component* spriteRenderer);
    void DrawParticles(Component* effect);

    // Shapes (scene_renderer_shapes.cpp): items [begin, end) are one layer; the
    // frame's first layer, when nothing lies under it, carries the background.
    void DrawShapeRun(size_t begin, size_t end, const SDL_Color* background);
    uint64_t RunSignature(size_t begin, size_t end, const SDL_Color* background) const;
    void DrawShape(const WorldItem& item, CoverageCanvas& canvas);
    bool BuildMesh(Component* meshRenderer);
    bool BuildTrail(Component* trailRenderer);
    bool BuildLine(Component* lineRenderer);
    bool BuildRibbon(float startWidth, float endWidth, Color startColor, Color endColor);

    void DrawUi();
    void DrawImage(const UiDrawItem& item);
    void DrawText(const UiDrawItem& item);
    void SetClip(const UiDrawItem& item);
    Vector2 CanvasToPixels(Vector2 canvas) const {
        return {canvas.x * uiScale_, static_cast<float>(view_.height) - canvas.y * uiScale_};
    }

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextTextures texts_;
    DrawBatch batch_;
    RenderStats stats_;
    View view_;
    float uiScale_ = 1;
    std::vector<WorldItem> worldItems_;
    std::vector<UiDrawItem> uiItems_;
    std::vector<Vector2> scratch_;
    std::vector<Vector2> corners_;  // of the image being drawn

    // The shape being built: corners in pixels, colours, triangles, outline.
    CoverageCanvas groundCanvas_, canvas_;
    ShapeScratch scratchShape_;
    ShapeLayers layers_;
    MeshEdgeCache meshEdges_;
    std::vector<Vector3> points_;
    std::vector<Vector2> centreline_;
    std::vector<Vector2> pixels_;
    std::vector<SDL_Color> colors_;
    std::vector<int> triangles_;
    std::vector<OutlineEdge> outline_;
};

}  // namespace lc
