#pragma once
// Turns its object around the screen's z axis at a steady rate, in unscaled time
// so that it keeps turning while the game is paused (the waiting indicator).

#include "platform/component.h"

namespace lc {

class Spinner : public Component {
public:
    float degreesPerSecond = -300.0f;  // negative turns clockwise

protected:
    void Update() override;

private:
    float angle_ = 0.0f;
};

}  // namespace lc
