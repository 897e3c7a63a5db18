#include "icon_png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/render.h"
#include "platform/world.h"

namespace lc::icon {
namespace {

// Thin lines would fade to nothing at 16 pixels; they keep at least this width.
constexpr float kMinStrokePixels = 1.3f;

void BuildScene(const Art& art, int side) {
    World::Reset();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 1.0f;
    camera->backgroundColor = art.tile;

    const float pixel = 2.0f / static_cast<float>(side);
    float thinnest = art.strokes.empty() ? 1.0f : art.strokes.front().width;
    for (const Stroke& s : art.strokes) thinnest = std::min(thinnest, s.width);
    const float widen = std::max(1.0f, kMinStrokePixels * pixel / thinnest);

    int order = 0;
    for (const Stroke& s : art.strokes) {
        auto* line = GameObject::Create("stroke")->AddComponent<LineRenderer>();
        for (const Vector2& p : s.points) line->positions.push_back({p.x, p.y, 0});
        line->SetWidth(s.width * widen);
        line->SetColor(s.color);
        line->sortingOrder = order++;
    }
    auto circle = [&](Vector2 centre, float radius, Color color) {
        GameObject* go = GameObject::Create("dot");
        go->transform()->SetPosition({centre.x, centre.y, 0});
        auto* sprite = go->AddComponent<SpriteRenderer>();
        auto shape = std::make_shared<Sprite>();
        shape->shape = Sprite::Shape::Circle;
        shape->size = {radius * 2, radius * 2};
        sprite->sprite = shape;
        sprite->color = color;
        sprite->sortingOrder = order++;
    };
    for (const Dot& d : art.dots) {
        const float rim = std::max(d.rimWidth, pixel);
        circle(d.centre, d.radius + rim / 2, d.rim);
        circle(d.centre, d.radius - rim / 2, d.color);
    }
}

// The renderer's pictures are opaque; the tile's outline becomes the alpha.
void CutTile(const Art& art, int side, std::vector<uint8_t>& rgba) {
    const float pixel = 2.0f / static_cast<float>(side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float left = -1.0f + pixel * static_cast<float>(x);
            const float top = 1.0f - pixel * static_cast<float>(y);
            const float cover = TileCoverage(art, left, top - pixel, left + pixel, top);
            rgba[(static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)) * 4 + 3] =
                static_cast<uint8_t>(std::lround(cover * 255.0f));
        }
}

bool SavePng(std::vector<uint8_t>& rgba, int side, const std::filesystem::path& out, std::string& error) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = std::string("no surface for the icon: ") + SDL_GetError();
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(out.parent_path(), ec);
    const std::filesystem::path partial = out.string() + ".part";
    const bool saved = IMG_SavePNG(surface, partial.c_str()) == 0;
    if (!saved) error = "cannot write " + partial.string() + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    if (saved) std::filesystem::rename(partial, out, ec);
    if (saved && ec) error = "cannot write " + out.string() + ": " + ec.message();
    if (!saved || ec) std::filesystem::remove(partial, ec);
    return error.empty();
}

}  // namespace

bool WritePng(const Art& art, int side, const std::filesystem::path& out, std::string& error) {
    BuildScene(art, side);
    std::vector<uint8_t> rgba;
    const bool drawn = RenderToPixels(side, side, rgba, error);
    World::Reset();
    if (!drawn) return false;
    CutTile(art, side, rgba);
    return SavePng(rgba, side, out, error);
}

}  // namespace lc::icon
