#pragma once
// Spins its own object about the world's vertical axis at `speed` degrees per
// second of game time.

#include "platform/component.h"

namespace lc {

class SimpleRotator : public Component {
public:
    float speed = 10.0f;

protected:
    void Update() override;
};

}  // namespace lc
