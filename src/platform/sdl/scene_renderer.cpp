#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/world.h"

namespace lc {
namespace {

void CollectFrom(const GameObject* go, std::vector<const GameObject*>& order) {
    order.push_back(go);
    for (Transform* child : go->transform()->children())
        if (child->gameObject()->activeSelf() && !child->gameObject()->IsDestroyPending()) CollectFrom(child->gameObject(), order);
}

}  // namespace

SDL_Color SceneBackground() {
    const Camera* cam = Camera::main();
    SDL_Color bg = ToSdlColor(cam ? cam->backgroundColor : Color::black());
    bg.a = 255;
    return bg;
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer), texts_(renderer), layers_(renderer) {}

void SceneRenderer::Render(int width, int height) {
    stats_ = {};
    view_.width = std::max(width, 1);
    view_.height = std::max(height, 1);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Untextured translucent shapes (a pop-up's dimming) blend by the draw mode,
    // which starts out as no blending on a new renderer.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Camera* cam = Camera::main();
    const SDL_Color bg = SceneBackground();
    if (cam) DrawWorld(*cam, bg);
    else FillBackground(bg);
    DrawUi();
    SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_.EndFrame();
    texts_.EndFrame();
    meshEdges_.EndFrame();
}

void SceneRenderer::CollectWorld(std::vector<WorldItem>& out) const {
    out.clear();
    std::vector<const GameObject*> order;
    for (GameObject* root : World::Current().RootObjectsInHierarchyOrder())
        if (root->activeSelf() && !root->IsDestroyPending()) CollectFrom(root, order);
    for (const GameObject* go : order)
        for (const auto& c : go->components()) {
            if (!c->enabled()) continue;
            Component* comp = c.get();
            const float z = go->transform()->position().z;
            if (auto* m = dynamic_cast<MeshRenderer*>(comp)) out.push_back({comp, Kind::Mesh, m->sortingOrder, z});
            else if (auto* s = dynamic_cast<SpriteRenderer*>(comp)) out.push_back({comp, Kind::Sprite, s->sortingOrder, z});
            else if (auto* t = dynamic_cast<TrailRenderer*>(comp)) out.push_back({comp, Kind::Trail, t->sortingOrder, z});
            else if (auto* l = dynamic_cast<LineRenderer*>(comp)) out.push_back({comp, Kind::Line, l->sortingOrder, z});
            else if (auto* p = dynamic_cast<ParticleEffect*>(comp)) out.push_back({comp, Kind::Particles, p->sortingOrder, z});
        }
    // Camera looks along +z: within one sorting order the farther object draws first.
    std::stable_sort(out.begin(), out.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.z > b.z;
    });
}

void SceneRenderer::FillBackground(SDL_Color bg) {
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    // The background covers everything: no blending (much faster in software).
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::DrawWorld(const Camera& cam, SDL_Color background) {
    view_.centre = cam.transform()->position();
    view_.halfH = cam.orthographicSize > 1e-6f ? cam.orthographicSize : 1e-6f;
    view_.halfW = view_.halfH * static_cast<float>(view_.width) / static_cast<float>(view_.height);
    view_.ppu = static_cast<float>(view_.height) / (2.0f * view_.halfH);
    CollectWorld(worldItems_);
    layers_.BeginFrame(view_.width, view_.height);
    const auto isShape = [](const WorldItem& item) { return item.kind == Kind::Mesh || item.kind == Kind::Trail || item.kind == Kind::Line; };
    // Shapes first: their layer brings the background along.
    if (worldItems_.empty() || !isShape(worldItems_.front())) FillBackground(background);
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
    batch_.Flush(renderer_, stats_);
    layers_.EndFrame();
}

void SceneRenderer::DrawSprite(Component* c) {
    auto* sr = static_cast<SpriteRenderer*>(c);
    if (!sr->sprite) return;
    const Sprite& sp = *sr->sprite;
    const Matrix4x4 m = sr->transform()->localToWorldMatrix();
    const float hx = sp.size.x * 0.5f, hy = sp.size.y * 0.5f;
    const Vector2 p[4] = {view_.ToPixels(m.MultiplyPoint({-hx, -hy, 0})), view_.ToPixels(m.MultiplyPoint({hx, -hy, 0})),
                          view_.ToPixels(m.MultiplyPoint({hx, hy, 0})), view_.ToPixels(m.MultiplyPoint({-hx, hy, 0}))};
    SDL_Texture* tex = sprites_.Get(sp, Vector2::Distance(p[0], p[1]), Vector2::Distance(p[1], p[2]));
    const float u0 = sr->flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    const Vector2 uv[4] = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
    batch_.Use(renderer_, tex, false, stats_);
    batch_.AddQuad(p, ToSdlColor(sr->color), uv);
}

void SceneRenderer::DrawParticles(Component* c) {
    auto* pe = static_cast<ParticleEffect*>(c);
    if (pe->particles().empty()) return;
    static const Sprite kDisc{Sprite::Shape::Circle, "particle", {1, 1}, 0, 0, 0, {}};
    batch_.Use(renderer_, sprites_.Get(kDisc, 64, 64), false, stats_);
    for (const ParticleEffect::Particle& p : pe->particles()) {
        const Vector2 centre = view_.ToPixels(p.position);
        const float h = p.size * view_.ppu * 0.5f;
        const float life = p.lifetime > 0 ? Mathf::Clamp01(1.0f - p.age / p.lifetime) : 0.0f;
        const Vector2 q[4] = {{centre.x - h, centre.y + h}, {centre.x + h, centre.y + h}, {centre.x + h, centre.y - h},
                              {centre.x - h, centre.y - h}};
        batch_.AddQuad(q, ToSdlColor(pe->startColor, life));
    }
}

}  // namespace lc
