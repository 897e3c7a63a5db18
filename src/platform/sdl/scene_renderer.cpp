#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/ui/screen_cover.h"
#include "platform/world.h"

namespace lc {
namespace {

// Which kind of world drawing a component is, if any. The walk asks it of every
// component of every object, the UI's included, and nearly all are something
// else: the answer for each class is worked out once.
enum class WorldKind { None, Mesh, Sprite, Trail, Line, Particles };

WorldKind KindOf(Component* c) {
    struct Answer {
        const std::type_info* type = nullptr;
        WorldKind kind = WorldKind::None;
    };
    static Answer recent[64];
    static std::unordered_map<const std::type_info*, WorldKind> known;
    const std::type_info* type = &typeid(*c);
    Answer& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
    if (slot.type == type) return slot.kind;
    auto [it, fresh] = known.try_emplace(type, WorldKind::None);
    if (fresh) {
        if (dynamic_cast<MeshRenderer*>(c)) it->second = WorldKind::Mesh;
        else if (dynamic_cast<SpriteRenderer*>(c)) it->second = WorldKind::Sprite;
        else if (dynamic_cast<TrailRenderer*>(c)) it->second = WorldKind::Trail;
        else if (dynamic_cast<LineRenderer*>(c)) it->second = WorldKind::Line;
        else if (dynamic_cast<ParticleEffect*>(c)) it->second = WorldKind::Particles;
    }
    slot = {type, it->second};
    return it->second;
}

}  // namespace

SDL_Color SceneBackground() {
    const Camera* cam = Camera::main();
    SDL_Color bg = ToSdlColor(ScreenCover::OverBands(cam ? cam->backgroundColor : Color::black()));
    bg.a = 255;
    return bg;
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, bool keepsPicture)
    : renderer_(renderer), keepsPicture_(keepsPicture), sprites_(renderer), texts_(renderer), layers_(renderer) {
    SDL_RendererInfo info{};
    exactTextures_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    batch_.SetTints(&sprites_);
}

void SceneRenderer::Render(int width, int height) {
    if (!collected_ || view_.width != std::max(width, 1) || view_.height != std::max(height, 1)) Collect(width, height);
    collected_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Untextured translucent shapes (a pop-up's dimming) blend by the draw mode,
    // which starts out as no blending on a new renderer.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The frame is recorded first, then drawn: whole, or where it changed
    // when the target keeps the last picture (scene_renderer_changes.cpp).
    list_.Clear(view_.width, view_.height);
    layerChanges_.clear();
    if (hasCamera_) DrawWorld(background_);
    else list_.Fill(background_);
    DrawUi();
    list_.Finish();
    if (keepsPicture_) DrawChanges();
    else list_.Draw(renderer_, batch_, layers_, stats_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_.EndFrame();
    texts_.EndFrame();
    meshEdges_.EndFrame();
    ForgetUnusedSizes();
    shownSignature_ = signature_;
    shownAny_ = true;
}

void SceneRenderer::CollectWorldFrom(const GameObject* go, std::vector<WorldItem>& out) const {
    // The depth (a walk up the parents) only for an object that draws.
    bool haveZ = false;
    float z = 0;
    for (const auto& c : go->components()) {
        if (!c->enabled()) continue;
        Component* comp = c.get();
        const WorldKind kind = KindOf(comp);
        if (kind == WorldKind::None) continue;
        if (!haveZ) z = go->transform()->position().z;
        haveZ = true;
        switch (kind) {
            case WorldKind::Mesh: out.push_back({comp, Kind::Mesh, static_cast<MeshRenderer*>(comp)->sortingOrder, z}); break;
            case WorldKind::Sprite: out.push_back({comp, Kind::Sprite, static_cast<SpriteRenderer*>(comp)->sortingOrder, z}); break;
            case WorldKind::Trail: out.push_back({comp, Kind::Trail, static_cast<TrailRenderer*>(comp)->sortingOrder, z}); break;
            case WorldKind::Line: out.push_back({comp, Kind::Line, static_cast<LineRenderer*>(comp)->sortingOrder, z}); break;
            case WorldKind::Particles:
                out.push_back({comp, Kind::Particles, static_cast<ParticleEffect*>(comp)->sortingOrder, z});
                break;
            case WorldKind::None: break;
        }
    }
    for (Transform* child : go->transform()->children())
        if (child->gameObject()->activeSelf() && !child->gameObject()->IsDestroyPending()) CollectWorldFrom(child->gameObject(), out);
}

void SceneRenderer::CollectWorld(std::vector<WorldItem>& out) const {
    out.clear();
    for (GameObject* root : World::Current().RootObjectsInHierarchyOrder())
        if (root->activeSelf() && !root->IsDestroyPending()) CollectWorldFrom(root, out);
    // Camera looks along +z: within one sorting order the farther object draws first.
    std::stable_sort(out.begin(), out.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.z > b.z;
    });
}

void SceneRenderer::DrawWorld(SDL_Color background) {
    layers_.BeginFrame(view_.width, view_.height);
    const auto isShape = [](const WorldItem& item) { return item.kind == Kind::Mesh || item.kind == Kind::Trail || item.kind == Kind::Line; };
    // Shapes first: their layer brings the background along.
    if (worldItems_.empty() || !isShape(worldItems_.front())) list_.Fill(background);
    for (size_t i = 0; i < worldItems_.size();) {
        if (isShape(worldItems_[i])) {
            size_t end = i;
            while (end < worldItems_.size() && isShape(worldItems_[end])) ++end;
            DrawShapeRun(i, end, i == 0 ? &background : nullptr);
            i = end;
            continue;
        }
        if (worldItems_[i].kind == Kind::Sprite) DrawSprite(worldItems_[i].component);
        else DrawParticles(worldItems_[i].component);
        ++i;
    }
    layers_.EndFrame();
}

void SceneRenderer::DrawSprite(Component* c) {
    auto* sr = static_cast<SpriteRenderer*>(c);
    if (!sr->sprite) return;
    const Sprite& sp = *sr->sprite;
    const Matrix4x4 m = sr->transform()->localToWorldMatrix();
    const float hx = sp.size.x * 0.5f, hy = sp.size.y * 0.5f;
    Vector2 p[4] = {view_.ToPixels(m.MultiplyPoint({-hx, -hy, 0})), view_.ToPixels(m.MultiplyPoint({hx, -hy, 0})),
                          view_.ToPixels(m.MultiplyPoint({hx, hy, 0})), view_.ToPixels(m.MultiplyPoint({-hx, hy, 0}))};
    bool exact = false;
    SDL_Texture* tex = ItemTexture(sr, sp, Vector2::Distance(p[0], p[1]), Vector2::Distance(p[1], p[2]), exact);
    const float u0 = sr->flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    // Upright and at the texture's size: placed on whole pixels, it is copied texel for pixel.
    if (exact && !sr->flipX && p[0].y == p[1].y && p[1].x == p[2].x && p[0].x < p[1].x && p[2].y < p[1].y) {
        const Vector2 snap{std::round(p[3].x) - p[3].x, std::round(p[3].y) - p[3].y};
        for (Vector2& q : p) q = q + snap;
    }
    const Vector2 uv[4] = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
    list_.Begin(sr, tex, false, reinterpret_cast<uintptr_t>(sr->sprite.get()));
    list_.AddQuad(p, ToSdlColor(sr->color), uv);
}

void SceneRenderer::DrawParticles(Component* c) {
    auto* pe = static_cast<ParticleEffect*>(c);
    if (pe->particles().empty()) return;
    static const Sprite kDisc{Sprite::Shape::Circle, "particle", {1, 1}, 0, 0, 0, {}};
    list_.Begin(pe, sprites_.Get(kDisc, 64, 64), false);
    for (const ParticleEffect::Particle& p : pe->particles()) {
        const Vector2 centre = view_.ToPixels(p.position);
        const float h = p.size * view_.ppu * 0.5f;
        const float life = p.lifetime > 0 ? Mathf::Clamp01(1.0f - p.age / p.lifetime) : 0.0f;
        const Vector2 q[4] = {{centre.x - h, centre.y + h}, {centre.x + h, centre.y + h}, {centre.x + h, centre.y - h},
                              {centre.x - h, centre.y - h}};
        list_.AddQuad(q, ToSdlColor(pe->startColor, life));
    }
}

}  // namespace lc
