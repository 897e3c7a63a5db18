#pragma once
// Lays out and draws UI text: splits it into runs of one script, direction and
// font face, orders the runs for display (right-to-left text, with the numbers
// inside it left to right), breaks lines to a width and draws white glyphs
// (shaped by HarfBuzz through SDL_ttf) into a surface that renderers tint.

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/font_chain.h"
#include "platform/sdl/unicode_text.h"

namespace lc {

struct TextRun {
    std::u32string text;
    int face = -1;  // -1: no font has these characters
    Script script = Script::Common;
    bool rtl = false;
    int level = 0;  // bidirectional level: even runs left to right, odd ones right to left
    bool number = false;  // digits inside right-to-left text
};

// Right-to-left when the first character with a direction is right-to-left.
bool ParagraphIsRtl(std::u32string_view text);
// Runs of one line in logical order.
std::vector<TextRun> SegmentRuns(FontChain& fonts, std::u32string_view line, bool bold);
// The order in which the runs appear from left to right.
std::vector<size_t> VisualOrder(const std::vector<TextRun>& runs);

enum class TextAlign { Left, Center, Right };

struct TextRequest {
    std::string text;
    int px = 32;        // pixels per em
    int wrapWidth = 0;  // pixels; 0 keeps every paragraph on one line
    TextAlign align = TextAlign::Left;
    bool bold = false;
};

// White glyphs on transparent ARGB pixels; null for text that shows nothing.
SDL_Surface* RenderTextSurface(FontChain& fonts, const TextRequest& request);

// The size in pixels `request` lays out to (as RenderTextSurface draws it), without drawing.
struct TextExtent {
    int width = 0, height = 0, lines = 0;
};
TextExtent MeasureText(FontChain& fonts, const TextRequest& request);

// How a text goes into a box of boxWidth x boxHeight pixels: the largest size
// from `px` down to `minPx` at which it fits on its own lines; failing that,
// wrapped to the box's width (when `wrap`), again from `px` down; failing that,
// the smallest size wrapped, and `fits` is false.
struct TextFit {
    int px = 0;
    int wrapWidth = 0;  // 0: only the text's own line breaks
    bool fits = false;
};
TextFit FitText(FontChain& fonts, const std::string& text, bool bold, int px, int minPx, int boxWidth, int boxHeight,
                bool wrap);

}  // namespace lc
