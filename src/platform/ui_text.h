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
