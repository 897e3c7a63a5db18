#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/render.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/surface_picture.h"
#include "platform/ui/canvas.h"
#include "platform/ui_text.h"
#include "PictureSceneFixture.h"

namespace lc {
namespace {

constexpr SDL_Color kScribble{255, 0, 255, 255};
using Result = SurfacePicture::Result;

// A window's surface in the X11 window's format (not the picture's), with the
// presents it was asked for recorded.
class SurfacePictureTest : public testing::PictureSceneTest {
protected:
    static constexpr int kW = 150, kH = 200;  // the play area is 112 x 200 between bands

    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(MakeWindowSurface(kW, kH));
        BuildScene();
        picture = std::make_unique<SurfacePicture>(SurfacePicture::Output{
            [this] {
                ++surfacesGot;
                return giveSurface ? surface : nullptr;
            },
            [this](const std::vector<SDL_Rect>& rects) {
                presents.push_back(rects);
                return presentWorks;
            }});
    }
    void TearDown() override {
        picture.reset();
        if (surface) SDL_FreeSurface(surface);
        UiTest::TearDown();
    }

    bool MakeWindowSurface(int w, int h) {
        if (surface) SDL_FreeSurface(surface);
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
        const Rect a = PlayAreaRect(w, h);
        area = {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.width), static_cast<int>(a.height)};
        Screen::SetSize(area.w, area.h);
        return surface != nullptr;
    }

    Result Draw(bool again = false) { return picture->Draw(area, SceneBackground(), again); }

    SDL_Color Output(int x, int y) const { return PixelOf(surface, x, y); }

    // The offscreen picture of this moment, at the play area's size.
    std::vector<uint8_t> Offscreen() const {
        std::vector<uint8_t> rgba;
        std::string error;
        EXPECT_TRUE(RenderToPixels(area.w, area.h, rgba, error)) << error;
        Screen::SetSize(area.w, area.h);
        return rgba;
    }
    void ExpectShowsOffscreenPicture() const { PictureSceneTest::ExpectShowsOffscreenPicture(surface, area); }
    static bool Inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }
    static long long Area(const std::vector<SDL_Rect>& rects) {
        long long a = 0;
        for (const SDL_Rect& r : rects) a += static_cast<long long>(r.w) * r.h;
        return a;
    }
    bool WholeSurfacePresented() const {
        return presents.size() == 1 && presents[0].size() == 1 && presents[0][0].x == 0 && presents[0][0].y == 0 &&
               presents[0][0].w == surface->w && presents[0][0].h == surface->h;
    }
    void MoveThings(int step) {
        quad->transform()->SetPosition({0.25f * static_cast<float>(step), 0, 0});
        box->GetComponent<RectTransform>()->anchoredPosition = {-200.0f + 30.0f * static_cast<float>(step), 500};
    }

    SDL_Surface* surface = nullptr;
    SDL_Rect area{};
    std::unique_ptr<SurfacePicture> picture;
    std::vector<std::vector<SDL_Rect>> presents;
    int surfacesGot = 0;
    bool giveSurface = true, presentWorks = true;
};

// Frame after frame of moving things the surface shows what offscreen draws;
// only rectangles inside the play area are presented, every pixel that changed
// lies in one of them, and they are a small part of it. A scribble in the
// surface that no change reaches stays: nothing else was copied.
TEST_F(SurfacePictureTest, EachFrameShowsWhatOffscreenDrawsAndPresentsOnlyWhatChanged) {
    ASSERT_EQ(Draw(), Result::Presented);
    EXPECT_TRUE(WholeSurfacePresented()) << "the first frame shows all of the surface";
    ExpectShowsOffscreenPicture();
    const SDL_Rect corner{area.x + area.w - 4, area.y + area.h - 4, 4, 4};
    std::vector<uint8_t> before = Offscreen();
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        presents.clear();
        SDL_FillRect(surface, &corner, SDL_MapRGB(surface->format, kScribble.r, kScribble.g, kScribble.b));
        box->GetComponent<RectTransform>()->anchoredPosition = {-200.0f + 30.0f * static_cast<float>(step), 500};
        ASSERT_EQ(Draw(), Result::Presented);
        ASSERT_EQ(presents.size(), 1u);
        const std::vector<SDL_Rect>& shown = presents[0];
        ASSERT_FALSE(shown.empty());
        EXPECT_LT(Area(shown), static_cast<long long>(area.w) * area.h / 2);
        for (const SDL_Rect& r : shown) {
            SDL_Rect inside{};
            EXPECT_TRUE(SDL_IntersectRect(&r, &area, &inside) && inside.w == r.w && inside.h == r.h) << "in the play area";
        }
        const std::vector<uint8_t> now = Offscreen();
        int unshown = 0;
        for (int y = 0; y < area.h; ++y)
            for (int x = 0; x < area.w; ++x) {
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(area.w) + static_cast<size_t>(x)) * 4;
                if (before[i] == now[i] && before[i + 1] == now[i + 1] && before[i + 2] == now[i + 2]) continue;
                bool in = false;
                for (const SDL_Rect& r : shown) in = in || Inside(r, area.x + x, area.y + y);
                unshown += in ? 0 : 1;
            }
        EXPECT_EQ(unshown, 0) << "changed pixels outside every presented rectangle";
        EXPECT_TRUE(Same(Output(corner.x + 1, corner.y + 1), kScribble)) << "only the damage is copied";
        SDL_Rect from{corner.x - area.x, corner.y - area.y, corner.w, corner.h}, to = corner;
        SDL_BlitSurface(picture->picture(), &from, surface, &to);  // as it was
        ExpectShowsOffscreenPicture();
        before = now;
    }
    MoveThings(5);  // the world's layer too
    ASSERT_EQ(Draw(), Result::Presented);
    ExpectShowsOffscreenPicture();
}

// An unchanged frame presents nothing; an expose or new bands (a pop-up's
// dimming) present the whole surface from the kept picture.
TEST_F(SurfacePictureTest, UnchangedFramesPresentNothingUntilTheWholeIsAskedFor) {
    ASSERT_EQ(Draw(), Result::Presented);
    presents.clear();
    EXPECT_EQ(Draw(), Result::Unchanged);
    EXPECT_TRUE(presents.empty());

    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kScribble.r, kScribble.g, kScribble.b));
    ASSERT_EQ(Draw(true), Result::Presented);
    EXPECT_TRUE(WholeSurfacePresented());
    ExpectShowsOffscreenPicture();

    presents.clear();
    const SDL_Color bands{200, 10, 10, 255};
    ASSERT_EQ(picture->Draw(area, bands, false), Result::Presented);
    EXPECT_TRUE(WholeSurfacePresented());
    EXPECT_TRUE(Same(Output(0, 0), bands));
    EXPECT_EQ(surfacesGot, 1) << "the surface is got once while it lasts";
}

// After a resize the surface is got anew and drawn whole at the new play
// area's size; without a surface, or when presenting fails, the caller is told.
TEST_F(SurfacePictureTest, AResizeGetsTheSurfaceAgainAndAMissingOneFails) {
    ASSERT_EQ(Draw(), Result::Presented);
    ASSERT_TRUE(MakeWindowSurface(300, 260));
    picture->SurfaceLost();
    presents.clear();
    ASSERT_EQ(Draw(), Result::Presented);
    EXPECT_EQ(surfacesGot, 2);
    EXPECT_TRUE(WholeSurfacePresented());
    ASSERT_TRUE(picture->picture());
    EXPECT_EQ(picture->picture()->w, area.w);
    EXPECT_EQ(picture->picture()->h, area.h);
    ExpectShowsOffscreenPicture();

    picture->SurfaceLost();
    giveSurface = false;
    EXPECT_EQ(Draw(), Result::Failed);
    giveSurface = true;
    presentWorks = false;
    EXPECT_EQ(Draw(), Result::Failed);
}

}  // namespace
}  // namespace lc
