#include "platform/sdl/text_textures.h"

#include "platform/ui/text_language.h"

namespace lc {
namespace {
constexpr uint64_t kUnusedFrames = 300;
}

TextTextures::~TextTextures() {
    Clear();
    DestroyRetired();
}

void TextTextures::Clear() {
    // A texture may still be queued for drawing this frame: it goes at the frame's end.
    for (auto& [key, e] : cache_)
        if (e.tex.texture) retired_.push_back(e.tex.texture);
    cache_.clear();
    fits_.clear();
}

void TextTextures::FollowFonts(FontChain& fonts) {
    if (TextLanguage::Generation() != languageGeneration_) {
        fonts.SetLocale(TextLanguage::Get());
        languageGeneration_ = TextLanguage::Generation();
    }
    if (fonts.generation() != fontGeneration_) {
        Clear();
        fontGeneration_ = fonts.generation();
    }
}

TextFit TextTextures::Fit(const std::string& text, bool bold, int px, int minPx, int boxWidth, int boxHeight, bool wrap) {
    FontChain& fonts = FontChain::Shared();
    FollowFonts(fonts);
    FitKey key{text, px, minPx, boxWidth, boxHeight, (bold ? 1 : 0) + (wrap ? 2 : 0)};
    if (auto it = fits_.find(key); it != fits_.end()) {
        it->second.lastUsed = frame_;
        return it->second.fit;
    }
    const TextFit fit = FitText(fonts, text, bold, px, minPx, boxWidth, boxHeight, wrap);
    fits_[std::move(key)] = FitEntry{fit, frame_};
    return fit;
}

void TextTextures::DestroyRetired() {
    for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
    retired_.clear();
}

TextTexture TextTextures::Get(const TextRequest& req) {
    FontChain& fonts = FontChain::Shared();
    FollowFonts(fonts);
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
    DestroyRetired();
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(fits_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kUnusedFrames; });
}

}  // namespace lc
