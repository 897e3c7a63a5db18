#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/render.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/window_picture.h"
#include "platform/ui/canvas.h"
#include "platform/ui_text.h"
#include "PictureSceneFixture.h"

namespace lc {
namespace {

constexpr SDL_Color kScribble{255, 0, 255, 255};

// A window drawn in software: the renderer's output is a surface, of the
// offscreen renderer's format so the two blend alike, read back after a draw.
class WindowPictureTest : public testing::PictureSceneTest {
protected:
    static constexpr int kW = 150, kH = 200;  // the play area is 112 x 200 between bands

    void SetUp() override {
        UiTest::SetUp();
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(surface);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer);
        const Rect a = PlayAreaRect(kW, kH);
        area = {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.width), static_cast<int>(a.height)};
        Screen::SetSize(area.w, area.h);

        BuildScene();
    }
    void TearDown() override {
        picture.reset();  // before its renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        UiTest::TearDown();
    }

    bool Draw(bool again = false) { return picture->Draw(area, SceneBackground(), again); }

    SDL_Color Output(int x, int y) const { return PixelOf(surface, x, y); }

    void ExpectShowsOffscreenPicture() const { PictureSceneTest::ExpectShowsOffscreenPicture(surface, area); }
    // Paints a corner of the kept picture that no change below reaches.
    void ScribbleOnKeptPicture() const {
        ASSERT_EQ(SDL_SetRenderTarget(renderer, picture->kept()), 0) << SDL_GetError();
        SDL_SetRenderDrawColor(renderer, kScribble.r, kScribble.g, kScribble.b, 255);
        const SDL_Rect corner{area.w - 6, area.h - 6, 6, 6};
        SDL_RenderFillRect(renderer, &corner);
        SDL_SetRenderTarget(renderer, nullptr);
    }
    SDL_Color OutputCorner() const { return Output(area.x + area.w - 3, area.y + area.h - 3); }
    void MoveThings(int step) {
        quad->transform()->SetPosition({0.25f * static_cast<float>(step), 0, 0});
        box->GetComponent<RectTransform>()->anchoredPosition = {-200.0f + 30.0f * static_cast<float>(step), 500};
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Rect area{};
    std::unique_ptr<WindowPicture> picture;
};

// Through the kept picture, frame after frame of moving things: each shows what
// the offscreen renderer draws of it, an unchanged frame presents nothing, and
// a lost output (an expose) is filled from the kept picture again.
TEST_F(WindowPictureTest, TheKeptPictureShowsWhatOffscreenShowsFrameAfterFrame) {
    picture = std::make_unique<WindowPicture>(renderer, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(picture->keeps());
    ASSERT_TRUE(Draw());
    ExpectShowsOffscreenPicture();
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        MoveThings(step);
        ASSERT_TRUE(Draw());
        ExpectShowsOffscreenPicture();
    }
    EXPECT_FALSE(Draw()) << "nothing changed";
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kScribble.r, kScribble.g, kScribble.b));
    EXPECT_TRUE(Draw(true));
    ExpectShowsOffscreenPicture();
}

// A changed frame draws only where it changed; once the kept pixels are lost
// (or the whole device), the next frame is drawn whole, changed or not.
TEST_F(WindowPictureTest, AfterAResetTheNextFrameIsDrawnWhole) {
    for (const bool device : {false, true}) {
        SCOPED_TRACE(device ? "device reset" : "targets reset");
        picture = std::make_unique<WindowPicture>(renderer, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(Draw());
        ScribbleOnKeptPicture();
        MoveThings(device ? 3 : 1);
        ASSERT_TRUE(Draw());
        EXPECT_TRUE(Same(OutputCorner(), kScribble)) << "a frame draws only its damage";

        if (device) picture->DeviceLost();
        else picture->TargetsLost();
        EXPECT_TRUE(picture->keeps());
        EXPECT_TRUE(Draw()) << "a lost picture is drawn again, though nothing moved";
        ExpectShowsOffscreenPicture();
        MoveThings(0);
    }
}

// A renderer that cannot draw into a texture draws every changed frame whole
// into its output, which shows what offscreen shows all the same.
TEST_F(WindowPictureTest, WithoutAKeptPictureEveryChangedFrameIsDrawnWhole) {
    picture = std::make_unique<WindowPicture>(renderer, SDL_PIXELFORMAT_RGBA32, false);
    EXPECT_FALSE(picture->keeps());
    EXPECT_EQ(picture->kept(), nullptr);
    ASSERT_TRUE(Draw());
    ExpectShowsOffscreenPicture();
    EXPECT_FALSE(Draw());
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kScribble.r, kScribble.g, kScribble.b));
    MoveThings(2);
    ASSERT_TRUE(Draw());
    ExpectShowsOffscreenPicture();
}

// A new play area (the window resized, fullscreen) gets a kept picture of its
// size, drawn whole.
TEST_F(WindowPictureTest, ANewPlayAreaSizeIsDrawnWholeAtItsSize) {
    picture = std::make_unique<WindowPicture>(renderer, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(Draw());
    ScribbleOnKeptPicture();
    int w = 0, h = 0;
    area = {10, 20, 90, 160};
    Screen::SetSize(area.w, area.h);
    ASSERT_TRUE(Draw());
    ASSERT_EQ(SDL_QueryTexture(picture->kept(), nullptr, nullptr, &w, &h), 0);
    EXPECT_EQ(w, 90);
    EXPECT_EQ(h, 160);
    ExpectShowsOffscreenPicture();
}

}  // namespace
}  // namespace lc
