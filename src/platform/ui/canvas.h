#pragma once
// The root of a screen-space UI tree. Layouts are authored for a 1080x1920
// portrait reference; the canvas scales them so the whole reference area fits
// the screen, and widens or heightens itself to cover the rest of it.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/rect.h"

namespace lc {

class Canvas : public Component {
public:
    static constexpr Vector2 kReferenceResolution{1080, 1920};

    // Canvases draw in ascending order; the later one in the hierarchy wins a tie.
    int sortingOrder = 0;
    Vector2 referenceResolution = kReferenceResolution;

    // Screen pixels per canvas unit on a screen of `screen` pixels: whichever of
    // width or height is tighter decides, so the reference area always fits.
    static float ScaleFor(Vector2 screen, Vector2 reference);
    float scaleFactor() const;
    // The canvas in canvas units: at least the reference size, with the screen's aspect.
    Vector2 size() const;
    Rect rect() const { return {0, 0, size().x, size().y}; }
    // Screen pixels (y up from the bottom) to canvas units and back.
    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvas) const;
    // True when no canvas sits above this one (nested canvases are part of their parent).
    bool isRootCanvas() const;

    Canvas();
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    // Every canvas that exists, in no particular order: the UI's walks start
    // from these instead of searching the whole hierarchy for them each frame.
    static const std::vector<Canvas*>& All();

protected:
    void Awake() override;
};

// The largest rectangle of `aspect` (width / height) centred in an outer area of
// whole pixels; size and offset are whole pixels and never exceed the area.
Rect LetterboxRect(int outerWidth, int outerHeight, float aspect);
// The play area of a screen: the reference shape (9:16) letterboxed inside it,
// the same in the window and offscreen.
Rect PlayAreaRect(int outerWidth, int outerHeight);

}  // namespace lc
