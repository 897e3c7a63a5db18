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

#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/sdl/coverage_canvas.h"
#include "platform/sdl/damage_region.h"
#include "platform/sdl/display_list.h"
#include "platform/sdl/draw_batch.h"
#include "platform/sdl/mesh_outline.h"
#include "platform/sdl/shape_layers.h"
#include "platform/sdl/sprite_textures.h"
#include "platform/sdl/text_textures.h"
#include "platform/sdl/ui_composites.h"
#include "platform/ui/ui_draw_list.h"

namespace lc {

class Camera;
class Component;
class GameObject;

// The main camera's background colour (black without a camera), under any
// screen cover on show (a pop-up's dimming): what the bands around the play
// area show.
SDL_Color SceneBackground();

class SceneRenderer {
public:
    // `keepsPicture`: the target holds the last frame drawn until the next
    // (an offscreen surface), so a frame draws only where it changed.
    explicit SceneRenderer(SDL_Renderer* renderer, bool keepsPicture = false);

    // Draws into the renderer's current viewport, which is `width` x `height`
    // pixels (the play area); Screen must have the same size.
    void Render(int width, int height);
    // Whether the frame Render would draw now differs from the last one it drew
    // (always true before the first). What it gathers serves the Render that
    // follows, so a changed frame is gathered once.
    bool FrameChanged(int width, int height);
    // The target no longer holds the last frame: the next one is drawn whole.
    void ForgetPicture() { shownAny_ = false; }
    // The last Render changed no pixel of a kept picture (what changed lay out of view).
    bool leftPictureAsItWas() const { return leftAsItWas_; }
    // Where the last Render on a kept picture drew, in its pixels; all of it
    // when `lastDrewWhole()`.
    bool lastDrewWhole() const { return drewWhole_; }
    const std::vector<SDL_Rect>& lastDamage() const { return screenDamage_.rects(); }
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

    // Gathers the frame: the view, the world's renderers, the UI, and the
    // signature of all that (scene_renderer_frame.cpp).
    void Collect(int width, int height);
    uint64_t FrameSignature() const;
    // Draws the recorded frame where it differs from the one drawn last
    // (scene_renderer_changes.cpp); false from the matching: draw it whole.
    void DrawChanges();
    bool MatchCommands();
    bool GrowOverTouched();
    void DrawWorld(SDL_Color background);
    void CollectWorld(std::vector<WorldItem>& out) const;
    void CollectWorldFrom(const GameObject* go, std::vector<WorldItem>& out) const;
    void DrawSprite(Component* spriteRenderer);
    void DrawParticles(Component* effect);

    // Shapes (scene_renderer_shapes.cpp): items [begin, end) are one layer; the
    // frame's first layer, when nothing lies under it, carries the background.
    void DrawShapeRun(size_t begin, size_t end, const SDL_Color* background);
    uint64_t RunSignature(size_t begin, size_t end, const SDL_Color* background) const;
    void BuildShape(const WorldItem& item, ShapeRecord& out);
    // Only what changed is drawn again (scene_renderer_damage.cpp): the shapes
    // of a run are matched with those the layer holds, and what differs makes
    // up the damage; false when the whole layer must be drawn.
    bool MatchShapes(size_t begin, size_t end, std::vector<ShapeRecord>& held, bool rebuild);
    void AddChanges(const ShapeRecord& was, const ShapeRecord& now);
    void AddPieceChanges(const ShapePiece& was, const ShapePiece& now, bool sameLayout);
    void AddTriangleBounds(const ShapePiece& piece, const std::vector<char>& changed);
    uint64_t ShapeSignature(const WorldItem& item) const;
    uint64_t ViewKey(const SDL_Color* background) const;
    void DrawRecord(const ShapeRecord& record, CoverageCanvas& canvas);
    bool BuildMesh(Component* meshRenderer);
    bool BuildTrail(Component* trailRenderer);
    bool BuildLine(Component* lineRenderer);
    bool BuildRibbon(float startWidth, float endWidth, Color startColor, Color endColor);

    // Textures at the size drawn (scene_renderer_exact.cpp): an upright image or
    // sprite is copied texel for pixel from a texture of its own size; one whose
    // size keeps changing (a pop-up opening, a breathing character) is scaled
    // from the texture of the size it had, until it keeps a size again.
    SDL_Texture* ItemTexture(const void* key, const Sprite& sprite, float w, float h, bool& exact);
    bool ImagePiece(const UiDrawItem& item, SDL_Color color, UiPiece& out, bool& nothing);
    void ForgetUnusedSizes();
    void DrawUi();
    void DrawImage(const UiDrawItem& item, bool triedExact);
    void DrawText(const UiDrawItem& item);
    bool TextQuad(const UiDrawItem& item, TextTexture& tex, Vector2 (&p)[4], uint64_t& identity);
    bool ClipPixels(const UiDrawItem& item, SDL_Rect& out);
    // Upright copies texel for pixel, gathered into runs over an opaque one
    // (ui_composites.h) on a software renderer that keeps its picture.
    bool Piece(const UiDrawItem& item, UiPiece& out, bool& nothing);
    void AddPiece(const UiPiece& piece);
    void EmitPiece(const UiPiece& piece, const SDL_Rect* within);
    void FlushRun();
    Vector2 CanvasToPixels(Vector2 canvas) const {
        return {canvas.x * uiScale_, static_cast<float>(view_.height) - canvas.y * uiScale_};
    }

    SDL_Renderer* renderer_;
    bool keepsPicture_ = false;
    bool exactTextures_ = false;  // the software renderer: textures at the size drawn
    bool collected_ = false, hasCamera_ = false;
    SDL_Color background_{0, 0, 0, 255};
    uint64_t signature_ = 0, shownSignature_ = 0;
    bool shownAny_ = false;
    bool leftAsItWas_ = false;
    bool drewWhole_ = true;
    SpriteTextures sprites_;
    TextTextures texts_;
    UiComposites composites_;
    std::vector<UiPiece> run_;
    SDL_Rect runCore_{0, 0, 0, 0};
    DrawBatch batch_;
    DisplayList list_;
    struct HeldSize {
        const Sprite* sprite = nullptr;
        int w = 0, h = 0;            // of the texture in use
        int askedW = 0, askedH = 0;  // in the last frame
        int steady = 0;              // frames the asked size has not changed
        uint64_t frame = 0;
    };
    std::unordered_map<const void*, HeldSize> heldSizes_;
    uint64_t frames_ = 0;
    std::vector<DrawCommand> shownCommands_;
    DamageRegion screenDamage_;
    std::vector<SDL_Rect> layerChanges_;  // where the shape layers changed this frame
    uint64_t frameKey_ = 0, shownFrameKey_ = 0;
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
    // Drawing only what changed.
    DamageRegion damage_;
    std::vector<ShapeRecord> fresh_;
    std::vector<SDL_Rect> uploads_;
    std::vector<char> changed_;
    std::vector<size_t> heldAt_;
    std::vector<char> taken_;
};

}  // namespace lc
