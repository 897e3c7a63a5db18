#pragma once
// Where a UI element sits inside its parent's rectangle: anchors (fractions of
// the parent), pivot (fraction of its own rectangle), size beyond the anchor box
// and the pivot's offset from its anchor point. It is a component next to the
// object's Transform, whose local scale and z rotation it applies.
//
// The Transform's local position mirrors the pivot position in the parent's
// space (parent pivot at the origin). Code that moves a UI object through its
// Transform therefore moves the widget; whichever of the two was changed last
// since the rectangle was last resolved wins.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/affine2.h"
#include "platform/ui/rect.h"

namespace lc {

class Canvas;
class GameObject;

// A widget resolved against its parents: its own rectangle (pivot at the
// origin), the map from that space to canvas units and its root canvas.
struct UiSpace {
    Rect local;
    Affine2 toCanvas;
    Canvas* canvas = nullptr;
    Rect CanvasBounds() const { return toCanvas.Bounds(local); }
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{0, 0};

    // Its own rectangle, pivot at the origin, before scale.
    Rect rect() const { return Resolve().local; }
    // Its rectangle in canvas units with every scale and rotation of its chain applied.
    Rect CanvasRect() const { return Resolve().CanvasBounds(); }
    UiSpace Resolve() const;
    Vector2 LocalToCanvas(Vector2 local) const { return Resolve().toCanvas.Apply(local); }
    // False when the chain flattens the element (a zero scale) and no point maps back.
    bool CanvasToLocal(Vector2 canvas, Vector2& local) const;

    // A screen point (pixels, y up) in this element's own space.
    bool ScreenToLocal(Vector2 screen, Vector2& local) const;
    static bool ScreenToLocal(const UiSpace& space, Vector2 screen, Vector2& local);

    // Anchors at the parent's corners and no margins: the element covers its parent.
    void Stretch();
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min; anchorMax = max; }

    // A root canvas's own space: its centre is the origin, as for any pivot.
    static UiSpace CanvasSpace(Canvas* canvas);
    // Resolves `obj` inside a parent that is already resolved (top-down walks).
    static UiSpace ResolveChild(const UiSpace& parent, const GameObject* obj);
    // The same, for a walk that has read the object's components: false for one
    // it found no canvas, or no RectTransform, on (true: look).
    static UiSpace ResolveChild(const UiSpace& parent, const GameObject* obj, bool mayHaveCanvas, bool mayHaveRect);
    // Resolves any object of a UI tree, walking up to its canvas.
    static UiSpace ResolveObject(const GameObject* obj);

private:
    UiSpace ResolveInParent(const UiSpace& parent) const;
    // The pivot position last written to the Transform; objects start at the origin.
    mutable Vector2 mirroredLocal_{};
};

}  // namespace lc
