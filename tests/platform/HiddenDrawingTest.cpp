// What an opaque full-screen drawing hides (the background under a backdrop)
// is left undrawn; wherever the drawing does not set every pixel opaque, what
// lies under it must still show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSprites.h"
#include "UiFixture.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/ui/canvas_group.h"

namespace lc {
namespace {

constexpr int kW = 270, kH = 480;  // four canvas units a pixel
const Color kBackground{0, 1, 0, 1};

class HiddenDrawingTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<Camera>();
        camera->orthographicSize = 8;
        camera->backgroundColor = kBackground;
        canvas = MakeCanvas()->transform();
    }
    Image* Backdrop(Transform* parent, SpritePtr sprite, Color c) {
        Image* img = MakeBox(parent, "backdrop", {0, 0}, {1080, 1920})->GetComponent<Image>();
        img->sprite = std::move(sprite);
        img->color = c;
        return img;
    }
    bool Render(OffscreenRenderer& r, std::vector<uint8_t>& out) {
        std::string error;
        int w = 0, h = 0;
        const bool ok = r.Render(kW, kH, error) && r.ReadPixels(out, w, h) && w == kW && h == kH;
        EXPECT_TRUE(ok) << error;
        return ok;
    }
    static std::vector<uint8_t> Pixel(const std::vector<uint8_t>& rgba, int x, int y) {
        const auto at = rgba.begin() + (static_cast<long>(y) * kW + x) * 4;
        return {at, at + 3};
    }

    Transform* canvas = nullptr;
};

const std::vector<uint8_t> kGreen{0, 255, 0};

TEST_F(HiddenDrawingTest, TheBackgroundShowsWhereAFullScreenDrawingIsNotOpaque) {
    struct Case {
        const char* name;
        Sprite::Shape shape;
        float alpha;
        bool masked;      // under a mask over the screen's left half
        int x, y;         // a pixel that must show the background
    };
    const Case cases[] = {
        {"rounded corners", Sprite::Shape::RoundedRect, 1.0f, false, 0, 0},
        {"translucent", Sprite::Shape::Rect, 0.5f, false, kW / 2, kH / 2},
        {"cut by a mask", Sprite::Shape::Rect, 1.0f, true, kW - 10, kH / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = GameObject::Create("root", canvas);
        root->AddComponent<RectTransform>()->sizeDelta = {1080, 1920};
        Transform* parent = root->transform();
        if (c.masked) {
            GameObject* view = MakeBox(parent, "view", {-270, 0}, {540, 1920});
            view->GetComponent<Image>()->color = Color::clear();
            view->AddComponent<RectMask2D>();
            parent = view->transform();
        }
        Backdrop(parent, testing::ShapeSprite(c.shape), Color(1, 0, 0, c.alpha));
        Engine::Frame(0.02f);
        OffscreenRenderer r;
        std::vector<uint8_t> px;
        if (!Render(r, px)) return;
        const std::vector<uint8_t> seen = Pixel(px, c.x, c.y);
        if (c.alpha < 1.0f) {
            EXPECT_GT(seen[1], 100) << "no green under the translucent backdrop";
        } else {
            EXPECT_EQ(seen, kGreen);
        }
        GameObject::DestroyImmediate(root);
    }
}

// Frame after frame through a kept picture, a backdrop that covers the screen,
// then moves aside, turns translucent and comes back shows what a fresh
// renderer draws, and the opaque one shows nothing of the background.
TEST_F(HiddenDrawingTest, AKeptPictureUnderACoveringBackdropShowsWhatAFreshRendererDraws) {
    Image* backdrop = Backdrop(canvas, testing::ShapeSprite(Sprite::Shape::Rect), Color(1, 0, 0));
    auto* rt = backdrop->GetComponent<RectTransform>();
    OffscreenRenderer kept;
    std::vector<uint8_t> shown, fresh;
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        rt->anchoredPosition = {frame == 2 ? -40.0f : 0.0f, 0};
        backdrop->color = Color(1, 0, 0, frame == 3 ? 0.5f : 1.0f);
        Engine::Frame(0.02f);
        if (!Render(kept, shown)) return;
        OffscreenRenderer first;
        if (!Render(first, fresh)) return;
        ASSERT_EQ(shown, fresh);
        const std::vector<uint8_t> right = Pixel(shown, kW - 2, kH / 2);
        if (frame == 2 || frame == 3) {
            EXPECT_GT(right[1], 100);
        } else {
            EXPECT_EQ(right, (std::vector<uint8_t>{255, 0, 0}));
        }
    }
}

// A small drawing moving over a full-screen backdrop redraws only around
// itself, the backdrop copied there alone: every frame shows what a fresh
// renderer draws.
TEST_F(HiddenDrawingTest, ASmallChangeOverABackdropShowsWhatAFreshRendererDraws) {
    Backdrop(canvas, testing::StripesSprite(), Color::white());
    GameObject* badge = MakeBox(canvas, "badge", {0, 0}, {90, 90});
    auto* img = badge->GetComponent<Image>();
    img->sprite = testing::ShapeSprite(Sprite::Shape::Circle);
    img->color = Color(0.3f, 0.6f, 1.0f, 0.6f);
    auto* rt = badge->GetComponent<RectTransform>();
    OffscreenRenderer kept;
    std::vector<uint8_t> shown, fresh;
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // By whole pixels, by steps between them, and half off the screen.
        rt->anchoredPosition = {frame < 4 ? 8.0f * static_cast<float>(frame) : 37.3f * static_cast<float>(frame),
                                frame == 7 ? 950.0f : 0.0f};
        Engine::Frame(0.02f);
        if (!Render(kept, shown)) return;
        OffscreenRenderer first;
        if (!Render(first, fresh)) return;
        ASSERT_EQ(shown, fresh);
    }
}

}  // namespace
}  // namespace lc
