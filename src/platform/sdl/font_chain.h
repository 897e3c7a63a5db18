#pragma once
// The fonts that text is drawn with, found through fontconfig: Noto Sans first,
// then (looked up when a text first needs them) the Noto faces of the other
// scripts the game's languages use. Each run
// of text takes the first face that has every one of its glyphs; a character no
// face has sends fontconfig looking for one more face that does.

#include <SDL_ttf.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/unicode_text.h"

namespace lc {

class FontChain {
public:
    // The process's chain, loaded on first use (TTF_Init included).
    static FontChain& Shared();
    FontChain();
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // False (see error()) when not a single usable face was found.
    bool ok() const { return !faces_.empty(); }
    const std::string& error() const { return error_; }

    int faceCount() const { return static_cast<int>(faces_.size()); }
    const std::string& FaceFamily(int face) const { return faces_.at(static_cast<size_t>(face)).family; }
    bool HasGlyph(int face, char32_t c);
    // The face at `px` pixels per em, in the given direction and script; null when unusable.
    TTF_Font* Font(int face, int px, bool rtl, const char* script);

    // The first face (of the bold or the regular chain) that has every visible
    // character of `text`; -1 when none has them all.
    int FaceForAll(std::u32string_view text, bool bold);
    // The first face with this one character, looking further through fontconfig
    // when needed; -1 when no font on the system has it.
    int FaceFor(char32_t c, bool bold);

    // Which regional Han forms to prefer: "ko", "ja", "zh-Hans", "zh-Hant".
    void SetLocale(std::string_view tag);
    // Changes whenever the choice of faces may change (cached text must be redrawn).
    uint64_t generation() const { return generation_; }

private:
    struct Face {
        std::string family;
        std::string file;
        int index = 0;
        bool bold = false;
        bool syntheticBold = false;
        bool cjk = false;
        TTF_Font* font = nullptr;
        int px = 0;
        bool rtl = false;
        std::string script;
    };
    void Load();
    // The families after Noto Sans (and sans-serif when a weight has none).
    void LoadRest();
    bool AddFamily(const std::string& family, bool bold);
    bool AddFace(Face face);
    bool AddFallbackFor(char32_t c, bool bold);
    std::vector<int> Order(bool bold) const;

    std::vector<Face> faces_;
    std::string error_;
    std::string cjkPreferred_ = "Noto Sans CJK KR";
    std::set<char32_t> missing_;
    uint64_t generation_ = 1;
    size_t fallbackFaces_ = 0;
    bool restPending_ = false;
};

}  // namespace lc
