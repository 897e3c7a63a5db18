#pragma once
// The UI graphics of every root canvas in the order they are drawn: canvases by
// sorting order (hierarchy order breaks ties), inside a canvas depth first, so
// later siblings draw over earlier ones. The renderers draw this list front to
// back; the EventSystem walks it backwards to find what lies on top.

#include <vector>

#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"

namespace lc {

class Canvas;
class Image;
class Text;

struct UiDrawItem {
    Image* image = nullptr;  // exactly one of image and text is set
    Text* text = nullptr;
    UiSpace space;
    bool clipped = false;  // under a RectMask2D: only `clip` (canvas units) shows
    Rect clip;
    float alpha = 1.0f;          // product of the CanvasGroup alphas above it
    bool blocksRaycasts = true;  // false under a group that lets the pointer through
};

std::vector<Canvas*> RootCanvasesInDrawOrder();
void CollectUiDrawList(std::vector<UiDrawItem>& out);

}  // namespace lc
