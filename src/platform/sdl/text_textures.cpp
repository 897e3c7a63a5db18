#include "platform/sdl/text_textures.h"

namespace lc {
namespace {
constexpr uint64_t kUnusedFrames = 300;
}

TextTextures::~TextTextures() { Clear(); }

void TextTextures::Clear() {
    for (auto& [key, e] : cache_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    cache_.clear();
}

TextTexture TextTextures::Get(const TextRequest& req) {
    FontChain& fonts = FontChain::Shared();
    if (fonts.generation() != fontGeneration_) {
        Clear();
        fontGeneration_ = fonts.generation();
    }
    Key key{req.text, req.px, req.wrapWidth, static_cast<int>(req.align), req.bold};
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.tex;
    }
    ++renders_;
    TextTexture tex;
    if (SDL_Surface* s = RenderTextSurface(fonts, req)) {
        tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
        tex.width = s->w;
        tex.height = s->h;
        SDL_FreeSurface(s);
        if (tex.texture) {
            SDL_SetTextureBlendMode(tex.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex.texture, SDL_ScaleModeLinear);
        }
    }
    // A miss is kept too, so that text with nothing to show is not laid out every frame.
    cache_[std::move(key)] = Entry{tex, frame_};
    return tex;
}

void TextTextures::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lc
