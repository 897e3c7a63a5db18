#pragma once
// A UI text label: what to show and how. Shaping and drawing are the backend's.

#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace lc {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value) {
        if (value != text_) { text_ = std::move(value); ++version_; }
    }
    int fontSize = 48;  // reference pixels (1080x1920 canvas)
    // Text too big for its rectangle is drawn smaller, down to this size, before
    // it is wrapped to the rectangle's width. 0: three quarters of fontSize, yet
    // not below kReadableFontSize.
    int minFontSize = 0;
    // The smallest size that stays readable where the play area is smallest
    // (12 pixels in a 1280x720 window).
    static constexpr int kReadableFontSize = 32;
    int ShrinkLimit() const {
        int floor = minFontSize > 0 ? minFontSize : (fontSize * 3 + 3) / 4;
        if (minFontSize <= 0 && floor < kReadableFontSize) floor = kReadableFontSize;
        return floor < fontSize ? floor : fontSize;
    }
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // Labels let the pointer through to what lies below unless asked otherwise.
    bool raycastTarget = false;
    // Changes whenever the string changes, so that renderers can cache glyph runs.
    uint64_t version() const { return version_; }

private:
    std::string text_;
    uint64_t version_ = 0;
};

}  // namespace lc
