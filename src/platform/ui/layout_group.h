#pragma once
// Lines up the active children of its object from left to right with a fixed
// spacing, each keeping its own size. Optionally widens its own rectangle to
// hold them all (the content of a horizontal scroll view).

#include "platform/component.h"
#include "platform/ui_text.h"

namespace lc {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class HorizontalLayoutGroup : public Component {
public:
    float spacing = 0.0f;
    RectOffset padding;
    // Where the row sits in the rectangle when it is narrower or shorter.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitWidthToContent = false;

    // Places the children now; it also runs every frame before drawing.
    void Rebuild();
    // Padding plus the widths of the active children plus the spacing between them.
    float preferredWidth() const;

protected:
    void OnEnable() override { Rebuild(); }
    void Update() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }
};

}  // namespace lc
