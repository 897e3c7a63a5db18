// Rectangle copies on the software renderer: the fast forms a copy takes must
// set the very pixels the plain blended copy sets.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/sdl/draw_batch.h"
#include "platform/sdl/sprite_textures.h"

namespace lc {
namespace {

constexpr int kSide = 96;  // the image: an opaque middle inside a soft, translucent rim
constexpr int kRim = 12;

Sprite SoftEdgedImage() {
    Sprite s;
    s.shape = Sprite::Shape::Image;
    s.width = s.height = kSide;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int edge = std::min(std::min(x, y), std::min(kSide - 1 - x, kSide - 1 - y));
            const auto a = static_cast<uint8_t>(edge >= kRim ? 255 : edge * 20);
            s.rgba.insert(s.rgba.end(), {static_cast<uint8_t>(x * 2), static_cast<uint8_t>(255 - y * 2),
                                         static_cast<uint8_t>((x * y) % 251), a});
        }
    return s;
}

// A software renderer on its own surface with a patterned backdrop, so that
// every blended pixel shows what lay under it.
struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SpriteTextures> sprites;
    DrawBatch batch;
    RenderStats stats;

    Target(int w, int h, int shiftX = 0, int shiftY = 0) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (!renderer) return;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int bx = x - shiftX, by = y - shiftY;  // the pattern follows the shift
                auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
                p[0] = static_cast<uint8_t>(bx * 7 + by * 3);
                p[1] = static_cast<uint8_t>(by * 5);
                p[2] = static_cast<uint8_t>(200 - bx - by);
                p[3] = 255;
            }
        sprites = std::make_unique<SpriteTextures>(renderer);
        batch.SetTints(sprites.get());
    }
    ~Target() {
        sprites.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // The image copied texel for pixel with its upper left corner at (x, y).
    void Copy(const Sprite& image, int x, int y, SDL_Color tint) {
        SDL_Texture* texture = sprites->GetExact(image, kSide, kSide);
        ASSERT_NE(texture, nullptr);
        const auto fx = static_cast<float>(x), fy = static_cast<float>(y), side = static_cast<float>(kSide);
        const Vector2 p[4] = {{fx, fy + side}, {fx + side, fy + side}, {fx + side, fy}, {fx, fy}};
        batch.Use(renderer, texture, false, stats);
        batch.AddQuad(p, tint);
        batch.Flush(renderer, stats);
    }
    // The reference: SDL's own blended copy, of the tinted copy for a tint.
    void PlainCopy(const Sprite& image, int x, int y, SDL_Color tint) {
        SDL_Texture* texture = sprites->GetExact(image, kSide, kSide);
        ASSERT_NE(texture, nullptr);
        const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
        SDL_Texture* from = white ? texture : sprites->Tinted(texture, tint);
        ASSERT_NE(from, nullptr);
        const SDL_Rect dst{x, y, kSide, kSide};
        SDL_RenderCopy(renderer, from, nullptr, &dst);
    }
    const uint8_t* At(int x, int y) const { return static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4; }
};

// Colour channels only: the target's alpha is not part of the picture.
int DifferingPixels(const Target& a, int ax, int ay, const Target& b, int bx, int by, int w, int h) {
    int differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t *p = a.At(ax + x, ay + y), *q = b.At(bx + x, by + y);
            differ += p[0] != q[0] || p[1] != q[1] || p[2] != q[2];
        }
    return differ;
}

TEST(DrawBatchCopyTest, OpaqueCoreIsTheOpaqueRectangleAboutTheMiddle) {
    const Sprite soft = SoftEdgedImage();
    EXPECT_EQ(FindOpaqueCore(soft.rgba.data(), kSide, kSide).x, kRim);
    const SDL_Rect core = FindOpaqueCore(soft.rgba.data(), kSide, kSide);
    EXPECT_EQ(core.y, kRim);
    EXPECT_EQ(core.w, kSide - 2 * kRim);
    EXPECT_EQ(core.h, kSide - 2 * kRim);

    std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    EXPECT_EQ(FindOpaqueCore(pixels.data(), 4, 4).w, 4);  // all opaque: all of it
    EXPECT_EQ(FindOpaqueCore(pixels.data(), 4, 4).h, 4);
    pixels[(2 * 4 + 2) * 4 + 3] = 254;  // the middle texel not quite opaque: none
    EXPECT_EQ(FindOpaqueCore(pixels.data(), 4, 4).w, 0);
    pixels.assign(pixels.size(), 255);
    pixels[(0 * 4 + 3) * 4 + 3] = 0;  // a corner left out: the rows below it
    const SDL_Rect cut = FindOpaqueCore(pixels.data(), 4, 4);
    EXPECT_EQ(cut.y, 1);
    EXPECT_EQ(cut.h, 3);
    EXPECT_EQ(cut.w, 4);
}

TEST(DrawBatchCopyTest, ACopyOverItsOpaqueCoreSetsThePixelsOfABlendedCopy) {
    const Sprite image = SoftEdgedImage();
    for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{200, 120, 60, 255}, SDL_Color{200, 120, 60, 180}}) {
        Target fast(160, 140), plain(160, 140);
        ASSERT_NE(fast.renderer, nullptr);
        ASSERT_NE(plain.renderer, nullptr);
        fast.Copy(image, 30, 20, tint);
        plain.PlainCopy(image, 30, 20, tint);
        EXPECT_EQ(DifferingPixels(fast, 0, 0, plain, 0, 0, 160, 140), 0) << "tint " << int(tint.r) << "," << int(tint.a);
    }
}

TEST(DrawBatchCopyTest, AnImagePartlyOffTheTargetShowsThePixelsItShowsWhollyOnIt) {
    const Sprite image = SoftEdgedImage();
    constexpr int kMargin = kSide;  // the wide target holds the image wherever the small one cuts it
    // Off each side in turn and off a corner, in the small target's pixels.
    const SDL_Point places[] = {{-40, 10}, {70, 10}, {10, -50}, {10, 60}, {-30, -30}, {-200, 10}};
    for (const SDL_Point at : places) {
        Target small(120, 110), wide(120 + 2 * kMargin, 110 + 2 * kMargin, kMargin, kMargin);
        ASSERT_NE(small.renderer, nullptr);
        ASSERT_NE(wide.renderer, nullptr);
        small.Copy(image, at.x, at.y, SDL_Color{255, 255, 255, 255});
        wide.Copy(image, at.x + kMargin, at.y + kMargin, SDL_Color{255, 255, 255, 255});
        EXPECT_EQ(DifferingPixels(small, 0, 0, wide, kMargin, kMargin, 120, 110), 0) << at.x << "," << at.y;
    }
}

}  // namespace
}  // namespace lc
