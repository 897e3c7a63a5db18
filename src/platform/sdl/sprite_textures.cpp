#include "platform/sdl/sprite_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/shape_raster.h"

namespace lc {
namespace {
constexpr uint64_t kUnusedFrames = 600;
// Tinted copies held: a lobby page draws a few dozen.
constexpr size_t kMaxTinted = 192;

uint32_t Packed(SDL_Color c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}
}

int ShapeBucket(float pixels) {
    const int n = std::clamp(static_cast<int>(std::ceil(std::isfinite(pixels) ? pixels : 1.0f)), 4, 2048);
    const int step = n <= 64 ? 4 : (n <= 256 ? 16 : 64);
    return std::min(2048, (n + step - 1) / step * step);
}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, tint] : tints_)
        if (tint.copy) SDL_DestroyTexture(tint.copy);
    for (auto& [key, e] : cache_) SDL_DestroyTexture(e.texture);
}

SDL_Rect FindOpaqueCore(const uint8_t* rgba, int w, int h) {
    if (!rgba || w <= 0 || h <= 0) return {0, 0, 0, 0};
    const auto opaque = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3] == 255; };
    const auto rowOpaque = [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            if (!opaque(x, y)) return false;
        return true;
    };
    const int mx = w / 2, my = h / 2;
    if (!opaque(mx, my)) return {0, 0, 0, 0};
    int x0 = mx, x1 = mx + 1;
    while (x0 > 0 && opaque(x0 - 1, my)) --x0;
    while (x1 < w && opaque(x1, my)) ++x1;
    int y0 = my, y1 = my + 1;
    while (y0 > 0 && rowOpaque(y0 - 1, x0, x1)) --y0;
    while (y1 < h && rowOpaque(y1, x0, x1)) ++y1;
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Texture* SpriteTextures::Upload(const uint8_t* rgba, int w, int h, SDL_Rect& core) {
    core = FindOpaqueCore(rgba, w, h);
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
    SDL_Rect core{0, 0, 0, 0};
    if (from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0) {
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        for (int y = 0; y < h; ++y)
            std::copy_n(static_cast<const uint8_t*>(to->pixels) + static_cast<size_t>(y) * static_cast<size_t>(to->pitch),
                        static_cast<size_t>(w) * 4, pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4);
        t = Upload(pixels.data(), w, h, core);
    }
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    Keep(key, t, core);
    return t;
}

SDL_Texture* SpriteTextures::Make(const Key& key, const Sprite& sprite) {
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Texture* t = nullptr;
    SDL_Rect core{0, 0, 0, 0};
    if (sprite.shape == Sprite::Shape::Image) {
        t = Upload(sprite.rgba.data(), sprite.width, sprite.height, core);
    } else {
        std::vector<uint8_t> pixels;
        RasterizeShape(sprite.shape, sprite.cornerRadius, std::get<1>(key), std::get<2>(key), pixels);
        t = Upload(pixels.data(), std::get<1>(key), std::get<2>(key), core);
    }
    Keep(key, t, core);
    return t;
}

void SpriteTextures::Keep(const Key& key, SDL_Texture* texture, const SDL_Rect& core) {
    if (!texture) return;
    cache_[key] = Entry{texture, frame_};
    own_[texture] = core;
}

SDL_Rect SpriteTextures::OpaqueCore(SDL_Texture* texture) const {
    const auto it = own_.find(texture);
    return it == own_.end() ? SDL_Rect{0, 0, 0, 0} : it->second;
}

void SpriteTextures::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            Forget(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = tints_.begin(); it != tints_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFrames) DropTint(it++);
        else ++it;
    }
}

SDL_Texture* SpriteTextures::Tinted(SDL_Texture* texture, SDL_Color tint) {
    if (own_.count(texture) == 0) return nullptr;
    const TintKey key{texture, Packed(tint)};
    if (auto it = tints_.find(key); it != tints_.end()) {
        it->second.lastUsed = frame_;
        return it->second.copy;
    }
    // At the bound the copy used longest ago goes: a copy for every tint asked
    // for keeps a picture the same whatever was drawn before it.
    if (tints_.size() >= kMaxTinted) {
        auto oldest = tints_.begin();
        for (auto it = tints_.begin(); it != tints_.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        DropTint(oldest);
    }
    SDL_Texture* copy = MakeTinted(texture, tint);
    if (copy) {
        tints_[key] = Tint{copy, frame_};
        ++tinted_;
    }
    return copy;
}

// The texture copied onto a target of its size without blending, so that each
// texel is replaced by itself times the tint, alpha included.
SDL_Texture* SpriteTextures::MakeTinted(SDL_Texture* texture, SDL_Color tint) {
    Uint32 format = 0;
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0) return nullptr;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport{}, clip{};
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    Uint8 red = 255, green = 255, blue = 255, alpha = 255;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureColorMod(texture, &red, &green, &blue);
    SDL_GetTextureAlphaMod(texture, &alpha);
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_GetTextureScaleMode(texture, &scale);
    bool made = SDL_SetRenderTarget(renderer_, copy) == 0;
    if (made) {
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        made = SDL_RenderCopy(renderer_, texture, nullptr, nullptr) == 0;
        SDL_SetTextureColorMod(texture, red, green, blue);
        SDL_SetTextureAlphaMod(texture, alpha);
        SDL_SetTextureBlendMode(texture, mode);
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!made) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, mode);
    SDL_SetTextureScaleMode(copy, scale);
    return copy;
}

void SpriteTextures::DropTint(std::map<TintKey, Tint>::iterator it) {
    if (it->second.copy) {
        SDL_DestroyTexture(it->second.copy);
        --tinted_;
    }
    tints_.erase(it);
}

void SpriteTextures::Forget(SDL_Texture* texture) {
    own_.erase(texture);
    for (auto it = tints_.lower_bound({texture, 0}); it != tints_.end() && it->first.first == texture;) DropTint(it++);
}

}  // namespace lc
