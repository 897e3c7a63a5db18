#include "platform/sdl/sprite_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/shape_raster.h"

namespace lc {
namespace {
constexpr uint64_t kUnusedFrames = 600;
}

int ShapeBucket(float pixels) {
    const int n = std::clamp(static_cast<int>(std::ceil(std::isfinite(pixels) ? pixels : 1.0f)), 4, 2048);
    const int step = n <= 64 ? 4 : (n <= 256 ? 16 : 64);
    return std::min(2048, (n + step - 1) / step * step);
}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, e] : cache_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SpriteTextures::Upload(const uint8_t* rgba, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, rgba, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, float w, float h) {
    Key key;
    if (sprite.shape == Sprite::Shape::Image) {
        const size_t need = static_cast<size_t>(std::max(sprite.width, 0)) * static_cast<size_t>(std::max(sprite.height, 0)) * 4;
        if (sprite.width <= 0 || sprite.height <= 0 || sprite.rgba.size() < need) return nullptr;
        key = {static_cast<int>(sprite.shape), sprite.width, sprite.height, 0, sprite.rgba.data()};
    } else {
        const int corner = static_cast<int>(std::lround(sprite.cornerRadius * 1000.0f));
        key = {static_cast<int>(sprite.shape), ShapeBucket(w), ShapeBucket(h), corner, nullptr};
    }
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Texture* t = nullptr;
    if (sprite.shape == Sprite::Shape::Image) {
        t = Upload(sprite.rgba.data(), sprite.width, sprite.height);
    } else {
        std::vector<uint8_t> pixels;
        RasterizeShape(sprite.shape, sprite.cornerRadius, std::get<1>(key), std::get<2>(key), pixels);
        t = Upload(pixels.data(), std::get<1>(key), std::get<2>(key));
    }
    if (t) cache_[key] = Entry{t, frame_};
    return t;
}

void SpriteTextures::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lc
