/*
 * Lets a test compare a drawn surface, pixel by pixel, with a fresh offscreen picture of the same
 * scene. BuildScene must run first, as it sets the camera, quad and box pointers that a test may
 * then change. ExpectShowsOffscreenPicture leaves the work to Differences, which renders the scene
 * as it stands at that moment, so the surface has to be drawn from the same state.
 */
#pragma once
// The small scene the window's kept-picture tests draw: a camera with a
// coloured background, a world quad, a translucent box and a line of text on a
// canvas, and how those tests read a surface's pixel back.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/render.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui_text.h"
#include "UiFixture.h"

namespace lc::testing {

class PictureSceneTest : public UiTest {
protected:
    // The pointers it sets do not own their objects: destroying one of those objects leaves its
    // pointer dangling.
    void BuildScene() {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 8;
        camera->backgroundColor = Color{0.1f, 0.2f, 0.3f, 1};
        quad = Quad({-3, -3}, {1, 2}, Color{0.9f, 0.5f, 0.1f, 1});
        Transform* canvas = MakeCanvas()->transform();
        box = MakeBox(canvas, "box", {-200, 500}, {300, 200});
        // With alpha 0.7 the result depends on what lies beneath. Blended twice over a kept
        // picture the box would cover 1 - 0.3 * 0.3 = 0.91 and no longer match.
        box->GetComponent<Image>()->color = Color{0.2f, 0.8f, 0.4f, 0.7f};
        GameObject* label = GameObject::Create("label", canvas);
        label->AddComponent<RectTransform>()->sizeDelta = {800, 160};
        label->GetComponent<RectTransform>()->anchoredPosition = {0, -600};
        label->AddComponent<Text>()->SetText("Lineclaim 42");
        label->GetComponent<Text>()->fontSize = 96;
    }

    // `lo` is the lower left corner and `hi` the upper right. The two triangles share the diagonal
    // from corner 0 to corner 2, and all four vertices get one colour, so there is no gradient.
    static MeshRenderer* Quad(Vector2 lo, Vector2 hi, Color c) {
        GameObject* go = GameObject::Create("quad");
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        mesh->colors.assign(4, c);
        go->AddComponent<MeshFilter>()->sharedMesh = mesh;
        return go->AddComponent<MeshRenderer>();
    }

    // Needs a surface with 32-bit pixels and a point inside it; neither is checked. The row is
    // found in bytes because `pitch` may be larger than the width times 4, and only then is x
    // counted in pixels.
    static SDL_Color PixelOf(const SDL_Surface* surface, int x, int y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        SDL_Color c{0, 0, 0, 255};
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &c.r, &c.g, &c.b);
        return c;
    }
    // Alpha is left out; PixelOf fills in 255 whatever the surface holds.
    static bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

    // How many pixels of `surface` differ from the offscreen picture of this
    // moment drawn at `area` (the bands around it must show the background);
    // the first is told.
    static int Differences(const SDL_Surface* surface, const SDL_Rect& area, std::string& first) {
        std::vector<uint8_t> want;
        std::string error;
        EXPECT_TRUE(RenderToPixels(area.w, area.h, want, error)) << error;
        // The Screen keeps this size after the call, so a caller that needs another size must set
        // it again.
        Screen::SetSize(area.w, area.h);
        const SDL_Color bands = SceneBackground();
        int differ = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                SDL_Color w = bands;
                // The right and bottom edges are outside: an area with x = 10 and w = 100 covers
                // columns 10 to 109.
                if (x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h) {
                    // Four bytes per pixel, rows without padding. With an area at (10, 20) that is
                    // 100 wide, surface pixel (13, 22) is (2 * 100 + 3) * 4 = 812.
                    const size_t i = (static_cast<size_t>(y - area.y) * static_cast<size_t>(area.w) + static_cast<size_t>(x - area.x)) * 4;
                    w = {want[i], want[i + 1], want[i + 2], 255};
                }
                if (Same(PixelOf(surface, x, y), w)) continue;
                // Only the first difference is written down; `first` stays as it was when there is
                // none.
                if (differ++ == 0) first = "at " + std::to_string(x) + "," + std::to_string(y);
            }
        return differ;
    }
    static void ExpectShowsOffscreenPicture(const SDL_Surface* surface, const SDL_Rect& area) {
        std::string first;
        EXPECT_EQ(Differences(surface, area, first), 0) << first;
    }

    Camera* camera = nullptr;
    MeshRenderer* quad = nullptr;
    GameObject* box = nullptr;
};

}  // namespace lc::testing
