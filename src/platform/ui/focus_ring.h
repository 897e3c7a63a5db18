#pragma once
// The mark of the keyboard focus: a frame around the focused widget, a light
// band between two dark edges so that it reads on light and dark screens
// alike. It draws on a canvas of its own above every screen and pop-up and
// never takes a touch. The focus navigator makes it the first time a focus
// key is used, so a player who never uses one draws nothing of it.

#include <array>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/rect.h"

namespace lc {

class Image;

class FocusRing : public Component {
public:
    static constexpr int kSortingOrder = 6000;  // above the screen fade and the waiting cover
    static constexpr float kGap = 6.0f;         // canvas units between the widget and the frame

    // Makes the ring object (kept across scene loads), hidden.
    static FocusRing* Create();

    // Around a rectangle of screen pixels.
    void Show(const Rect& screen);
    void Hide();
    bool shown() const;
    // The outer edge of the frame in screen pixels, while shown.
    Rect outerScreenRect() const { return outer_; }

protected:
    void Awake() override;

private:
    // One band of the frame: four bars around `inner` (canvas units, origin at
    // the canvas centre), `width` thick.
    void PlaceBand(int band, const Rect& inner, float width);

    Ref<GameObject> frame_;
    std::array<Ref<Image>, 12> bars_;
    Rect outer_;
};

}  // namespace lc
