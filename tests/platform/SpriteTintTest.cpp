/*
 * Checks that a ready-tinted copy of a sprite texture draws like SDL's own colour and alpha
 * modulation, and that such copies live no longer than their source. The fixture's surface is two
 * sprites wide, so both ways of drawing land side by side and are compared pixel by pixel.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/sdl/sprite_textures.h"

namespace lc {
namespace {

constexpr int kSide = 16;
// Alpha is below 255 so that the tint changes opacity as well as colour.
constexpr SDL_Color kTint{200, 120, 60, 180};

// A software renderer on a surface, as offscreen drawing uses, with a grey
// backdrop so that blending shows.
class SpriteTintTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSide * 2, kSide, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 90, 140, 200, 255);
        SDL_RenderClear(renderer_);
        sprites_ = std::make_unique<SpriteTextures>(renderer_);
        image_.shape = Sprite::Shape::Image;
        image_.width = image_.height = kSide;
        // Alpha climbs by 17 a row, from 0 to exactly 255 at row 15, so the comparison covers
        // every step from clear to opaque.
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                image_.rgba.insert(image_.rgba.end(), {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(255 - y * 16),
                                                       static_cast<uint8_t>((x + y) * 8), static_cast<uint8_t>(y * 17)});
    }
    // Goes in reverse order of creation: textures belong to the renderer, and the renderer draws
    // into the surface. The null checks matter because this also runs after a failed SetUp.
    void TearDown() override {
        sprites_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    // Rows are stepped by pitch, which may exceed width * 4. RGBA32 fixes the byte order, so
    // indices 0 to 2 are red, green and blue.
    const uint8_t* Pixel(int x, int y) const {
        return static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SpriteTextures> sprites_;
    Sprite image_;
};

TEST_F(SpriteTintTest, ATintedCopyBlendsAsTheModulatedCopyDoes) {
    SDL_Texture* texture = sprites_->GetExact(image_, kSide, kSide);
    ASSERT_NE(texture, nullptr);
    SDL_Texture* tinted = sprites_->Tinted(texture, kTint);
    ASSERT_NE(tinted, nullptr);
    // Asking again for the same tint gives back the same copy.
    EXPECT_EQ(sprites_->Tinted(texture, kTint), tinted);

    SDL_SetTextureColorMod(texture, kTint.r, kTint.g, kTint.b);
    SDL_SetTextureAlphaMod(texture, kTint.a);
    const SDL_Rect left{0, 0, kSide, kSide}, right{kSide, 0, kSide, kSide};
    SDL_RenderCopy(renderer_, texture, nullptr, &left);
    SDL_RenderCopy(renderer_, tinted, nullptr, &right);
    // SDL may queue draws, so they are flushed before the surface is read directly.
    SDL_RenderFlush(renderer_);
    int worst = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            for (int ch = 0; ch < 3; ++ch) worst = std::max(worst, std::abs(Pixel(x, y)[ch] - Pixel(x + kSide, y)[ch]));
    // The two ways may round at different steps, hence a small allowance. In the corner texel
    // below, red 240 tints to about 188 and blends at alpha 180 over 90 to about 159.
    EXPECT_LE(worst, 2);
    // The tint is in the copy: the bottom row (nearly opaque) is far from the untinted texel.
    EXPECT_LT(Pixel(kSide + 15, 15)[0], 200);
}

TEST_F(SpriteTintTest, OnlyItsOwnTexturesAreTintedAndTheCopiesGoWithThem) {
    SDL_Texture* foreign = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(sprites_->Tinted(foreign, kTint), nullptr);
    SDL_DestroyTexture(foreign);

    SDL_Texture* texture = sprites_->GetExact(image_, kSide, kSide);
    // These tints differ only in alpha, yet each needs its own copy.
    for (Uint8 alpha : {Uint8{255}, Uint8{100}}) {
        EXPECT_NE(sprites_->Tinted(texture, SDL_Color{10, 20, 30, alpha}), nullptr);
    }
    EXPECT_EQ(sprites_->tintedCount(), 2u);
    // Still asked for its tint but never drawn itself: the texture is released, its copies with it.
    for (int frame = 0; frame < 700; ++frame) {
        sprites_->Tinted(texture, SDL_Color{10, 20, 30, 255});
        sprites_->EndFrame();
    }
    EXPECT_EQ(sprites_->size(), 0u);
    EXPECT_EQ(sprites_->tintedCount(), 0u);
}

}  // namespace
}  // namespace lc
