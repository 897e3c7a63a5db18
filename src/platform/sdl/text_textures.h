#pragma once
// Rendered text for one SDL renderer, kept by string, size, wrap width,
// alignment and weight. Glyphs are white and tinted when drawn, so a colour
// change or fade never draws the text again. Unused entries are released
// after a while.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/text_layout.h"

namespace lc {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

class TextTextures {
public:
    explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The texture of `request`; an empty one when the text shows nothing. It
    // stays valid until EndFrame.
    TextTexture Get(const TextRequest& request);
    // FitText for this text and box, worked out once and kept like the textures.
    TextFit Fit(const std::string& text, bool bold, int px, int minPx, int boxWidth, int boxHeight, bool wrap);
    void EndFrame();
    size_t size() const { return cache_.size(); }
    // Rasterisations so far (cache misses).
    uint64_t renders() const { return renders_; }

private:
    using Key = std::tuple<std::string, int, int, int, bool>;
    struct Entry {
        TextTexture tex;
        uint64_t lastUsed;
    };
    // Text, size, smallest size, box width and height, flags (1 bold, 2 wrap).
    using FitKey = std::tuple<std::string, int, int, int, int, int>;
    struct FitEntry {
        TextFit fit;
        uint64_t lastUsed;
    };
    void Clear();
    void FollowFonts(FontChain& fonts);
    void DestroyRetired();
    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> retired_;
    std::map<Key, Entry> cache_;
    std::map<FitKey, FitEntry> fits_;
    uint64_t frame_ = 0;
    uint64_t renders_ = 0;
    uint64_t fontGeneration_ = 0;
    uint64_t languageGeneration_ = 0;
};

}  // namespace lc
