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
    return Make(key, sprite);
}

SDL_Texture* SpriteTextures::GetExact(const Sprite& sprite, int w, int h) {
    w = std::clamp(w, 1, 4096);
    h = std::clamp(h, 1, 4096);
    if (sprite.shape != Sprite::Shape::Image) {
        const int corner = static_cast<int>(std::lround(sprite.cornerRadius * 1000.0f));
        return Make({static_cast<int>(sprite.shape), w, h, corner, nullptr}, sprite);
    }
    const size_t need = static_cast<size_t>(std::max(sprite.width, 0)) * static_cast<size_t>(std::max(sprite.height, 0)) * 4;
    if (sprite.width <= 0 || sprite.height <= 0 || sprite.rgba.size() < need) return nullptr;
    if (w == sprite.width && h == sprite.height) return Get(sprite, 0, 0);
    // A scaled copy: its own key, told apart from the image's own size by the sign.
    const Key key{static_cast<int>(sprite.shape), -w, -h, 0, sprite.rgba.data()};
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(sprite.rgba.data()), sprite.width, sprite.height,
                                                           32, sprite.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* t = nullptr;
    if (from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0) {
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        for (int y = 0; y < h; ++y)
            std::copy_n(static_cast<const uint8_t*>(to->pixels) + static_cast<size_t>(y) * static_cast<size_t>(to->pitch),
                        static_cast<size_t>(w) * 4, pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4);
        t = Upload(pixels.data(), w, h);
    }
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    if (t) cache_[key] = Entry{t, frame_};
    return t;
}

SDL_Texture* SpriteTextures::Make(const Key& key, const Sprite& sprite) {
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
