#pragma once
// Keeps its object hidden for `delay` seconds of real time after creation, then
// shows it (a button that appears a moment after its popup). The object is
// hidden at creation (Awake), so set `delay` inside the same construction.

#include "platform/component.h"

namespace lc {

class DelayActive : public Component {
public:
    float delay = 1.0f;

protected:
    void Awake() override;
};

}  // namespace lc
