#pragma once
// A translucent image that stands for the whole screen, as a pop-up's dimming
// does. The UI is laid out in the 9:16 play area; on a wider or taller screen
// the bands around it take the same shade, so the dimming covers the screen
// as a player sees it and not only the play column.

#include "platform/component.h"
#include "platform/math.h"

namespace lc {

class ScreenCover : public Component {
public:
    // `background` with the image of every cover on show laid over it, in the
    // order they came on show; opaque.
    static Color OverBands(Color background);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lc
